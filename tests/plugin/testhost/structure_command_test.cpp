/*
 * Checks the command that builds a model's layer structure from settings and shows it twice, first
 * as template text and then as the layers the host made of it. The main test splits the output at
 * that seam and compares layer names and order on both sides. The others cover settings that
 * cannot be read, both when parsed directly and when the whole command runs.
 */
#include "plugin/testhost/structure_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "plugin/testhost/host_template.h"

namespace vorax_gui::testhost {
namespace {

struct Outcome {
  int status;
  std::string out, err;
};

Outcome run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  // No plug-in table is given: the structure command comes in through the extra command set and
  // needs no plug-in functions.
  const int status = run_testhost(args, out, err, nullptr, structure_commands());
  return {status, out.str(), err.str()};
}

// The template printed first, then the host's layers, one line each with
// their parameters indented below.
TEST(StructureCommand, PrintsTheTemplateThenTheHostsLayersInTheTemplatesOrder) {
  // The elevations are separated by commas, so -5.5 is given with a point even though the decimal
  // character is set to a comma. Three layers have four surfaces, hence four values.
  const Outcome r = run(
      {"--decimal", ",", "structure", "cbHeat", "layers=3", "periods=2", "elevations=10,5,0,-5.5"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The host's lines begin with a lower-case "layer " and the template blocks with "Layer:", so
  // the first match is where the template ends. Adding 1 below leaves the newline with the
  // template.
  const size_t hosts = r.out.find("\nlayer ");
  ASSERT_NE(hosts, std::string::npos);
  const std::vector<TemplateLayer> layers = parse_layer_template(r.out.substr(0, hosts + 1));
  std::vector<std::string> host_layers;
  std::istringstream lines(r.out.substr(hosts + 1));
  std::string line;
  std::string elevation4;
  while (std::getline(lines, line)) {
    if (line.starts_with("layer ")) {
      const size_t open = line.find('"');
      // The name is what stands between the first two quotes of the line.
      host_layers.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
    } else if (line.find("\"Elevation NL4\"") != std::string::npos) {
      elevation4 = line;
    }
  }
  ASSERT_EQ(host_layers.size(), layers.size());
  for (size_t i = 0; i < layers.size(); ++i) EXPECT_EQ(host_layers[i], layers[i].name);
  // 6 before the element layers, 3 x (node layer, initial pressure and
  // temperature, element layer group and its seven layers), the bottom node
  // layer's three, the output group.
  EXPECT_EQ(layers.size(), 6u + 3 * 11 + 3 + 1);
  EXPECT_EQ(layers[6].name, "Node Layer1");
  EXPECT_EQ(layers.back().name, "VORAX Output");
  // The fourth elevation, given as -5.5, has to reach the host with the decimal character chosen
  // by --decimal.
  EXPECT_NE(elevation4.find("Value \"-5,5\""), std::string::npos) << elevation4;
}

TEST(StructureCommand, SettingsItCannotReadSayWhy) {
  struct Case {
    const char* setting;
    const char* message;
  };
  // The lowest number allowed differs by setting: layers and periods start at 1, rgUnits at 0.
  // Each message names the setting and quotes the text that was refused.
  const Case cases[] = {
      {"cbNothing", "structure: no check box cbNothing"},
      {"layers=0", "structure: layers wants a whole number of at least 1, not \"0\""},
      {"periods=two", "structure: periods wants a whole number of at least 1, not \"two\""},
      {"rgUnits=-1", "structure: rgUnits wants a whole number of at least 0, not \"-1\""},
      {"elevations=1", "structure: elevations wants at least two values"},
      {"edNumLayers=4", "structure: no setting edNumLayers"},
  };
  for (const Case& c : cases) {
    try {
      structure_options({c.setting});
      // Reached only when nothing was thrown, so a setting that is wrongly accepted does not pass
      // unnoticed.
      ADD_FAILURE() << c.setting;
    } catch (const CommandError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(StructureCommand, AnElevationThatIsNoNumberStopsTheCommand) {
  const Outcome r = run({"structure", "elevations=1,low"});
  // Here the error travels through run_testhost, which turns it into status 1 and a message on the
  // error stream.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("structure: 'low' is not a valid floating point value"), std::string::npos)
      << r.err;
}

}  // namespace
}  // namespace vorax_gui::testhost
