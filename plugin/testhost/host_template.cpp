/*
 * Parses the block text of layer and parameter templates into plain structures and prints short
 * descriptions of them. Reader first cuts the text into trimmed, numbered lines; the read
 * functions then take lines from it one at a time, with read_layer calling read_parameter for
 * nested blocks. The parse functions throw TemplateError at the first line that does not fit,
 * while the describe functions turn that error into a fixed text.
 */
#include "plugin/testhost/host_template.h"

#include <cstdio>

namespace vorax_gui::testhost {

namespace {

struct Line {
  // Counted from 1 in the original text, blank lines included, so that an error names the line as
  // an editor shows it.
  int number = 0;
  std::string text;  // without surrounding blanks
};

std::string trim(const std::string& s) {
  // The carriage return is among the blanks, so lines ending in \r\n read like those ending in \n.
  const char* blanks = " \t\r";
  const size_t first = s.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

class Reader {
 public:
  explicit Reader(const std::string& text) {
    size_t start = 0;
    int number = 1;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string t = trim(text.substr(start, end - start));
      if (!t.empty()) lines_.push_back({number, std::move(t)});
      start = end + 1;
      ++number;
    }
  }
  bool done() const { return pos_ >= lines_.size(); }
  // The reference stays valid while further lines are read, because lines_ does not change after
  // construction. The callers rely on this when they keep a block's header for a later error.
  const Line& next(const char* wanted) {
    if (done()) fail_at_end(wanted);
    return lines_[pos_++];
  }
  void expect(const char* exact) {
    const Line& l = next(exact);
    if (l.text != exact) fail(l, std::string("expected ") + exact);
  }
  [[noreturn]] static void fail(const Line& l, const std::string& what) {
    throw TemplateError("line " + std::to_string(l.number) + ": " + what);
  }

 private:
  [[noreturn]] void fail_at_end(const char* wanted) const {
    throw TemplateError(std::string("the template ends where ") + wanted + " was expected");
  }
  std::vector<Line> lines_;
  size_t pos_ = 0;
};

struct Field {
  std::string key;
  std::string value;
};

// "Key: value"; a value in double quotes is everything between its first
// quote and the last quote of the line, so quotes inside it survive.
Field field_of(const Line& l, bool unescape_quotes) {
  const size_t colon = l.text.find(':');
  if (colon == std::string::npos || colon == 0) Reader::fail(l, "expected a field \"Key: value\"");
  // Only the first colon separates, so the value may contain more of them.
  Field f{l.text.substr(0, colon), trim(l.text.substr(colon + 1))};
  if (!f.value.empty() && f.value.front() == '"') {
    // The value "a "b" c" keeps its inner quotes, as only the outermost pair is removed. If the
    // last quote is also the first, the text was not closed.
    const size_t last = f.value.rfind('"');
    if (last == 0) Reader::fail(l, "text without its closing quote");
    f.value = f.value.substr(1, last - 1);
    if (unescape_quotes) {
      std::string plain;
      for (size_t i = 0; i < f.value.size(); ++i) {
        // Drops a backslash only in front of a quote; any other backslash is part of the template
        // line and stays.
        if (f.value[i] == '\\' && i + 1 < f.value.size() && f.value[i + 1] == '"') continue;
        plain += f.value[i];
      }
      f.value = plain;
    }
  }
  return f;
}

bool is_header(const Line& l, const char* header) { return l.text == header; }

// A field of a block: its one name apart, the others in their order.
void add_field(const Line& l, std::string& name, Fields& fields) {
  Field f = field_of(l, false);
  if (f.key != "Name") {
    fields.emplace_back(std::move(f.key), std::move(f.value));
    return;
  }
  // Because an empty name is refused below, a name that is not empty means one was already read.
  if (!name.empty()) Reader::fail(l, "a second name");
  if (f.value.empty()) Reader::fail(l, "an empty name");
  name = std::move(f.value);
}

// The header line is passed in for the error about a missing name, which is known only once the
// block has ended.
TemplateParameter read_parameter(Reader& r, const Line& header) {
  TemplateParameter p;
  r.expect("{");
  for (;;) {
    const Line& l = r.next("\"}\"");
    if (l.text == "}") break;
    add_field(l, p.name, p.fields);
  }
  if (p.name.empty()) Reader::fail(header, "a parameter without a name");
  return p;
}

// A block may mix fields, parameters and template lines in any order. The headers are compared as
// whole lines, and what is neither header nor closing brace is read as a field.
TemplateLayer read_layer(Reader& r, const Line& header) {
  TemplateLayer layer;
  r.expect("{");
  for (;;) {
    const Line& l = r.next("\"}\"");
    if (l.text == "}") break;
    if (is_header(l, "Parameter:")) {
      layer.parameters.push_back(read_parameter(r, l));
    } else if (is_header(l, "Template:")) {
      r.expect("{");
      for (;;) {
        const Line& t = r.next("\"}\"");
        // Only a bare brace ends the block; one that belongs to the template itself arrives inside
        // a "Line:" field.
        if (t.text == "}") break;
        Field f = field_of(t, true);
        if (f.key != "Line") Reader::fail(t, "expected \"Line:\"");
        layer.lines.push_back(std::move(f.value));
      }
    } else {
      add_field(l, layer.name, layer.fields);
    }
  }
  if (layer.name.empty()) Reader::fail(header, "a layer without a name");
  return layer;
}

}  // namespace

std::vector<TemplateLayer> parse_layer_template(const std::string& text) {
  Reader r(text);
  std::vector<TemplateLayer> layers;
  while (!r.done()) {
    const Line& l = r.next("\"Layer:\"");
    if (!is_header(l, "Layer:")) Reader::fail(l, "expected \"Layer:\"");
    layers.push_back(read_layer(r, l));
  }
  // Reached without a layer when the text is empty or holds nothing but blanks.
  if (layers.empty()) throw TemplateError("no layer in the template");
  return layers;
}

std::vector<TemplateParameter> parse_parameter_template(const std::string& text) {
  Reader r(text);
  std::vector<TemplateParameter> parameters;
  while (!r.done()) {
    const Line& l = r.next("\"Parameter:\"");
    if (!is_header(l, "Parameter:")) Reader::fail(l, "expected \"Parameter:\"");
    parameters.push_back(read_parameter(r, l));
  }
  if (parameters.empty()) throw TemplateError("no parameter in the template");
  return parameters;
}

namespace {

std::string names_of(const std::vector<TemplateParameter>& parameters) {
  std::string s;
  for (const auto& p : parameters) s += (s.empty() ? "" : ", ") + quoted(p.name);
  return s;
}

}  // namespace

// Parses the whole text before adding any name, so an error late in the template gives
// "unreadable" and not a partial list.
std::string describe_layer_template(const std::string& text) {
  try {
    std::string s;
    for (const auto& layer : parse_layer_template(text)) {
      s += (s.empty() ? "" : ", ") + quoted(layer.name);
      if (!layer.parameters.empty()) s += "[" + names_of(layer.parameters) + "]";
    }
    return "template{" + s + "}";
  } catch (const TemplateError&) {
    return "template{unreadable}";
  }
}

std::string describe_parameter_template(const std::string& text) {
  try {
    return "template{" + names_of(parse_parameter_template(text)) + "}";
  } catch (const TemplateError&) {
    return "template{unreadable}";
  }
}

std::string quoted(const std::string& text) {
  std::string s = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': s += "\\\""; break;
      case '\\': s += "\\\\"; break;
      case '\n': s += "\\n"; break;
      case '\t': s += "\\t"; break;
      case '\r': s += "\\r"; break;
      default:
        // The cast comes first because char may be signed, and bytes from 0x80 up would then
        // compare as negative and be taken for control characters. They are copied as they are, so
        // UTF-8 text survives.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          // Room for the backslash, the x, two digits and the closing zero: byte 1 becomes \x01.
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          s += hex;
        } else {
          s += c;
        }
    }
  }
  return s + "\"";
}

}  // namespace vorax_gui::testhost
