// A small reader of the XML the plug-in writes (its SVG pictures): elements,
// attributes, text and the five predefined entities. Malformed text raises
// std::runtime_error, so a test sees a broken picture as a failure.
#ifndef VORAX_TESTS_PLUGIN_PLATFORM_SUPPORT_XML_READER_H
#define VORAX_TESTS_PLUGIN_PLATFORM_SUPPORT_XML_READER_H

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vorax_gui::testxml {

struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
  // The character data directly inside the element, entities resolved.
  std::string text;
  std::vector<Element> children;

  // "" for an attribute the element lacks.
  std::string attribute(const std::string& key) const;
  // Every element below this one (not itself) of that name, depth first.
  std::vector<const Element*> all(std::string_view element_name) const;
  // The first element below with this id, or null.
  const Element* by_id(std::string_view id) const;
};

// The document's root element; a declaration and comments are passed over.
Element parse(std::string_view text);

// The vertices of a "points" attribute: pairs "x,y" separated by blanks.
std::vector<std::pair<double, double>> points(const std::string& text);

}  // namespace vorax_gui::testxml

#endif
