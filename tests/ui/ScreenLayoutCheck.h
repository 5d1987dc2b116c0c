// What a dialog shown on the screen must look like beside its template: the
// controls of the template, each where the template's dialog units put it in
// the dialog's font, visible on the picture (inside the client area, drawing
// something where it has a caption or a frame), inside the group box it sits
// in, and with its whole caption shown.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "DialogTemplate.h"
#include "PngWriter.h"
#include "WindowLayout.h"

// One sentence per fault, naming the control; none when the dialog is right.
// picture is the dialog's window rectangle as the screen shows it and layout
// what ReadLayout(dlg) read. The controls of hiddenOnPurpose may be hidden
// (a hidden control is checked for its place only).
std::vector<std::string> ShownLayoutFaults(HWND dlg, const Picture& picture,
                                           const WindowLayout& layout,
                                           const DialogTemplates::Template& tmpl,
                                           const std::vector<int>& hiddenOnPurpose = {});
