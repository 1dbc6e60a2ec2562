#include "plugin/testhost/structure_command.h"

#include <charconv>
#include <limits>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/VORAXLayerStructure.h"
#include "plugin/platform/exceptions.h"

namespace vorax_gui::testhost {

namespace {

int count_of(const std::string& setting, const std::string& text, int least) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < least)
    throw CommandError("structure: " + setting + " wants a whole number of at least " +
                       std::to_string(least) + ", not \"" + text + "\"");
  return value;
}

std::vector<std::string> split_commas(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

void structure_command(Session& s, const std::vector<std::string>& args) {
  const TLayerOptionValues options = structure_options(args);
  std::string text;
  try {
    TVORAXLayerStructure structure(options);
    text = structure.WriteTemplate(s.model);
  } catch (const Exception& e) {
    throw CommandError("structure: " + e.Message());
  }
  s.out << text;
  std::string note;
  if (s.host.add_project_layers(s.model, text, note) == 0 || !note.empty())
    throw CommandError("the host did not take the whole template: " + note);
  for (const auto& line : describe_layers(*s.host.model(s.model))) s.out << line << "\n";
}

constexpr Command kCommands[] = {
    {"structure", "[SETTING...]", 0, std::numeric_limits<size_t>::max(), structure_command},
};

}  // namespace

std::span<const Command> structure_commands() { return kCommands; }

TLayerOptionValues structure_options(const std::vector<std::string>& settings) {
  TLayerOptionValues o;
  // The grid layer's export lines as the dialog holds them.
  for (const std::string_view line : VORAXNodeExportLines()) o.node_export_lines.emplace_back(line);
  for (const std::string& setting : settings) {
    const size_t eq = setting.find('=');
    const std::string name = setting.substr(0, eq);
    if (eq == std::string::npos) {
      const auto box = FindBox(name);
      if (!box) throw CommandError("structure: no check box " + name);
      o.Set(*box);
      continue;
    }
    const std::string value = setting.substr(eq + 1);
    if (const auto choice = FindChoice(name)) {
      o.Set(*choice, count_of(name, value, 0));
    } else if (const auto entry = FindEntry(name);
               entry && *entry != TLayerSetOptions::Entry::edNumLayers) {
      o.Set(*entry, value);
    } else if (name == "layers") {
      o.SetElementLayerCount(count_of(name, value, 1));
    } else if (name == "elevations") {
      const std::vector<std::string> z = split_commas(value);
      if (z.size() < 2) throw CommandError("structure: elevations wants at least two values");
      o.element_layers.clear();
      for (size_t k = 0; k + 1 < z.size(); ++k) o.element_layers.push_back({z[k], z[k + 1]});
    } else if (name == "periods") {
      o.periods = count_of(name, value, 1);
    } else {
      throw CommandError("structure: no setting " + name);
    }
  }
  return o;
}

}  // namespace vorax_gui::testhost
