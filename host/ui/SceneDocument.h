// The scene the host program's window shows: the file it came from and
// whether it changed since it was read or written. A change is an undo step
// the scene has gone through (undoing back to the saved step is no change),
// or an edit that the host makes without an undo step (a drop on an editor
// slot).
#pragma once

#include <string>

class SceneDocument {
public:
    SceneDocument();

    // The file of the scene; empty for a scene never read or written.
    const std::string& Path() const { return path; }
    bool Modified() const;
    void NoteEditOutsideUndo() { editedOutsideUndo = true; }

    // Reads path in place of the scene. The plug-ins hear of it first (pre-open
    // notification); on success the undo steps, which belong to the old scene,
    // go. False with error set when the file is not a scene: the scene, its
    // undo steps and Path() are as they were.
    bool Open(const std::string& path, std::string& error);
    // Writes the scene to path (complete or not at all), as the save command
    // does; it becomes the scene's file. False with error set otherwise.
    bool Save(const std::string& path, std::string& error);

private:
    void MarkSaved();

    std::string path;
    unsigned long long savedMark = 0;
    bool editedOutsideUndo = false;
};
