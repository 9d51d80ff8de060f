// Fills list controls with rows of plain text, "row 0", "row 1" and so on, through their ANSI messages.
#pragma once

#include <windows.h>

#include <string>

namespace quilvo::test {

std::string RowText(int row);

// Top-level nodes, one a row.
void AddTreeRows(HWND tree, int count);
// A report view of one column of that width, and a row an item.
void AddReportRows(HWND list, int count, int columnWidth);

}  // namespace quilvo::test
