// Colours, fonts, pens, brushes and a canvas that records what is drawn on
// it. Text is measured with fixed font metrics, the same on every machine.
#ifndef VORAX_PLUGIN_PLATFORM_GRAPHICS_H
#define VORAX_PLUGIN_PLATFORM_GRAPHICS_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorax_gui {

// Colours: 0x00BBGGRR, or a system colour (high bit set), or clNone/clDefault.
using TColor = int32_t;
constexpr TColor RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }

inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clMaroon = RGB(128, 0, 0);
inline constexpr TColor clGreen = RGB(0, 128, 0);
inline constexpr TColor clOlive = RGB(128, 128, 0);
inline constexpr TColor clNavy = RGB(0, 0, 128);
inline constexpr TColor clPurple = RGB(128, 0, 128);
inline constexpr TColor clTeal = RGB(0, 128, 128);
inline constexpr TColor clGray = RGB(128, 128, 128);
inline constexpr TColor clSilver = RGB(192, 192, 192);
inline constexpr TColor clRed = RGB(255, 0, 0);
inline constexpr TColor clLime = RGB(0, 255, 0);
inline constexpr TColor clYellow = RGB(255, 255, 0);
inline constexpr TColor clBlue = RGB(0, 0, 255);
inline constexpr TColor clFuchsia = RGB(255, 0, 255);
inline constexpr TColor clAqua = RGB(0, 255, 255);
inline constexpr TColor clWhite = RGB(255, 255, 255);
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

constexpr TColor SystemColor(int index) { return static_cast<TColor>(0x80000000u | static_cast<uint32_t>(index)); }
inline constexpr TColor clScrollBar = SystemColor(0);
inline constexpr TColor clBackground = SystemColor(1);
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowFrame = SystemColor(6);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clBtnShadow = SystemColor(16);
inline constexpr TColor clGrayText = SystemColor(17);
inline constexpr TColor clBtnText = SystemColor(18);
inline constexpr TColor clBtnHighlight = SystemColor(20);
inline constexpr TColor clInfoBk = SystemColor(24);

// The fixed RGB value of any colour (system colours resolved).
TColor ColorToRGB(TColor color);
// "clBlue", "clBtnFace", or "$00BBGGRR".
std::string ColorToString(TColor color);

using TFontStyles = int;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

struct TFont {
  std::string Name = "Arial";
  int Height = 11;  // character height in pixels
  TColor Color = clWindowText;
  TFontStyles Style = 0;

  // Points at 96 pixels per inch.
  int Size() const;
  void SetSize(int points);
  friend bool operator==(const TFont&, const TFont&) = default;
};

// Fixed metrics: every character is CharWidth wide, every line LineHeight high.
int CharWidth(const TFont& font);
int LineHeight(const TFont& font);

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum class TBrushStyle { bsSolid, bsClear };

struct TPen {
  TColor Color = clBlack;
  TPenStyle Style = TPenStyle::psSolid;
  int Width = 1;
  friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TPoint {
  int X = 0, Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
  TRect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
  friend bool operator==(const TRect&, const TRect&) = default;
};
TRect Rect(int left, int top, int right, int bottom);
TRect Bounds(int left, int top, int width, int height);
TRect UnionRect(const TRect& a, const TRect& b);
std::string RectToString(const TRect& r);  // "(l,t)-(r,b)"

// A picture: its size and, for pictures made here, its content as text.
struct TPicture {
  int Width = 0, Height = 0;
  std::string Format;   // "bitmap", "svg", ...
  std::string Content;
  bool Empty() const { return Width == 0 || Height == 0; }
  friend bool operator==(const TPicture&, const TPicture&) = default;
};

// Mouse cursors.
using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crHSplit = -14;
inline constexpr TCursor crHandPoint = -21;
std::string CursorName(TCursor cursor);

// DrawText flags.
inline constexpr int DT_LEFT = 0x0;
inline constexpr int DT_CENTER = 0x1;
inline constexpr int DT_RIGHT = 0x2;
inline constexpr int DT_VCENTER = 0x4;
inline constexpr int DT_BOTTOM = 0x8;
inline constexpr int DT_WORDBREAK = 0x10;
inline constexpr int DT_SINGLELINE = 0x20;
inline constexpr int DT_EXPANDTABS = 0x40;
inline constexpr int DT_NOCLIP = 0x100;
inline constexpr int DT_CALCRECT = 0x400;
inline constexpr int DT_NOPREFIX = 0x800;

// One drawing operation as the canvas recorded it, with the tools in force.
struct CanvasOp {
  enum class Kind { FillRect, FrameRect, Rectangle, Ellipse, Line, Polyline, Polygon, Text, Picture };
  Kind kind = Kind::FillRect;
  TRect rect;                  // the shape's rectangle; for Text the clip rectangle
  std::vector<TPoint> points;  // Line: from, to; Polyline and Polygon: vertices; Text: origin
  std::string text;            // Text: what is written; Picture: the picture's format
  std::string content;         // Picture: the picture's content
  TFont font;
  TPen pen;
  TBrush brush;
  bool opaque = false;         // Text: background filled with the brush
  // "text (12,4) \"abc\" font clWindowText", "fill (0,0)-(5,5) brush clWhite", ...
  std::string ToString() const;
};

class TCanvas {
 public:
  TFont Font;
  TPen Pen;
  TBrush Brush;

  void FillRect(const TRect& rect);
  void FrameRect(const TRect& rect);
  void Rectangle(const TRect& rect);
  void Ellipse(const TRect& rect);
  void MoveTo(int x, int y) { pen_pos_ = {x, y}; }
  void LineTo(int x, int y);
  void Polyline(const std::vector<TPoint>& points);
  void Polygon(const std::vector<TPoint>& points);
  void TextOut(int x, int y, std::string_view text);
  // Text at (x, y), clipped to rect, the rect filled first unless the brush is clear.
  void TextRect(const TRect& rect, int x, int y, std::string_view text);
  // Writes text into rect by the DT_* flags and returns the text's height;
  // with DT_CALCRECT nothing is drawn and rect becomes the measured rectangle.
  int DrawText(std::string_view text, TRect& rect, int flags);
  void Draw(int x, int y, const TPicture& picture);
  void StretchDraw(const TRect& rect, const TPicture& picture);

  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text) const;
  TPoint PenPos() const { return pen_pos_; }

  const std::vector<CanvasOp>& Ops() const { return ops_; }
  std::vector<std::string> OpLines() const;
  void ClearOps() { ops_.clear(); }

 private:
  CanvasOp Op(CanvasOp::Kind kind) const;
  void ShapeOp(CanvasOp::Kind kind, const TRect& rect);
  std::vector<CanvasOp> ops_;
  TPoint pen_pos_;
};

// Text measurement outside a canvas (a screen device).
int TextWidth(const TFont& font, std::string_view text);
// The lines DrawText writes for text within width (word break when asked),
// tabs expanded when asked and "&" prefixes removed unless DT_NOPREFIX.
std::vector<std::string> LayoutTextLines(const TFont& font, std::string_view text, int width,
                                         int flags);

}  // namespace vorax_gui

#endif
