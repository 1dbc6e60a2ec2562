// Writes the SVG picture of a chart of two series, 500 x 300 pixels, to the
// file named by its argument: the picture a renderer is to take whole.
#include <fstream>
#include <iostream>

#include "plugin/platform/charts.h"
#include "plugin/platform/forms.h"

int main(int argc, char** argv) {
  using namespace vorax_gui;
  if (argc != 2) {
    std::cerr << "usage: chart_svg_sample FILE\n";
    return 2;
  }
  Owned<TForm> form = CreateOwned<TForm>();
  auto* chart = new TChart(form.get());
  chart->SetParent(form.get());
  chart->SetBounds(0, 0, 500, 300);
  chart->Title.Text.Add("VORAX Time Series Plots");
  chart->BottomAxis.Title = "Time";
  chart->LeftAxis.Title = "Pressures";
  chart->LeftAxis.Grid.Style = TPenStyle::psDashDot;
  for (int k = 0; k < 2; ++k) {
    auto* s = new TLineSeries(form.get());
    s->Title = k == 0 ? "Column: 1; Row: 0; Elevation: 12.5" : "Column: 2; Row: 0; Elevation: 6";
    s->SeriesColor = k == 0 ? clAqua : clBlack;
    s->Pointer.Style = k == 0 ? TSeriesPointerStyle::psStar : TSeriesPointerStyle::psDiamond;
    for (int t = 0; t <= 4; ++t) s->AddXY(100.0 * t, 1e5 + 5e3 * t * (k + 1));
    s->SetParentChart(chart);
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << chart->SvgText();
  out.close();
  if (!out) {
    std::cerr << "cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
