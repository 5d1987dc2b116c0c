// Text tables for the terminal: columns as wide as their widest cell.
#pragma once

#include <string>
#include <vector>

using TextRows = std::vector<std::vector<std::string>>;

// Cells two spaces apart, each line indented by indent; with a heading, a
// rule follows rows[0].
std::string FormatTable(const TextRows& rows, bool heading, int indent = 0);
