// The layer and parameter templates the plug-in hands the host, read the way
// the recording host needs them: names, the other fields in their order, and
// a mesh or grid layer's template lines.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vorax_gui::testhost {

using Fields = std::vector<std::pair<std::string, std::string>>;  // key, value

struct TemplateParameter {
  std::string name;
  Fields fields;  // "Units", "Value Type", "Value", "Parameter Type", "Lock", ...
};

struct TemplateLayer {
  std::string name;
  Fields fields;  // "Units", "Type", "Visible", "Lock", ...
  std::vector<TemplateParameter> parameters;
  std::vector<std::string> lines;  // the "Template:" block, quotes unescaped
};

class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One or more "Layer:" blocks; throws TemplateError naming the line at fault.
std::vector<TemplateLayer> parse_layer_template(const std::string& text);
// One or more "Parameter:" blocks.
std::vector<TemplateParameter> parse_parameter_template(const std::string& text);

// The names a template declares, for the call log: {"A"["p", "q"], "B"}.
std::string describe_layer_template(const std::string& text);
std::string describe_parameter_template(const std::string& text);

// A text in double quotes with backslash escapes, so that any text prints on one line.
std::string quoted(const std::string& text);

}  // namespace vorax_gui::testhost
