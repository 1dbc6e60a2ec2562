/*
 * Keeps a log of drawing instead of painting: the TCanvas drawing calls append CanvasOp records
 * that hold copies of the current font, pen and brush, and OpLines turns the log into text. Text
 * is measured by character count times a fixed width, so results do not depend on installed fonts.
 * DrawText gets its lines from LayoutTextLines, then either measures them or records one operation
 * per line. Colours go through one table that serves both their names and their fixed RGB values.
 */
#include "plugin/platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vorax_gui {

namespace {

struct NamedColor {
  TColor color;
  const char* name;
  TColor rgb;
};

// Searched from the top by exact value. System colours need a row here to get a real RGB value;
// clNone and clDefault resolve to white.
constexpr NamedColor kColors[] = {
    {clBlack, "clBlack", clBlack},
    {clMaroon, "clMaroon", clMaroon},
    {clGreen, "clGreen", clGreen},
    {clOlive, "clOlive", clOlive},
    {clNavy, "clNavy", clNavy},
    {clPurple, "clPurple", clPurple},
    {clTeal, "clTeal", clTeal},
    {clGray, "clGray", clGray},
    {clSilver, "clSilver", clSilver},
    {clRed, "clRed", clRed},
    {clLime, "clLime", clLime},
    {clYellow, "clYellow", clYellow},
    {clBlue, "clBlue", clBlue},
    {clFuchsia, "clFuchsia", clFuchsia},
    {clAqua, "clAqua", clAqua},
    {clWhite, "clWhite", clWhite},
    {clNone, "clNone", clWhite},
    {clDefault, "clDefault", clWhite},
    {clScrollBar, "clScrollBar", RGB(200, 200, 200)},
    {clBackground, "clBackground", RGB(0, 0, 0)},
    {clWindow, "clWindow", RGB(255, 255, 255)},
    {clWindowFrame, "clWindowFrame", RGB(100, 100, 100)},
    {clWindowText, "clWindowText", RGB(0, 0, 0)},
    {clHighlight, "clHighlight", RGB(0, 120, 215)},
    {clHighlightText, "clHighlightText", RGB(255, 255, 255)},
    {clBtnFace, "clBtnFace", RGB(240, 240, 240)},
    {clBtnShadow, "clBtnShadow", RGB(160, 160, 160)},
    {clGrayText, "clGrayText", RGB(109, 109, 109)},
    {clBtnText, "clBtnText", RGB(0, 0, 0)},
    {clBtnHighlight, "clBtnHighlight", RGB(255, 255, 255)},
    {clInfoBk, "clInfoBk", RGB(255, 255, 225)},
};

constexpr int kTabChars = 8;

// "&&" shows "&", "&x" shows "x" (the accelerator).
std::string StripPrefixes(std::string_view text) {
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      // The character after "&" is copied without being looked at, so "&&&x" shows "&x". A lone
      // "&" at the end is dropped.
      ++i;
    } else if (text[i] == '&') {
      continue;
    }
    shown += text[i];
  }
  return shown;
}

std::string ExpandTabs(std::string_view text) {
  std::string expanded;
  for (char c : text) {
    if (c == '\t') {
      // Adds at least one blank, then fills up to the next multiple of 8: "ab" gets 6 blanks,
      // while text already 8 long gets 8 more.
      do expanded += ' ';
      while (expanded.size() % kTabChars != 0);
    } else {
      expanded += c;
    }
  }
  return expanded;
}

// Greedy breaking at blanks; a word wider than the width keeps a line of its own.
void BreakWords(const std::string& line, size_t max_chars, std::vector<std::string>& out) {
  // A line that fits keeps its blanks as they are, and an empty line still yields one empty entry.
  if (line.size() <= max_chars) {
    out.push_back(line);
    return;
  }
  std::string current;
  size_t pos = 0;
  while (pos < line.size()) {
    size_t end = line.find(' ', pos);
    if (end == std::string::npos) end = line.size();
    const std::string word = line.substr(pos, end - pos);
    if (current.empty()) {
      current = word;
    } else if (current.size() + 1 + word.size() <= max_chars) {
      current += ' ' + word;
    } else {
      out.push_back(current);
      current = word;
    }
    // Steps over the blank just found, so the blank at a break belongs to neither line.
    pos = end + 1;
  }
  out.push_back(current);
}

std::string ColorText(TColor color) { return ColorToString(color); }

std::string PointsText(const std::vector<TPoint>& points) {
  std::string text;
  for (const TPoint& p : points) {
    text += " (" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
  }
  return text;
}

std::string BrushText(const TBrush& brush) {
  // A clear brush hides its colour, so two clear brushes read the same in the log.
  return brush.Style == TBrushStyle::bsClear ? "clear" : ColorText(brush.Color);
}

}  // namespace

TColor ColorToRGB(TColor color) {
  for (const NamedColor& entry : kColors) {
    if (entry.color == color) return entry.rgb;
  }
  // Plain colours pass through; for a system colour without a row only the low 24 bits remain, so
  // index 2 becomes 0x000002.
  return color & 0xFFFFFF;
}

std::string ColorToString(TColor color) {
  for (const NamedColor& entry : kColors) {
    if (entry.color == color) return entry.name;
  }
  char buffer[16];
  // The cast prints system colours, which are negative, as plain hex digits. RGB(1, 2, 3) becomes
  // "$00030201", blue first.
  std::snprintf(buffer, sizeof buffer, "$%08X", static_cast<unsigned>(color));
  return buffer;
}

// Rounding makes the trip through points lossy: height 14 is 10.5 points, read as 11, and
// SetSize(11) gives height 15.
int TFont::Size() const { return static_cast<int>(std::lround(Height * 72.0 / 96.0)); }
void TFont::SetSize(int points) { Height = static_cast<int>(std::lround(points * 96.0 / 72.0)); }

int CharWidth(const TFont& font) {
  // Adding 5 before dividing by 11 rounds to the nearest pixel: height 11 gives 71 / 11 = 6, or 7
  // in bold.
  const int width = (font.Height * 6 + 5) / 11 + ((font.Style & fsBold) ? 1 : 0);
  // At least 1, because LayoutTextLines divides by this width.
  return std::max(1, width);
}

int LineHeight(const TFont& font) { return font.Height + 2; }

TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

TRect UnionRect(const TRect& a, const TRect& b) {
  // Empty rectangles count too: joining (0,0)-(0,0) with (10,10)-(20,20) gives (0,0)-(20,20).
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

std::string RectToString(const TRect& r) {
  return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + ")-(" + std::to_string(r.Right) +
         "," + std::to_string(r.Bottom) + ")";
}

int TextWidth(const TFont& font, std::string_view text) {
  return static_cast<int>(text.size()) * CharWidth(font);
}

std::vector<std::string> LayoutTextLines(const TFont& font, std::string_view text, int width,
                                         int flags) {
  // Prefixes go first, so the hidden "&" characters take no room when lines are broken or
  // measured.
  std::string shown = (flags & DT_NOPREFIX) ? std::string(text) : StripPrefixes(text);
  std::vector<std::string> raw;
  if (flags & DT_SINGLELINE) {
    for (char& c : shown) {
      // Each break character becomes its own blank, so a CR LF pair shows as two.
      if (c == '\r' || c == '\n') c = ' ';
    }
    raw.push_back(shown);
  } else {
    size_t start = 0;
    while (true) {
      const size_t end = shown.find_first_of("\r\n", start);
      if (end == std::string::npos) {
        // The rest after the last break is kept even when empty: "a\n" gives "a" and "", and empty
        // text gives one empty line.
        raw.push_back(shown.substr(start));
        break;
      }
      raw.push_back(shown.substr(start, end - start));
      start = end + 1;
      // Takes CR LF as one break; without this each such pair would add an empty line.
      if (shown[end] == '\r' && start < shown.size() && shown[start] == '\n') ++start;
    }
  }
  std::vector<std::string> lines;
  // Whole characters that fit: width 50 at 6 pixels gives 8. The lower bound of 1 covers zero,
  // negative and very narrow widths.
  const size_t max_chars = static_cast<size_t>(std::max(1, width / CharWidth(font)));
  for (std::string& line : raw) {
    // Done per line and before word breaking, so tab stops count from the line's start and the
    // break sees the real length.
    if (flags & DT_EXPANDTABS) line = ExpandTabs(line);
    if ((flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE)) {
      BreakWords(line, max_chars, lines);
    } else {
      lines.push_back(line);
    }
  }
  return lines;
}

std::string CanvasOp::ToString() const {
  switch (kind) {
    case Kind::FillRect: return "fill " + RectToString(rect) + " brush " + BrushText(brush);
    case Kind::FrameRect: return "frame " + RectToString(rect) + " brush " + BrushText(brush);
    case Kind::Rectangle:
      return "rectangle " + RectToString(rect) + " pen " + ColorText(pen.Color) + " brush " + BrushText(brush);
    case Kind::Ellipse:
      return "ellipse " + RectToString(rect) + " pen " + ColorText(pen.Color) + " brush " + BrushText(brush);
    case Kind::Line: return "line" + PointsText(points) + " pen " + ColorText(pen.Color);
    case Kind::Polyline: return "polyline" + PointsText(points) + " pen " + ColorText(pen.Color);
    case Kind::Polygon:
      return "polygon" + PointsText(points) + " pen " + ColorText(pen.Color) + " brush " + BrushText(brush);
    case Kind::Text: {
      std::string line = "text" + PointsText(points) + " \"" + text + "\" " + ColorText(font.Color);
      // The brush colour is listed only for text with a filled background; the clip rectangle is
      // not written at all.
      if (opaque) line += " on " + ColorText(brush.Color);
      return line;
    }
    case Kind::Picture: return "picture " + RectToString(rect) + " " + text;
  }
  // Reached only if kind holds a value outside the enum.
  return "";
}

// Copies the tools, so changing Font, Pen or Brush later leaves recorded operations as they were.
CanvasOp TCanvas::Op(CanvasOp::Kind kind) const {
  CanvasOp op;
  op.kind = kind;
  op.font = Font;
  op.pen = Pen;
  op.brush = Brush;
  return op;
}

void TCanvas::ShapeOp(CanvasOp::Kind kind, const TRect& rect) {
  CanvasOp op = Op(kind);
  op.rect = rect;
  ops_.push_back(op);
}

void TCanvas::FillRect(const TRect& rect) { ShapeOp(CanvasOp::Kind::FillRect, rect); }

void TCanvas::FrameRect(const TRect& rect) { ShapeOp(CanvasOp::Kind::FrameRect, rect); }

void TCanvas::Rectangle(const TRect& rect) { ShapeOp(CanvasOp::Kind::Rectangle, rect); }

void TCanvas::Ellipse(const TRect& rect) { ShapeOp(CanvasOp::Kind::Ellipse, rect); }

void TCanvas::LineTo(int x, int y) {
  CanvasOp op = Op(CanvasOp::Kind::Line);
  op.points = {pen_pos_, {x, y}};
  ops_.push_back(op);
  // The next LineTo goes on from here; Polyline and Polygon neither use nor move this position.
  pen_pos_ = {x, y};
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
  CanvasOp op = Op(CanvasOp::Kind::Polyline);
  op.points = points;
  ops_.push_back(op);
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  CanvasOp op = Op(CanvasOp::Kind::Polygon);
  op.points = points;
  ops_.push_back(op);
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  CanvasOp op = Op(CanvasOp::Kind::Text);
  op.points = {{x, y}};
  op.text = std::string(text);
  op.rect = Bounds(x, y, TextWidth(text), TextHeight(text));
  op.opaque = Brush.Style == TBrushStyle::bsSolid;
  ops_.push_back(op);
  // Moves the pen to the text's right end, which TextRect and DrawText do not do.
  pen_pos_ = {x + TextWidth(text), y};
}

void TCanvas::TextRect(const TRect& rect, int x, int y, std::string_view text) {
  CanvasOp op = Op(CanvasOp::Kind::Text);
  op.points = {{x, y}};
  op.text = std::string(text);
  op.rect = rect;
  op.opaque = Brush.Style == TBrushStyle::bsSolid;
  ops_.push_back(op);
}

int TCanvas::DrawText(std::string_view text, TRect& rect, int flags) {
  const std::vector<std::string> lines = LayoutTextLines(Font, text, rect.Width(), flags);
  const int line_height = LineHeight(Font);
  // Empty text is laid out as one empty line, so its height has to be forced to 0 here.
  const int height = text.empty() ? 0 : static_cast<int>(lines.size()) * line_height;
  if (flags & DT_CALCRECT) {
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, vorax_gui::TextWidth(Font, line));
    // Only the right and bottom edges move, and they may grow. In the default font "ab\ncde" at
    // (10,10) measures 18 by 26, giving (10,10)-(28,36).
    if (!text.empty()) rect.Right = rect.Left + widest;
    rect.Bottom = rect.Top + height;
    return height;
  }
  if (text.empty()) return 0;
  int y = rect.Top;
  // Vertical alignment applies to single-line text only; other text starts at the top edge. In a
  // height of 21, a 13 pixel line centres 4 pixels down.
  if (flags & DT_SINGLELINE) {
    if (flags & DT_BOTTOM) {
      y = rect.Bottom - line_height;
    } else if (flags & DT_VCENTER) {
      y = rect.Top + (rect.Height() - line_height) / 2;
    }
  }
  for (const std::string& line : lines) {
    const int width = vorax_gui::TextWidth(Font, line);
    int x = rect.Left;
    // DT_RIGHT wins when DT_CENTER is set as well. Each line is aligned by its own width.
    if (flags & DT_RIGHT) {
      x = rect.Right - width;
    } else if (flags & DT_CENTER) {
      x = rect.Left + (rect.Width() - width) / 2;
    }
    CanvasOp op = Op(CanvasOp::Kind::Text);
    op.points = {{x, y}};
    op.text = line;
    // Every line carries the whole rectangle as its clip, and lines below its bottom edge are
    // still recorded.
    op.rect = rect;
    op.opaque = Brush.Style == TBrushStyle::bsSolid;
    ops_.push_back(op);
    y += line_height;
  }
  return height;
}

void TCanvas::Draw(int x, int y, const TPicture& picture) {
  StretchDraw(Bounds(x, y, picture.Width, picture.Height), picture);
}

void TCanvas::StretchDraw(const TRect& rect, const TPicture& picture) {
  CanvasOp op = Op(CanvasOp::Kind::Picture);
  op.rect = rect;
  op.text = picture.Format;
  // The picture's own size is not recorded, only the target rectangle, its format and its content.
  op.content = picture.Content;
  ops_.push_back(op);
}

// The qualifier is needed because the member's name hides the free function of the same name.
int TCanvas::TextWidth(std::string_view text) const { return vorax_gui::TextWidth(Font, text); }

// The text is not looked at: line breaks in it do not add height, unlike in DrawText.
int TCanvas::TextHeight(std::string_view) const { return LineHeight(Font); }

std::vector<std::string> TCanvas::OpLines() const {
  std::vector<std::string> lines;
  for (const CanvasOp& op : ops_) lines.push_back(op.ToString());
  return lines;
}

}  // namespace vorax_gui
