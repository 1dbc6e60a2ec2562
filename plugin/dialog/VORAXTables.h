// What the project dialog's tables share: reading their cells as numbers,
// writing numbers into them, and drawing a cell.
#ifndef VORAX_PLUGIN_DIALOG_VORAXTABLES_H
#define VORAX_PLUGIN_DIALOG_VORAXTABLES_H

#include <cstdint>
#include <string>
#include <string_view>

#include "plugin/platform/graphics.h"
#include "plugin/platform/grids.h"

namespace vorax_gui::tables {

// Rows of the period table sgSolver (column p is period p).
inline constexpr int kStartRow = 0;
inline constexpr int kDurationRow = 1;
inline constexpr int kEndRow = 2;
inline constexpr int kAutotsRow = 3;
inline constexpr int kDeltimRow = 4;
inline constexpr int kFirstAutomaticRow = 5;
inline constexpr int kLastAutomaticRow = 9;
inline constexpr int kPriptcRow = 12;
inline constexpr int kFirstPrintRow = 18;
inline constexpr int kLastPrintRow = 20;
inline constexpr int kLastSolverRow = 26;
// Columns of the element-layer table sgGeology (row k is element layer k).
inline constexpr int kNameCol = 1;
inline constexpr int kTopCol = 2;
inline constexpr int kBottomCol = 3;

// A cell read as a real under either decimal mark.
bool TryCellReal(std::string_view Text, double& Value);
// A whole number: an optional sign and decimal digits, within 32 bits.
bool TryWholeNumber(std::string_view Text, std::int32_t& Value);
// EConvertError "'<text>' is not a valid integer value" unless a whole number.
std::int32_t WholeNumber(std::string_view Text);
// Either mark a number text may use: "." or the user's.
bool IsDecimalMark(char c);
// A computed number as the tables hold it: 15 digits, the user's decimal mark.
std::string NumberText(double Value);

// The cell's background, its text in black (not bold), and black lines along
// its right and bottom edges.
void DrawTableCell(TCanvas& Canvas, const TRect& Rect, TColor Background, const std::string& Text);
// Whether the current cell can be typed into.
void SetCellEditable(TCustomGrid& Grid, bool Editable);

}  // namespace vorax_gui::tables

#endif
