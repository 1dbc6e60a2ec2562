/*
 * Builds the import text for charts and puts it into a chart layer of the host. Each text function
 * describes one chart in one rectangle, writing through a small builder that adds the tabs and
 * line feeds. CreateChartLayer divides the data area into a grid of cells and appends one chart
 * text per selected data set. Only then does it find or create the target layer and import the
 * whole text at once. Failures at the host stage end in a beep and a message box, while an unknown
 * chart kind throws.
 */
#include "plugin/host/ChartLayerUnit.h"

#include <cmath>

#include "plugin/host/LayerNamePrompt.h"
#include "plugin/host/PluginState.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/host_calls.h"
#include "plugin/platform/services.h"

namespace vorax_gui {
namespace {

// The opening brace is in the first string and no string closes it, so Chart3DText has to write
// the closing brace after the last line.
constexpr const char* kMatrixLines[] = {
    "Matrix: { Cell11:0.925416578398323 Cell12: -0.163175911166535 Cell13: 0.342020143325669 Cell14: 0",
    "Cell21:0.378522306369792 Cell22: 0.440969610529883 Cell23: -0.813797681349374 Cell24: 0",
    "Cell31:-0.0180283112362973 Cell32: 0.882564119259385 Cell33: 0.469846310392954 Cell34: 0",
    "Cell41:0 Cell42: 0 Cell43: 0 Cell44: 1",
};

// Lines of a chart text, each behind its tabs and ending with a line feed.
class ChartText {
 public:
  ChartText& Line(int tabs, const std::string& text) {
    text_.append(static_cast<std::size_t>(tabs), '\t');
    text_ += text;
    text_ += '\n';
    return *this;
  }
  ChartText& Quoted(int tabs, const std::string& key, const std::string& value) {
    return Line(tabs, key + "\"" + value + "\"");
  }
  ChartText& Rect(double ox, double oy, double ex, double ey) {
    Line(1, "BOUND RECT:").Line(1, "{");
    Line(2, "Origin:").Line(2, "{").Line(3, "x: " + FloatToStr(ox)).Line(3, "y: " + FloatToStr(oy)).Line(2, "}");
    Line(2, "Extent:").Line(2, "{").Line(3, "x: " + FloatToStr(ex)).Line(3, "y: " + FloatToStr(ey)).Line(2, "}");
    return Line(1, "}");
  }
  // The kind line and what the 3D, colour map and cross-section charts share.
  ChartText& Head(const std::string& Kind, const std::string& Source, double ox, double oy,
                  double ex, double ey) {
    // Leaves the chart's outer brace open, so each caller has to end with a closing brace at tab
    // 0.
    Line(0, Kind).Line(1, "{").Quoted(1, "Color: ", "0").Quoted(1, "SOURCE LAYER: ", Source);
    return Rect(ox, oy, ex, ey);
  }
  ChartText& Titles(const std::string& Name) {
    Line(1, "Show Legend: 1").Line(1, "Draw Axes: 1").Line(1, "Show Head Title: 1");
    Quoted(1, "Head Title: ", Name).Line(1, "Show Axes Titles: 0");
    return Line(1, "Keep Ratio: 1");
  }
  ChartText& Vertex(double x, double y) {
    Line(1, "Vertex:").Line(1, "{").Line(2, "x: " + FloatToStr(x)).Line(2, "y: " + FloatToStr(y));
    return Line(1, "}");
  }
  // Callable only on an expiring object, hence std::move(t).Text() in the callers; the string is
  // moved out and the builder is spent.
  std::string Text() && { return std::move(text_); }

 private:
  std::string text_;
};

void ShowError(const std::string& text) { MessageDlg(text, TMsgDlgType::mtError, mbOK); }

}  // namespace

std::string BoolText(bool Flag) { return Flag ? "1" : "0"; }

std::string ContoursChartText(const std::string& Name, const std::string& Source, bool Overlay,
                              double ox, double oy, double ex, double ey) {
  ChartText t;
  // Written out here because this chart has no Color line and no legend or axes lines, which Head
  // and Titles would add.
  t.Line(0, "Contours Chart:").Line(0, "{").Quoted(1, "SOURCE LAYER: ", Source).Rect(ox, oy, ex, ey);
  t.Quoted(1, "Value: ", Name).Line(1, "Show Head Title: 1").Quoted(1, "Head Title: ", Name);
  t.Line(1, "Overlay Source Data: " + BoolText(Overlay)).Line(0, "}");
  return std::move(t).Text();
}

std::string Chart3DText(const std::string& Name, const std::string& Source, bool, double ox,
                        double oy, double ex, double ey) {
  ChartText t;
  t.Head("3D Chart:", Source, ox, oy, ex, ey).Titles(Name);
  t.Quoted(1, "Parameter: ", Name).Quoted(1, "Top Color Value: ", Name);
  for (const char* line : kMatrixLines) t.Line(1, line);
  t.Line(1, "}").Line(1, "Show Color: 1").Line(1, "Add Shading: 1").Line(0, "}");
  return std::move(t).Text();
}

std::string ColorMapChartText(const std::string& Name, const std::string& Source, bool Overlay,
                              double ox, double oy, double ex, double ey) {
  ChartText t;
  t.Head("Color Map Chart", Source, ox, oy, ex, ey).Line(1, "Overlay Source Data: " + BoolText(Overlay));
  t.Titles(Name).Quoted(1, "Value: ", Name).Line(0, "}");
  return std::move(t).Text();
}

// The host reads the polygon without its closing brace.
std::string CrossSectionChartText(const std::string& Name, const std::string& Source, bool,
                                  double ox, double oy, double ex, double ey, double MinX,
                                  double MaxX, double SectionY) {
  ChartText t;
  t.Head("CrossSection Chart", Source, ox, oy, ex, ey).Titles(Name);
  t.Quoted(1, "Parameter: ", Name).Line(1, "Polygon: {").Vertex(MinX, SectionY).Vertex(MaxX, SectionY);
  t.Line(1, "Use Color: 1").Line(0, "}");
  return std::move(t).Text();
}

void CreateChartLayer(ANE_HANDLE Host, const TStringList& Names, const TIntegerList& Selection,
                      double MaxY, double MaxX, double MinY, double MinX,
                      const TLayerClass& ChartClass, const std::string& SourceLayerName,
                      int Kind) {
  const int K = Selection.Count();
  int rows = 1, columns = 1;
  if (K != 1) {
    // Rows are rounded down and columns up: 5 charts give floor(2.236) = 2 rows and (5 + 1) / 2 =
    // 3 columns. An empty selection gives 0 and 0, which the guards here and below keep out of the
    // divisions.
    rows = static_cast<int>(std::floor(std::sqrt(static_cast<double>(K))));
    columns = rows > 0 ? (K + rows - 1) / rows : 0;
  }
  double w = columns > 0 ? (MaxX - MinX) / columns : 0;
  double h = rows > 0 ? (MaxY - MinY) / rows : 0;
  // A data area without width or height still needs a cell of some size: with w 0 and h 5 both
  // become 5, and with both 0 the cell is 1 by 1.
  if (w == 0 && h == 0) w = h = 1;
  else if (w == 0) w = h;
  else if (h == 0) h = w;

  std::string text = "*\n";
  const bool overlay = K == 1;
  for (int d = 0; d < K; ++d) {
    // With 3 columns, d = 4 lands in row 1, column 1. The loop body runs only when K is above 0,
    // so columns is not 0 here.
    const int r = d / columns, c = d % columns;
    const std::string& name = Names.Get(Selection.Items(d));
    const double ox = MinX + c * w, oy = MinY + r * h, ex = 0.9 * w, ey = 0.9 * h;
    switch (Kind) {
      case kChart3D: text += Chart3DText(name, SourceLayerName, overlay, ox, oy, ex, ey); break;
      case kChartColorMap: text += ColorMapChartText(name, SourceLayerName, overlay, ox, oy, ex, ey); break;
      case kChartContours: text += ContoursChartText(name, SourceLayerName, overlay, ox, oy, ex, ey); break;
      case kChartCrossSection:
        text += CrossSectionChartText(name, SourceLayerName, overlay, ox, oy, ex, ey, MinX, MaxX,
                                      MinY + h / 2);
        break;
      // Thrown before any layer is looked up or cleared, as the text is complete before the layer
      // calls start.
      default: throw Exception("Unknown chart kind " + IntToStr(Kind));
    }
  }

  std::string name(ChartClass.LayerName());
  ANE_HANDLE handle = ane::layer_get_handle_by_name(Host, name);
  if (handle != 0) {
    PromptForLayerName(Host, handle, ChartClass, Plugin().ChartAnswer, name);
    // Clears only a layer that still has the class's own name; if the prompt leaves another name,
    // nothing is cleared here.
    if (handle != 0 && name == ChartClass.LayerName()) ane::layer_clear(Host, handle, 0);
  } else {
    const ANE_HANDLE source = ane::layer_get_handle_by_name(Host, SourceLayerName);
    // The chart layer is added only if the source layer is found; otherwise handle stays 0 and the
    // error below follows.
    if (source != 0) handle = AddLayerToHost(Host, ChartClass, 0, source, true);
  }
  if (handle == 0) {
    Beep();
    ShowError("Error creating postprocessing layer");
    return;
  }
  if (!ane::import_text_to_layer_by_handle(Host, handle, text)) {
    Beep();
    ShowError("Error creating Chart");
  }
}

}  // namespace vorax_gui
