// Texts of the host program's windows, from its string table.
#pragma once

#include <initializer_list>
#include <string>

// String table entry id of the program.
std::string UiText(int id);
// The same with each "%s" replaced by the next of args.
std::string UiText(int id, std::initializer_list<std::string> args);
