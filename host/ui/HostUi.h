// "vrn3host ui": the host program with its windows, for trying plug-ins by
// hand. Needs a display (under Wine: an X server, real or Xvfb).
#pragma once

#include <string>

// Reads scene (none when empty), shows the main window and runs until it is
// closed. Answers the program's exit code.
int RunUi(const std::string& scene);
