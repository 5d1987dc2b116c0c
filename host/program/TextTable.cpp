/*
 * Lays out text cells in aligned columns: one pass finds each column's widest cell, and a second
 * pads every cell except a row's last to that width plus two spaces.
 */
#include "TextTable.h"

#include <algorithm>

std::string FormatTable(const TextRows& rows, bool heading, int indent) {
    std::vector<size_t> width;
    for (const auto& row : rows)
        for (size_t c = 0; c < row.size(); ++c) {
            // Rows may differ in length, so a column gets its width entry the first time any row
            // reaches it.
            if (width.size() <= c) width.push_back(0);
            width[c] = std::max(width[c], row[c].size());
        }
    const std::string margin(static_cast<size_t>(indent), ' ');
    std::string out;
    for (size_t r = 0; r < rows.size(); ++r) {
        std::string line = margin;
        for (size_t c = 0; c < rows[r].size(); ++c) {
            line += rows[r][c];
            if (c + 1 < rows[r].size()) line += std::string(width[c] - rows[r][c].size() + 2, ' ');
        }
        out += line + "\n";
        if (heading && r == 0) {
            size_t total = 0;
            for (size_t w : width) total += w + 2;
            // The rule spans all columns and their two-space gaps, less the gap after the last
            // column: widths 3 and 5 give 5 + 7 - 2 = 10 dashes.
            out += margin + std::string(total - 2, '-') + "\n";
        }
    }
    return out;
}
