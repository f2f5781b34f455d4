#pragma once
// The order-list rows of a line's heard steps as a beat-line file keeps them: runs of steps one
// beat apart, "ROW+COUNT" each ("0+12 52+40": twelve steps from row 0, forty from row 52).
#include <string>
#include <string_view>
#include <vector>

std::string FormatHeardStepRows(const std::vector<int>& rows, int rowsPerBeat);
// False, and rows left empty, for text that is no list of runs of rising rows.
bool ParseHeardStepRows(std::string_view text, int rowsPerBeat, std::vector<int>& rows);
