// The materials of the host's scene and where each is used, for the program's
// listing and for finding materials by name.
#pragma once

#include <string>
#include <vector>

#include "MaxSdk.h"

struct SceneMaterial {
    Mtl* mtl = nullptr;
    // Readable places, in the order met: "node Teapot", "editor slot 3",
    // "sub-material 2 of Cylinder Multi".
    std::vector<std::string> places;
    // Met only inside a Varnel 2 or Varnel 3 material: the converter leaves
    // such a material where it is.
    bool insideVarnel = true;
};

// Every material of the scene: node materials (nodes in tree order), then
// editor slots, then the sub-materials of those, each once, in first-met order.
std::vector<SceneMaterial> CollectSceneMaterials();

// The materials named name, in the order above.
std::vector<Mtl*> FindMaterialsByName(const std::vector<SceneMaterial>& all,
                                      const std::string& name);

// The class name as its module registers it ("Varnel 3 Material"), else the
// object's own.
std::string ClassNameOf(ReferenceTarget* t);
// The class of a material, with its shader's for those that have one
// ("Standard (Blinn)").
std::string MaterialClassText(Mtl* m);
// The places of m, joined by ", ".
std::string PlacesText(const SceneMaterial& m);
