// Scene files of the stand-in host: the whole scene (its objects with their
// parameter blocks and references, the node tree, the material editor's
// slots, the render effects and the current time) as a JSON text. The format
// is described in docs/scene-format.md.
//
// Reading is a function from bytes to a scene or an error: a text that is not
// a valid scene changes nothing in the host and leaves nothing behind.
// Writing is deterministic: the same scene gives the same bytes.
#pragma once

#include <functional>
#include <string>

// What is wrong with a scene file, and where.
struct SceneFileError {
    // A JSON pointer to the value at fault ("/objects/3/blocks/0/params/width"),
    // empty for a syntax error or a failure of the file itself.
    std::string where;
    // What is wrong; names the object (its id and class) and field when there is one.
    std::string message;
    // Line and column (from 1) of a syntax error; 0 otherwise.
    int line = 0;
    int column = 0;

    // One line for a person: "line 3, column 7: ..." or "/objects/3/refs/1: ...".
    std::string Text() const;
};

// Replaces the host's scene (nodes, editor slots, render effects, time) by the
// scene in text. Nothing of it is recorded for undo. On failure the scene is
// as it was and error says why and where. beforeReplacing, when given, runs
// once the whole text has been found good, just before the old scene goes: a
// host tells its plug-ins there that a file is being opened, so that a file
// that cannot be read costs them nothing.
bool ReadSceneText(const std::string& text, SceneFileError& error,
                   const std::function<void()>& beforeReplacing = {});
// The same from a file.
bool ReadSceneFile(const std::string& path, SceneFileError& error,
                   const std::function<void()>& beforeReplacing = {});

// The host's scene as text.
bool WriteSceneText(std::string& text, SceneFileError& error);
// The same into a file. The text goes to a temporary file beside path, which
// takes the name only once it is complete: a failed write leaves path as it
// was.
bool WriteSceneFile(const std::string& path, SceneFileError& error);
