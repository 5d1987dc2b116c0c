// The Add and Delete buttons of the material converter panel: each runs its
// selection dialog over the target list. Neither change of the list is undoable.
#pragma once

#include <functional>

#include "MtlConvData.h"

// Offers the convertible materials of the scene and the material editor that
// are not targets yet and appends the chosen ones. After OK refreshList runs
// (the panel's list box), after anything else nothing changes.
void AddTargetMtls(MtlConvList& targetList, const std::function<void()>& refreshList);

// Offers the targets, also those used nowhere any more, and removes the chosen
// ones. A target whose material has been deleted is left alone.
void DeleteTargetMtls(MtlConvList& targetList, const std::function<void()>& refreshList);
