/*
 * Renders a line chart as SVG text. Body does the work: it measures the legend, title and axis
 * texts to find what room is left for the plot, fits two Scale objects to the points of the active
 * series, then writes the elements from back to front. SvgText and PageSvgText wrap the same Body
 * for a picture and for a page, and Paint reaches it through Picture. A series and its chart point
 * at each other, and SetParentChart is the one place that changes both sides of that link.
 */
#include "plugin/platform/charts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "plugin/platform/conversions.h"

namespace vorax_gui {

namespace {

// Pixels between the chart's edge, its title, legend, axes and plot area.
constexpr int kGap = 8;
// The length of a tick mark and the gap between a tick and its label.
constexpr int kTick = 4;
// The line drawn before a legend entry's text.
constexpr int kLegendSample = 20;

// Two decimals with the idle zeros cut: 12.50 becomes "12.5" and 3.00 becomes "3". std::to_chars
// ignores the locale, so the decimal separator is the point SVG needs.
std::string Number(double value) {
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  // to_chars writes no terminating null; r.ptr marks the end of the digits.
  std::string text(buffer, r.ptr);
  while (text.back() == '0') text.pop_back();
  // The point stops the loop above, so 100.00 keeps the zeros of its whole part and loses just the
  // point.
  if (text.back() == '.') text.pop_back();
  // A small negative such as -0.001 rounds to "-0.00" and arrives here as "-0".
  return text == "-0" ? "0" : text;
}

// Escapes both quote characters too, so the result fits inside an attribute as well as between
// tags. Bytes of UTF-8 sequences pass through unchanged.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Colour(TColor color) {
  const TColor rgb = ColorToRGB(color);
  // Exactly a hash, six hex digits and the terminating null.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
  return buffer;
}

// The result starts with a space, so callers append it straight after a closing quote.
std::string FontAttributes(const TFont& font) {
  std::string a = " font-family=\"" + Escaped(font.Name) + "\" font-size=\"" +
                  std::to_string(font.Height) + "\" fill=\"" + Colour(font.Color) + "\"";
  if (font.Style & fsBold) a += " font-weight=\"bold\"";
  if (font.Style & fsItalic) a += " font-style=\"italic\"";
  if (font.Style & fsUnderline) a += " text-decoration=\"underline\"";
  return a;
}

// One line of text whose top is at y; anchor "start", "middle" or "end".
std::string TextLine(const TFont& font, double x, double y, std::string_view anchor, std::string_view text,
                 std::string_view extra = "") {
  // SVG places text by its baseline, taken here as 0.8 of the font height below the top: y 20 with
  // height 10 gives 28. The text is escaped but extra goes in as it is, so it must be finished
  // attributes with a leading space.
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y + font.Height * 0.8) + "\"" +
         FontAttributes(font) + " text-anchor=\"" + std::string(anchor) + "\"" + std::string(extra) +
         ">" + Escaped(text) + "</text>\n";
}

// The dash pattern of a pen style; empty for a solid line.
std::string DashArray(TPenStyle style) {
  // psClear also ends in the default and would come out solid, so a caller that wants no line has
  // to test for it first, as Body does for the grids.
  switch (style) {
    case TPenStyle::psDash: return "8,4";
    case TPenStyle::psDot: return "2,2";
    case TPenStyle::psDashDot: return "8,4,2,4";
    case TPenStyle::psDashDotDot: return "8,4,2,4,2,4";
    default: return "";
  }
}

// A pen width of 0 or less is drawn as 1.
std::string Line(double x1, double y1, double x2, double y2, const TPen& pen) {
  std::string line = "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
                     "\" y2=\"" + Number(y2) + "\" stroke=\"" + Colour(pen.Color) +
                     "\" stroke-width=\"" + std::to_string(std::max(1, pen.Width)) + "\"";
  if (const std::string dashes = DashArray(pen.Style); !dashes.empty())
    line += " stroke-dasharray=\"" + dashes + "\"";
  return line + "/>\n";
}

std::string Points(const std::vector<std::pair<double, double>>& points) {
  std::string text;
  for (const auto& [x, y] : points) {
    // The separator goes before each pair but the first, so no points give an empty string.
    if (!text.empty()) text += ' ';
    text += Number(x) + "," + Number(y);
  }
  return text;
}

// The symbol of a series centred on (x, y).
std::string Symbol(const TSeriesPointer& pointer, TColor color, double x, double y) {
  // Both are half sizes: 4 and 4 make a rectangle 8 by 8 around the centre.
  const double h = pointer.HorizSize, v = pointer.VertSize;
  const std::string fill = " fill=\"" + Colour(color) + "\" stroke=\"#000000\" stroke-width=\"1\"";
  // The crosses have no area to fill, so they carry the series colour in their stroke, while the
  // closed shapes are filled with it and outlined in black.
  const std::string stroke = " fill=\"none\" stroke=\"" + Colour(color) + "\" stroke-width=\"1\"";
  auto polygon = [&](std::vector<std::pair<double, double>> corners) {
    return "<polygon class=\"symbol\" points=\"" + Points(corners) + "\"" + fill + "/>\n";
  };
  auto path = [&](const std::string& d) { return "<path class=\"symbol\" d=\"" + d + "\"" + stroke + "/>\n"; };
  // With x 10, y 20 and both half sizes 4 this is "M6 20H14M10 16V24": one horizontal and one
  // vertical bar.
  const std::string cross = "M" + Number(x - h) + " " + Number(y) + "H" + Number(x + h) + "M" +
                            Number(x) + " " + Number(y - v) + "V" + Number(y + v);
  const std::string diagonal = "M" + Number(x - h) + " " + Number(y - v) + "L" + Number(x + h) + " " +
                               Number(y + v) + "M" + Number(x - h) + " " + Number(y + v) + "L" +
                               Number(x + h) + " " + Number(y - v);
  switch (pointer.Style) {
    case TSeriesPointerStyle::psRectangle:
      return "<rect class=\"symbol\" x=\"" + Number(x - h) + "\" y=\"" + Number(y - v) + "\" width=\"" +
             Number(2 * h) + "\" height=\"" + Number(2 * v) + "\"" + fill + "/>\n";
    case TSeriesPointerStyle::psCircle:
      return "<ellipse class=\"symbol\" cx=\"" + Number(x) + "\" cy=\"" + Number(y) + "\" rx=\"" +
             Number(h) + "\" ry=\"" + Number(v) + "\"" + fill + "/>\n";
    // y grows downwards in SVG, so y - v is the tip at the top.
    case TSeriesPointerStyle::psTriangle: return polygon({{x, y - v}, {x + h, y + v}, {x - h, y + v}});
    case TSeriesPointerStyle::psDownTriangle: return polygon({{x, y + v}, {x + h, y - v}, {x - h, y - v}});
    case TSeriesPointerStyle::psCross: return path(cross);
    case TSeriesPointerStyle::psDiagCross: return path(diagonal);
    // Both paths begin with an absolute move, so they can simply be joined.
    case TSeriesPointerStyle::psStar: return path(cross + diagonal);
    case TSeriesPointerStyle::psDiamond: return polygon({{x, y - v}, {x + h, y}, {x, y + v}, {x - h, y}});
    // The dot has a fixed radius of 1 and ignores HorizSize and VertSize.
    case TSeriesPointerStyle::psSmallDot:
      return "<circle class=\"symbol\" cx=\"" + Number(x) + "\" cy=\"" + Number(y) +
             "\" r=\"1\" fill=\"" + Colour(color) + "\"/>\n";
  }
  return "";
}

// The range an axis shows and its labelled values.
struct Scale {
  double min = 0, max = 1;
  std::vector<double> ticks;

  // The range of values; a single value gets a unit on each side.
  void Fit(double low, double high) {
    // Without points Body passes infinity and minus infinity, which gives the range 0 to 1. The
    // negated test also catches NaN, which low > high would let through.
    if (!(low <= high)) low = 0, high = 1;
    // At divides by max - min, so a lone value 5 is widened to 4 to 6.
    if (low == high) low -= 1, high += 1;
    min = low, max = high;
  }
  // Labels at a round step that leaves about room / spacing of them.
  void Label(double room, double spacing) {
    ticks.clear();
    // Room can be negative, because Body labels the left axis before it forces bottom below top.
    // At least one label is then still asked for.
    const double wanted = std::max(1.0, std::floor(room / std::max(1.0, spacing)));
    const double raw = (max - min) / wanted;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    // Used when even 5 times the magnitude is too small: raw 70 has magnitude 10, and 50 falls
    // short, so the step is 100.
    double step = magnitude * 10;
    // Takes the smallest of 1, 2 and 5 times the magnitude that reaches raw. For 3 to 97 with room
    // 300 and spacing 40, wanted is 7 and raw about 13.4, so the step is 20 and the labels are 20,
    // 40, 60 and 80.
    for (const double m : {1.0, 2.0, 5.0}) {
      if (magnitude * m >= raw) {
        step = magnitude * m;
        break;
      }
    }
    // A range that is infinite or NaN ends here without labels, as the loop below needs a usable
    // step.
    if (!std::isfinite(step) || step <= 0) return;
    // The slack keeps a label that lies on min: a quotient of 3.0000000001 from rounding still
    // gives 3, not 4.
    const double first = std::ceil(min / step - 1e-9);
    // Each value is computed from k instead of by adding the step repeatedly, so rounding errors
    // do not pile up.
    for (double k = first;; ++k) {
      const double value = k * step;
      // The same slack admits a label on max. The size limit also ends the loop when k is so large
      // that adding 1 no longer changes it.
      if (value > max + step * 1e-9 || ticks.size() > 1000) break;
      ticks.push_back(value);
    }
  }
  // from may be larger than to. The left axis passes bottom first so that larger values lie
  // higher: 25 in 0 to 100 between bottom 200 and top 100 gives 175.
  double At(double value, double from, double to) const {
    return from + (value - min) / (max - min) * (to - from);
  }
};

std::string Label(double value) {
  // The step's multiples lose their rounding noise in 15 digits.
  return FloatToStr(static_cast<long double>(value));
}

// A legend row, built and used within one call of Body; the series pointer is borrowed.
struct Entry {
  const TLineSeries* series;
  int height;
};

}  // namespace

// Without this the chart would keep a pointer to a destroyed series.
TLineSeries::~TLineSeries() { SetParentChart(nullptr); }

void TLineSeries::SetParentChart(TChart* chart) {
  // Joining the same chart again changes nothing, so the series keeps its place in the drawing
  // order.
  if (chart_ == chart) return;
  if (chart_ != nullptr) {
    auto& list = chart_->series_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    chart_->Invalidate();
  }
  chart_ = chart;
  if (chart_ != nullptr) {
    // Joins at the end: the series is drawn over the earlier ones and comes last in the legend.
    chart_->series_.push_back(this);
    chart_->Invalidate();
  }
}

void TLineSeries::AddXY(double X, double Y) {
  // upper_bound finds the first larger X, so adding 2 to 1, 2, 2, 5 gives position 3. The position
  // is kept as an offset because the insertion makes iterators invalid, and both vectors need the
  // same one to stay paired.
  const auto at = std::upper_bound(x_.begin(), x_.end(), X) - x_.begin();
  x_.insert(x_.begin() + at, X);
  y_.insert(y_.begin() + at, Y);
  if (chart_ != nullptr) chart_->Invalidate();
}

void TLineSeries::Clear() {
  x_.clear();
  y_.clear();
}

double TLineSeries::XValue(int Index) const {
  // Tested as int before the cast, which would turn a negative index into a huge one.
  if (Index < 0 || Index >= Count()) throw EListError::IndexOutOfBounds(Index);
  return x_[static_cast<std::size_t>(Index)];
}

double TLineSeries::YValue(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError::IndexOutOfBounds(Index);
  return y_[static_cast<std::size_t>(Index)];
}

TChart::TChart(TComponent* owner) : TCustomControl(owner) {
  // White stays when the chart is placed on a parent: SetParent copies the parent's colour only
  // while parent_color_ is set.
  SetColor(clWhite);
  SetParentColor(false);
  for (TFont* font : {&Title.Font, &Legend.Font, &BottomAxis.TitleFont, &BottomAxis.LabelsFont,
                      &LeftAxis.TitleFont, &LeftAxis.LabelsFont})
    font->Color = clBlack;
}

// The series can outlive the chart, so their links to it must be cut while series_ still exists. A
// series the chart itself owns is deleted later by the base destructor and finds no chart to
// leave.
TChart::~TChart() { RemoveAllSeries(); }

TLineSeries* TChart::Series(int Index) const {
  if (Index < 0 || Index >= SeriesCount()) throw EListError::IndexOutOfBounds(Index);
  return series_[static_cast<std::size_t>(Index)];
}

// SetParentChart takes the series out of series_, which is what ends the loop.
void TChart::RemoveAllSeries() {
  while (!series_.empty()) series_.back()->SetParentChart(nullptr);
}

void TChart::FreeAllSeries() {
  while (!series_.empty()) {
    TLineSeries* series = series_.back();
    // Free deletes the series, so the pointer has to leave series_ first and must not be used
    // afterwards.
    series->SetParentChart(nullptr);
    series->Free();
  }
}

// The order of the layout matters. The legend and titles fix the plot's height, the height fixes
// the left axis labels, their width fixes the left edge, and only then is the width for the bottom
// labels known.
std::string TChart::Body() const {
  const int W = Width(), H = Height();
  std::vector<const TLineSeries*> shown;
  for (const TLineSeries* s : series_)
    if (s->Active) shown.push_back(s);

  // The legend's entries and size.
  std::vector<Entry> entries;
  int legend_w = 0, legend_h = 0, text_w = 0;
  const bool vertical =
      Legend.Alignment == TLegendAlignment::laRight || Legend.Alignment == TLegendAlignment::laLeft;
  if (Legend.Visible) {
    for (const TLineSeries* s : shown) {
      // A row must hold the symbol with its outline too: line height 13 and VertSize 8 give 18.
      const int h = std::max(LineHeight(Legend.Font), 2 * s->Pointer.VertSize + 2);
      entries.push_back({s, h});
      const int w = TextWidth(Legend.Font, s->Title);
      text_w = std::max(text_w, w);
      if (vertical) {
        legend_h += h;
      } else {
        // The 12 pixels are 6 on either side of the text. The drawing loop at the end advances by
        // the same sum, so a change must be made in both places.
        legend_w += kLegendSample + 12 + w;
        legend_h = std::max(legend_h, h);
      }
    }
    if (!entries.empty()) {
      if (vertical) legend_w = kLegendSample + 12 + text_w;
      // Padding inside the frame, 4 on the left and right and 3 above and below, matching the
      // start position of the first entry.
      legend_w += 8;
      legend_h += 6;
    }
  }
  // False for a hidden legend and also when no series is active; neither room nor a frame is then
  // used.
  const bool legend = !entries.empty();

  // The plot area.
  int top = kGap;
  for (int i = 0; i < Title.Text.Count(); ++i) top += LineHeight(Title.Font);
  if (Title.Text.Count() > 0) top += kGap;
  int bottom = H - kGap;
  int left = kGap;
  int right = W - kGap - 4;
  if (legend) {
    switch (Legend.Alignment) {
      case TLegendAlignment::laRight: right -= legend_w + kGap; break;
      case TLegendAlignment::laLeft: left += legend_w + kGap; break;
      case TLegendAlignment::laTop: top += legend_h + kGap; break;
      case TLegendAlignment::laBottom: bottom -= legend_h + kGap; break;
    }
  }
  // Takes back the shift for a legend on top, which gives the edge just below the title: with
  // legend_h 20, a top of 58 goes back to 30.
  const int legend_top_edge = top - (legend && Legend.Alignment == TLegendAlignment::laTop ? legend_h + kGap : 0);
  if (!BottomAxis.Title.empty()) bottom -= LineHeight(BottomAxis.TitleFont) + 2;
  bottom -= LineHeight(BottomAxis.LabelsFont) + kTick + 2;
  // Retraces the two subtractions above. With H 200, line heights of 13 and no legend below,
  // bottom goes from 192 to 177 to 158, and the title starts at 179 and ends at 192.
  const int bottom_title_y = bottom + kTick + 2 + LineHeight(BottomAxis.LabelsFont) + 2;

  Scale xs, ys;
  // The first real value replaces either infinity. If none comes, low stays above high and Fit
  // chooses its default range.
  double x_low = std::numeric_limits<double>::infinity(), x_high = -x_low;
  double y_low = x_low, y_high = -x_low;
  for (const TLineSeries* s : shown) {
    for (int i = 0; i < s->Count(); ++i) {
      x_low = std::min(x_low, s->XValue(i)), x_high = std::max(x_high, s->XValue(i));
      y_low = std::min(y_low, s->YValue(i)), y_high = std::max(y_high, s->YValue(i));
    }
  }
  xs.Fit(x_low, x_high);
  ys.Fit(y_low, y_high);
  ys.Label(bottom - top, 2.5 * LineHeight(LeftAxis.LabelsFont));
  int label_w = 0;
  for (const double v : ys.ticks) label_w = std::max(label_w, TextWidth(LeftAxis.LabelsFont, Label(v)));
  // Saved before left moves on, as the axis title stands outside the labels.
  const int left_title_x = left;
  if (!LeftAxis.Title.empty()) left += LineHeight(LeftAxis.TitleFont) + 2;
  left += label_w + kTick + 2;
  // However small the control, the plot keeps a width and height of at least 1.
  right = std::max(right, left + 1);
  bottom = std::max(bottom, top + 1);
  // The bottom labels do not exist yet, so the texts of the range's two ends stand in for their
  // width.
  int x_label_w = TextWidth(BottomAxis.LabelsFont, Label(xs.min));
  x_label_w = std::max(x_label_w, TextWidth(BottomAxis.LabelsFont, Label(xs.max)));
  xs.Label(right - left, x_label_w + 3 * CharWidth(BottomAxis.LabelsFont));

  std::string svg;
  svg += "<rect width=\"" + std::to_string(W) + "\" height=\"" + std::to_string(H) +
         "\" fill=\"" + Colour(Color()) + "\"/>\n";

  svg += "<g id=\"title\">\n";
  // Centred over the whole picture, not over the plot area.
  for (int i = 0; i < Title.Text.Count(); ++i)
    svg += TextLine(Title.Font, W / 2.0, kGap + i * LineHeight(Title.Font), "middle", Title.Text[i]);
  svg += "</g>\n";

  // Grid lines first, so that the series lie over them.
  svg += "<g id=\"grid\">\n";
  if (LeftAxis.Grid.Style != TPenStyle::psClear)
    for (const double v : ys.ticks) {
      const double y = ys.At(v, bottom, top);
      svg += Line(left, y, right, y, LeftAxis.Grid);
    }
  if (BottomAxis.Grid.Style != TPenStyle::psClear)
    for (const double v : xs.ticks) {
      const double x = xs.At(v, left, right);
      svg += Line(x, top, x, bottom, BottomAxis.Grid);
    }
  svg += "</g>\n";
  svg += "<rect id=\"frame\" x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) +
         "\" width=\"" + std::to_string(right - left) + "\" height=\"" + std::to_string(bottom - top) +
         "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>\n";

  const TPen axis_pen{clBlack, TPenStyle::psSolid, 1};
  svg += "<g id=\"bottom-axis\">\n";
  for (const double v : xs.ticks) {
    const double x = xs.At(v, left, right);
    svg += Line(x, bottom, x, bottom + kTick, axis_pen);
    svg += TextLine(BottomAxis.LabelsFont, x, bottom + kTick + 2, "middle", Label(v), " class=\"label\"");
  }
  if (!BottomAxis.Title.empty())
    svg += TextLine(BottomAxis.TitleFont, (left + right) / 2.0, bottom_title_y, "middle", BottomAxis.Title,
                " class=\"axis-title\"");
  svg += "</g>\n";

  svg += "<g id=\"left-axis\">\n";
  for (const double v : ys.ticks) {
    const double y = ys.At(v, bottom, top);
    svg += Line(left - kTick, y, left, y, axis_pen);
    // Centres the label on its tick: at y 100 with height 10 the text's top is 95 and its baseline
    // 103.
    svg += TextLine(LeftAxis.LabelsFont, left - kTick - 2, y - LeftAxis.LabelsFont.Height / 2.0, "end",
                Label(v), " class=\"label\"");
  }
  if (!LeftAxis.Title.empty()) {
    const double x = left_title_x, y = (top + bottom) / 2.0;
    // Turned a quarter to the left about its own anchor, the title reads upwards. The baseline
    // share of the height is therefore added to x instead of y.
    svg += "<text x=\"" + Number(x + LeftAxis.TitleFont.Height * 0.8) + "\" y=\"" + Number(y) + "\"" +
           FontAttributes(LeftAxis.TitleFont) + " text-anchor=\"middle\" transform=\"rotate(-90 " +
           Number(x + LeftAxis.TitleFont.Height * 0.8) + " " + Number(y) + ")\" class=\"axis-title\">" +
           Escaped(LeftAxis.Title) + "</text>\n";
  }
  svg += "</g>\n";

  svg += "<g id=\"series\">\n";
  for (const TLineSeries* s : shown) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < s->Count(); ++i)
      points.emplace_back(xs.At(s->XValue(i), left, right), ys.At(s->YValue(i), bottom, top));
    svg += "<g class=\"series\">\n";
    // The line comes before the symbols so that they cover it.
    svg += "<polyline points=\"" + Points(points) + "\" fill=\"none\" stroke=\"" +
           Colour(s->SeriesColor) + "\" stroke-width=\"1\"/>\n";
    if (s->Pointer.Visible)
      for (const auto& [x, y] : points) svg += Symbol(s->Pointer, s->SeriesColor, x, y);
    svg += "</g>\n";
  }
  svg += "</g>\n";

  svg += "<g id=\"legend\">\n";
  if (legend) {
    int lx = 0, ly = 0;
    switch (Legend.Alignment) {
      case TLegendAlignment::laRight: lx = right + kGap, ly = top; break;
      case TLegendAlignment::laLeft: lx = kGap, ly = top; break;
      // Above or below the plot the legend is centred on the full width: W 400 and legend_w 100
      // give 150.
      case TLegendAlignment::laTop: lx = (W - legend_w) / 2, ly = legend_top_edge; break;
      case TLegendAlignment::laBottom: lx = (W - legend_w) / 2, ly = H - kGap - legend_h; break;
    }
    svg += "<rect x=\"" + std::to_string(lx) + "\" y=\"" + std::to_string(ly) + "\" width=\"" +
           std::to_string(legend_w) + "\" height=\"" + std::to_string(legend_h) +
           "\" fill=\"#ffffff\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
    double x = lx + 4, y = ly + 3;
    for (const Entry& e : entries) {
      const double middle = y + e.height / 2.0;
      svg += "<g class=\"entry\">\n";
      svg += Line(x, middle, x + kLegendSample, middle, {e.series->SeriesColor, TPenStyle::psSolid, 1});
      if (e.series->Pointer.Visible)
        svg += Symbol(e.series->Pointer, e.series->SeriesColor, x + kLegendSample / 2.0, middle);
      svg += TextLine(Legend.Font, x + kLegendSample + 6, middle - Legend.Font.Height / 2.0, "start",
                  e.series->Title);
      svg += "</g>\n";
      // One entry per row at the sides, one row in total above or below the plot.
      if (vertical) y += e.height;
      else x += kLegendSample + 12 + TextWidth(Legend.Font, e.series->Title);
    }
  }
  svg += "</g>\n";
  return svg;
}

// The viewBox equals the size, so one SVG unit is one pixel of the control.
std::string TChart::SvgText() const {
  const std::string w = std::to_string(Width()), h = std::to_string(Height());
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n" + Body() + "</svg>\n";
}

TPicture TChart::Picture() const { return {Width(), Height(), "svg", SvgText()}; }

// Body is laid out for the chart's own size and then stretched by the nested svg element. With the
// aspect ratio given up, a 400 by 300 chart in a Rect of 800 by 900 is scaled by 2 across and by 3
// down.
std::string TChart::PageSvgText(int PageWidth, int PageHeight, const TRect& Rect) const {
  const std::string pw = std::to_string(PageWidth), ph = std::to_string(PageHeight);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         pw + "\" height=\"" + ph + "\" viewBox=\"0 0 " + pw + " " + ph + "\">\n<rect width=\"" + pw +
         "\" height=\"" + ph + "\" fill=\"#ffffff\"/>\n<svg id=\"chart\" x=\"" + std::to_string(Rect.Left) +
         "\" y=\"" + std::to_string(Rect.Top) + "\" width=\"" + std::to_string(Rect.Width()) +
         "\" height=\"" + std::to_string(Rect.Height()) + "\" viewBox=\"0 0 " + std::to_string(Width()) +
         " " + std::to_string(Height()) + "\" preserveAspectRatio=\"none\">\n" + Body() + "</svg>\n</svg>\n";
}

// Renders the picture anew on each call. The titles, fonts and axes are plain public fields that
// announce no change, so a new value shows at the next paint.
void TChart::Paint() {
  Canvas().ClearOps();
  Canvas().StretchDraw(ClientRect(), Picture());
}

}  // namespace vorax_gui
