#include "plugin/host/PostProcessLayers.h"

#include <string_view>

namespace vorax_gui {
namespace {

// The layer template of a layer without parameters and without locks; every
// line ends with a line feed.
std::string LayerTemplate(const std::string& Name, std::string_view Type, bool Visible,
                          std::string_view Interpretation) {
  std::string text = "Layer:\n{\n";
  text += "\tName: \"" + Name + "\"\n";
  text += "\tUnits: \"\"\n";
  text += "\tType: \"" + std::string(Type) + "\"\n";
  text += std::string("\tVisible: ") + (Visible ? "Yes" : "No") + "\n";
  if (!Interpretation.empty()) text += "\tInterpretation Method: " + std::string(Interpretation) + "\n";
  text += "\t\n}\n";
  return text;
}

class DataLayerClass : public TPostProcessLayerClass {
 public:
  std::string LayerName() const override { return "VORAX Data"; }
  std::string TemplateText(ANE_HANDLE, std::int32_t CopyNumber) const override {
    return LayerTemplate(FullName(CopyNumber), "Data", false, "Nearest");
  }
};

class ChartLayerClass : public TPostProcessLayerClass {
 public:
  std::string LayerName() const override { return "VORAX PostProcessing Charts"; }
  std::string TemplateText(ANE_HANDLE, std::int32_t CopyNumber) const override {
    return LayerTemplate(FullName(CopyNumber), "Maps", true, "");
  }
};

}  // namespace

std::string TPostProcessLayerClass::FullName(std::int32_t CopyNumber) const {
  return CopyNumber != 0 ? LayerName() + std::to_string(CopyNumber) : LayerName();
}

const TPostProcessLayerClass& TVORAXPostProcessDataLayer() {
  static const DataLayerClass data_layer;
  return data_layer;
}

const TPostProcessLayerClass& TVORAXPostProcessChartLayer() {
  static const ChartLayerClass chart_layer;
  return chart_layer;
}

}  // namespace vorax_gui
