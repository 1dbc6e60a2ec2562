/*
 * Builds the message texts of the layer model's exceptions, and has Add and Insert of the
 * duplicate-refusing string list look for the line before they pass it to the base list.
 */
#include "plugin/host/ANE_LayerUnit.h"

namespace vorax_gui {

namespace {
constexpr const char* kContact = "Contact PIE developer for assistance.";
}

EInvalidParameter::EInvalidParameter()
    : Exception(std::string("Invalid Parameter; ") + kContact) {}

EInvalidLayer::EInvalidLayer() : Exception(std::string("Invalid Layer; ") + kContact) {}

// Spelt so in the stored texts this message has always had.
EInvalidParameterListOwner::EInvalidParameterListOwner()
    : Exception("Invalid Parameter List Owner; Contact Pie Developer for assistance.") {}

EInvalidLayerListOwner::EInvalidLayerListOwner()
    : Exception(std::string("Invalid Layer List Owner; ") + kContact) {}

ELayerNotFound::ELayerNotFound(std::string_view LayerName)
    : Exception(std::string(LayerName) + " does not exist. " + kContact) {}

// The name follows the colon without a space: "Kx" gives "Invalid Name:Kx; Contact PIE developer
// for assistance."
EInvalidName::EInvalidName(std::string_view Name)
    : Exception("Invalid Name:" + std::string(Name) + "; " + kContact) {}

int TTestStringList::Add(std::string line) {
  // Tested before the move below, so a refused line leaves the list unchanged and is still intact
  // for the message.
  if (IndexOf(line) >= 0) throw EInvalidName(line);
  return TStringList::Add(std::move(line));
}

void TTestStringList::Insert(int index, std::string line) {
  // The whole list is searched, whatever the index, so a duplicate raises EInvalidName before the
  // base class sees the position.
  if (IndexOf(line) >= 0) throw EInvalidName(line);
  TStringList::Insert(index, std::move(line));
}

}  // namespace vorax_gui
