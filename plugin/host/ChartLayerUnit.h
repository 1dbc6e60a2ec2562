// The charts of the post-processing command: one per chosen data set, laid
// out over the area of the data layer and imported into the chart layer.
#ifndef VORAX_PLUGIN_HOST_CHARTLAYERUNIT_H
#define VORAX_PLUGIN_HOST_CHARTLAYERUNIT_H

#include <string>

#include "plugin/host/PostProcessLayers.h"
#include "plugin/host/RealListUnit.h"
#include "plugin/platform/ane_abi.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui {

// Chart kinds.
inline constexpr int kChart3D = 0;
inline constexpr int kChartColorMap = 2;
inline constexpr int kChartContours = 3;
inline constexpr int kChartCrossSection = 5;

// "1" or "0".
std::string BoolText(bool Flag);

// The text of one chart of data set Name of layer Source in the rectangle
// from (ox, oy) of extent (ex, ey); Overlay draws the source data too. The
// cross section runs from (MinX, SectionY) to (MaxX, SectionY). Every line
// ends with a line feed.
std::string ContoursChartText(const std::string& Name, const std::string& Source, bool Overlay,
                              double ox, double oy, double ex, double ey);
std::string Chart3DText(const std::string& Name, const std::string& Source, bool Overlay, double ox,
                        double oy, double ex, double ey);
std::string ColorMapChartText(const std::string& Name, const std::string& Source, bool Overlay,
                              double ox, double oy, double ex, double ey);
std::string CrossSectionChartText(const std::string& Name, const std::string& Source, bool Overlay,
                                  double ox, double oy, double ex, double ey, double MinX,
                                  double MaxX, double SectionY);

// Lays out one chart of kind Kind per selected data set (Names: the names of
// all data sets) in rows from MinY up, each from MinX to the right, and
// imports them into the layer of ChartClass, asking when it exists already.
void CreateChartLayer(ANE_HANDLE Host, const TStringList& Names, const TIntegerList& Selection,
                      double MaxY, double MaxX, double MinY, double MinX,
                      const TLayerClass& ChartClass, const std::string& SourceLayerName,
                      int Kind);

}  // namespace vorax_gui

#endif
