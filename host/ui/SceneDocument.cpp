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
    // Plug-ins let go of what they keep of the old scene once the file is
    // known to be good, just before the old scene goes; a file that cannot be
    // read leaves them as they were.
    SceneFileError read;
    if (!ReadSceneFile(file, read, [] { BroadcastNotification(NOTIFY_FILE_PRE_OPEN); })) {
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
