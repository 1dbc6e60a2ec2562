// What the layer set's tests share: a structure built for a set of options,
// its template read back with the test host's parser, and look-ups by layer
// and parameter name.
#ifndef VORAX_TESTS_PLUGIN_HOST_LAYER_SET_TEST_SUPPORT_H
#define VORAX_TESTS_PLUGIN_HOST_LAYER_SET_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plugin/host/LayerSetOptions.h"
#include "plugin/host/VORAXLayerStructure.h"
#include "plugin/platform/platform.h"
#include "plugin/testhost/host_template.h"
#include "tests/plugin/host/layer_test_support.h"

namespace vorax_gui {

using Box = TLayerSetOptions::Box;
using Choice = TLayerSetOptions::Choice;
using Entry = TLayerSetOptions::Entry;

// Options with the boxes given ticked and the counts given.
inline TLayerOptionValues Options(std::initializer_list<Box> boxes, int element_layers = 1,
                                  int periods = 1) {
  TLayerOptionValues o;
  for (const Box b : boxes) o.Set(b);
  o.SetElementLayerCount(element_layers);
  o.periods = periods;
  return o;
}

// Every box ticked.
inline TLayerOptionValues AllOptions(int element_layers, int periods) {
  TLayerOptionValues o = Options({}, element_layers, periods);
  o.boxes.fill(true);
  return o;
}

// A structure for the options, on a host of the version given, with its
// template parsed; the platform's decimal mark is the test's.
class LayerSet {
 public:
  explicit LayerSet(const TLayerOptionValues& options, const std::string& version = "4.20g",
                    char decimal_mark = '.')
      : options_(options), host_(version) {
    platform_.settings().SetDecimalSeparator(decimal_mark);
    structure_ = std::make_unique<TVORAXLayerStructure>(options_);
  }

  TVORAXLayerStructure& structure() { return *structure_; }
  TLayerOptionValues& options() { return options_; }
  ANE_HANDLE host() const { return host_.model; }
  RecordingHostFixture& recording_host() { return host_; }

  std::string Template() { return structure_->WriteTemplate(host_.model); }
  // The template read back; a template the parser refuses fails the test.
  const std::vector<testhost::TemplateLayer>& Layers() {
    try {
      layers_ = testhost::parse_layer_template(Template());
    } catch (const testhost::TemplateError& e) {
      ADD_FAILURE() << e.what();
      layers_.clear();
    }
    return layers_;
  }
  std::vector<std::string> LayerNames() {
    std::vector<std::string> names;
    for (const auto& l : Layers()) names.push_back(l.name);
    return names;
  }
  // The layer of that name in the last template read; fails the test when missing.
  const testhost::TemplateLayer& Layer(const std::string& name) {
    if (layers_.empty()) Layers();
    for (const auto& l : layers_)
      if (l.name == name) return l;
    ADD_FAILURE() << "no layer " << name;
    static const testhost::TemplateLayer kNone;
    return kNone;
  }
  std::vector<std::string> ParameterNames(const std::string& layer) {
    std::vector<std::string> names;
    for (const auto& p : Layer(layer).parameters) names.push_back(p.name);
    return names;
  }
  bool HasParameter(const std::string& layer, const std::string& name) {
    for (const auto& p : Layer(layer).parameters)
      if (p.name == name) return true;
    return false;
  }
  // A field of a parameter ("Value", "Units", "Value Type", "Parameter Type", "Lock").
  std::string Field(const std::string& layer, const std::string& param, const std::string& key) {
    for (const auto& p : Layer(layer).parameters)
      if (p.name == param) return FieldOf(p.fields, key);
    ADD_FAILURE() << "no parameter " << param << " in " << layer;
    return {};
  }
  std::string LayerField(const std::string& layer, const std::string& key) {
    return FieldOf(Layer(layer).fields, key);
  }
  std::string Value(const std::string& layer, const std::string& param) {
    return Field(layer, param, "Value");
  }

  static std::string FieldOf(const testhost::Fields& fields, const std::string& key) {
    for (const auto& [k, v] : fields)
      if (k == key) return v;
    return "<none>";
  }

 private:
  TLayerOptionValues options_;
  Platform platform_;
  ScopedPlatform scope_{platform_};
  RecordingHostFixture host_;
  std::unique_ptr<TVORAXLayerStructure> structure_;
  std::vector<testhost::TemplateLayer> layers_;
};

}  // namespace vorax_gui

#endif
