// A line chart: titles, a legend, a bottom and a left axis with automatic
// ranges and grid lines, and line series with symbols. It draws itself as
// an SVG picture of its own size, the form in which it is copied, saved and
// printed.
#ifndef VORAX_PLUGIN_PLATFORM_CHARTS_H
#define VORAX_PLUGIN_PLATFORM_CHARTS_H

#include <string>
#include <string_view>
#include <vector>

#include "plugin/platform/controls.h"
#include "plugin/platform/graphics.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui {

class TChart;

enum class TLegendAlignment { laRight, laBottom, laLeft, laTop };

// The symbols of a series, in the order of their numbers 0 to 8.
enum class TSeriesPointerStyle {
  psRectangle,
  psCircle,
  psTriangle,
  psDownTriangle,
  psCross,
  psDiagCross,
  psStar,
  psDiamond,
  psSmallDot
};
inline constexpr int kPointerStyleCount = 9;

struct TChartTitle {
  TStringList Text;
  TFont Font;
};

struct TChartLegend {
  bool Visible = true;
  TLegendAlignment Alignment = TLegendAlignment::laRight;
  TFont Font;
};

struct TChartAxis {
  std::string Title;
  TFont TitleFont;
  TFont LabelsFont;
  // The pen of the grid lines at the axis' labels; psClear draws none.
  TPen Grid{clGray, TPenStyle::psDot, 1};
};

struct TSeriesPointer {
  bool Visible = true;
  TSeriesPointerStyle Style = TSeriesPointerStyle::psRectangle;
  // Half the symbol's width and height, in pixels.
  int HorizSize = 4;
  int VertSize = 4;
};

// A line series: its points in ascending order of X. Owned as any
// component; while it sits on a chart the chart draws it.
class TLineSeries : public TComponent {
 public:
  explicit TLineSeries(TComponent* owner) : TComponent(owner) {}
  ~TLineSeries() override;
  std::string_view ClassName() const override { return "TLineSeries"; }

  TChart* ParentChart() const { return chart_; }
  // Leaves the chart it sat on and joins chart (null: none).
  void SetParentChart(TChart* chart);

  std::string Title;
  // A series that is not active is not drawn and has no legend entry.
  bool Active = true;
  TColor SeriesColor = clRed;
  TSeriesPointer Pointer;

  // Inserted after the points of smaller or equal X.
  void AddXY(double X, double Y);
  void Clear();
  int Count() const { return static_cast<int>(x_.size()); }
  // Outside 0..Count-1 the list index error.
  double XValue(int Index) const;
  double YValue(int Index) const;

 private:
  TChart* chart_ = nullptr;
  std::vector<double> x_, y_;
};

class TChart : public TCustomControl {
 public:
  explicit TChart(TComponent* owner);
  ~TChart() override;
  std::string_view ClassName() const override { return "TChart"; }

  TChartTitle Title;
  TChartLegend Legend;
  TChartAxis BottomAxis;
  TChartAxis LeftAxis;
  bool View3D = false;

  int SeriesCount() const { return static_cast<int>(series_.size()); }
  // Outside 0..SeriesCount-1 the list index error.
  TLineSeries* Series(int Index) const;
  // The series leave the chart; their owner still holds them.
  void RemoveAllSeries();
  // The series leave the chart and are freed.
  void FreeAllSeries();

  // The chart as an SVG picture of Width x Height pixels.
  std::string SvgText() const;
  TPicture Picture() const;
  // A page of PageWidth x PageHeight pixels, white, with the chart drawn
  // into Rect.
  std::string PageSvgText(int PageWidth, int PageHeight, const TRect& Rect) const;

 protected:
  void Paint() override;

 private:
  friend class TLineSeries;
  // Elements of the chart in a picture of Width x Height.
  std::string Body() const;
  std::vector<TLineSeries*> series_;
};

}  // namespace vorax_gui

#endif
