#include "SceneDocument.h"

#include "Commands.h"
#include "MaxSdk.h"
#include "Notify.h"
#include "SceneFile.h"

SceneDocument::SceneDocument() { MarkSaved(); }

bool SceneDocument::Modified() const {
    return editedOutsideUndo || theHold.HistoryMark() != savedMark;
}

void SceneDocument::MarkSaved() {
    savedMark = theHold.HistoryMark();
    editedOutsideUndo = false;
}

bool SceneDocument::Open(const std::string& file, std::string& error) {
    // Plug-ins let go of what they keep of the old scene; a failed read leaves
    // them with less, never with objects that are gone.
    BroadcastNotification(NOTIFY_FILE_PRE_OPEN);
    SceneFileError read;
    if (!ReadSceneFile(file, read)) {
        error = read.Text();
        return false;
    }
    theHold.Reset();
    path = file;
    MarkSaved();
    return true;
}

bool SceneDocument::Save(const std::string& file, std::string& error) {
    bool misused = false;
    if (!WriteTrustedScene(file, error, misused)) return false;
    path = file;
    MarkSaved();
    return true;
}
