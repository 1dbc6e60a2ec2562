/*
 * Parses a small part of XML into a tree of Element values, searches that tree, and reads lists of
 * "x,y" vertices. A Reader moves one position forward through the text and descends recursively,
 * one call of element() for each element; syntax it does not accept raises std::runtime_error. The
 * pointers that all() and by_id() return point into the tree, so the root must outlive them and
 * its children must not change meanwhile.
 */
#include "tests/plugin/platform/support/xml_reader.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace vorax_gui::testxml {

namespace {

// Holds only a view, so the text must outlive the reader. Each reading method starts at at_ and
// leaves it just behind what it consumed, and at_ never passes the end of the text.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  Element document() {
    skip_misc();
    Element root = element();
    skip_misc();
    if (at_ != text_.size()) fail("text after the root element");
    return root;
  }

 private:
  [[noreturn]] void fail(const std::string& why) const {
    throw std::runtime_error("XML: " + why + " at " + std::to_string(at_));
  }
  // substr cuts the piece short near the end, so the comparison simply fails there and callers
  // need no length check.
  bool starts(std::string_view s) const { return text_.substr(at_, s.size()) == s; }
  void skip_blanks() {
    while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) ++at_;
  }
  void skip_until(std::string_view end) {
    const size_t found = text_.find(end, at_);
    if (found == std::string_view::npos) fail("no " + std::string(end));
    at_ = found + end.size();
  }
  // Blanks, the declaration and comments.
  void skip_misc() {
    // Loops because blanks, declarations and comments may follow each other in any order and
    // number.
    for (;;) {
      skip_blanks();
      if (starts("<?")) skip_until("?>");
      else if (starts("<!--")) skip_until("-->");
      else return;
    }
  }
  std::string name() {
    const size_t start = at_;
    // The cast matters: std::isalnum has undefined behaviour for a negative char, which bytes
    // above 127 can be.
    while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) ||
                                  std::string_view("-_:.").find(text_[at_]) != std::string_view::npos))
      ++at_;
    if (at_ == start) fail("a name is missing");
    return std::string(text_.substr(start, at_ - start));
  }
  std::string resolved(std::string_view raw) const {
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '&') {
        if (raw[i] == '<') throw std::runtime_error("XML: \"<\" inside a value");
        out += raw[i];
        continue;
      }
      const size_t semi = raw.find(';', i);
      if (semi == std::string_view::npos) throw std::runtime_error("XML: an entity without \";\"");
      const std::string_view entity = raw.substr(i + 1, semi - i - 1);
      if (entity == "amp") out += '&';
      else if (entity == "lt") out += '<';
      else if (entity == "gt") out += '>';
      else if (entity == "quot") out += '"';
      else if (entity == "apos") out += '\'';
      else throw std::runtime_error("XML: unknown entity &" + std::string(entity) + ";");
      // Moves to the semicolon, and the loop's own step goes past it: in "a&lt;b" i jumps from 1
      // to 4 and continues at "b".
      i = semi;
    }
    return out;
  }
  // The first loop reads attributes up to the end of the start tag, the second reads the content
  // up to the matching end tag.
  Element element() {
    if (!starts("<")) fail("\"<\" expected");
    ++at_;
    Element e;
    e.name = name();
    for (;;) {
      skip_blanks();
      if (starts("/>")) {
        at_ += 2;
        return e;
      }
      if (starts(">")) {
        ++at_;
        break;
      }
      // At the end of the input name() finds nothing and throws, so an unfinished tag cannot keep
      // this loop running.
      const std::string key = name();
      skip_blanks();
      if (!starts("=")) fail("\"=\" expected");
      ++at_;
      skip_blanks();
      if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) fail("a quoted value expected");
      const char quote = text_[at_++];
      // The value ends at the same kind of quote that opened it, so the other kind may stand
      // inside.
      const size_t end = text_.find(quote, at_);
      if (end == std::string_view::npos) fail("an unclosed value");
      // Checked first, because the assignment below would silently replace the earlier value.
      if (e.attributes.count(key)) fail("attribute " + key + " twice");
      e.attributes[key] = resolved(text_.substr(at_, end - at_));
      at_ = end + 1;
    }
    for (;;) {
      if (at_ >= text_.size()) fail("element " + e.name + " is not closed");
      // The end tag and the comment must be tested before the plain "<", which would take them for
      // a child element and fail on its name.
      if (starts("</")) {
        at_ += 2;
        if (name() != e.name) fail("the end tag does not match " + e.name);
        skip_blanks();
        if (!starts(">")) fail("\">\" expected");
        ++at_;
        return e;
      }
      if (starts("<!--")) {
        skip_until("-->");
      } else if (starts("<")) {
        e.children.push_back(element());
      } else {
        const size_t end = text_.find('<', at_);
        if (end == std::string_view::npos) fail("element " + e.name + " is not closed");
        // Text around children is joined into one string, blanks included: "a<b/>c" gives "ac",
        // and where the child stood is not kept.
        e.text += resolved(text_.substr(at_, end - at_));
        at_ = end;
      }
    }
  }

  std::string_view text_;
  size_t at_ = 0;
};

// Adds each match before looking inside it, so the results come in document order. The starting
// element itself is not tested.
void collect(const Element& e, std::string_view name, std::vector<const Element*>& found) {
  for (const Element& child : e.children) {
    if (child.name == name) found.push_back(&child);
    collect(child, name, found);
  }
}

}  // namespace

std::string Element::attribute(const std::string& key) const {
  const auto it = attributes.find(key);
  // A missing attribute reads the same as an empty one; look in attributes to tell them apart.
  return it == attributes.end() ? "" : it->second;
}

std::vector<const Element*> Element::all(std::string_view element_name) const {
  std::vector<const Element*> found;
  collect(*this, element_name, found);
  return found;
}

// Searches below this element, not the element itself, and goes through a child's whole subtree
// before the next child; the first match wins.
const Element* Element::by_id(std::string_view id) const {
  for (const Element& child : children) {
    if (child.attribute("id") == id) return &child;
    if (const Element* deeper = child.by_id(id)) return deeper;
  }
  return nullptr;
}

Element parse(std::string_view text) { return Reader(text).document(); }

std::vector<std::pair<double, double>> points(const std::string& text) {
  std::vector<std::pair<double, double>> vertices;
  std::istringstream in(text);
  std::string pair;
  // Splits at blanks, so "0,0 10,5" gives two vertices, and a blank next to the comma would break
  // a vertex apart.
  while (in >> pair) {
    const size_t comma = pair.find(',');
    if (comma == std::string::npos) throw std::runtime_error("a vertex without \",\": " + pair);
    vertices.emplace_back(std::strtod(pair.substr(0, comma).c_str(), nullptr),
                          std::strtod(pair.substr(comma + 1).c_str(), nullptr));
  }
  return vertices;
}

}  // namespace vorax_gui::testxml
