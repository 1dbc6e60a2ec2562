/*
 * Ties the option enumerations to the dialog's control names and implements the plain-value
 * version of the options. Name lookups in both directions go through three tables indexed by
 * enumerator value. GetZ works on any TLayerSetOptions through its virtual table cells, while
 * TLayerOptionValues answers those calls from its own vector of element layers, from which the row
 * count and the layer count text are derived too.
 */
#include "plugin/host/LayerSetOptions.h"

#include "plugin/host/UtilityFunctions.h"

namespace vorax_gui {

namespace {

using Box = TLayerSetOptions::Box;
using Choice = TLayerSetOptions::Choice;
using Entry = TLayerSetOptions::Entry;

// In the order of the enumerations.
constexpr std::string_view kBoxNames[] = {
    "cbHeat",
    "cbSolute",
    "cbFreeSurf",
    "cbSpecInitPres",
    "cbInitWatTable",
    "cbInitPresInterp",
    "cbWatTableInitialInterp",
    "cbSpecPres",
    "cbSpecTemp",
    "cbSpecMass",
    "cbSpecPresInterp",
    "cbInterpSpecPres",
    "cbInterpTempSpecPres",
    "cbInterpMassSpecPress",
    "cbInterpScMassFracSpecPres",
    "cbSpecTempInterp",
    "cbSpecMassInterp",
    "cbSpecFlow",
    "cbSpecHeat",
    "cbSpecSolute",
    "cbSpecFlowInterp",
    "cbFluidFluxInterp",
    "cbFluxDensityInterp",
    "cbFluxTempInterp",
    "cbFluxMassFracInterp",
    "cbFluxScMassFracInterp",
    "cbLeakage",
    "cbRiver",
    "cbAqInfl",
    "cbHeatCond",
    "cbET",
    "cbWells",
    "cbWellRiser",
    "cbUseTALVEN",
    "cbTALVENUseSpecState",
    "cbTALVENUseSpecFlux",
    "cbTALVENUseLeakage",
    "cbTALVENUseAqInfl",
    "cbTALVENUseHeatCond",
    "cbTALVENUseET",
    "cbObsElev",
};
// Catches a name added or left out, but not two names swapped: position alone ties a name to its
// enumerator.
static_assert(std::size(kBoxNames) == TLayerSetOptions::kBoxCount);

constexpr std::string_view kChoiceNames[] = {"rgMassFrac", "rgUnits", "rgCoord",
                                             "comboAquiferInflZoneW"};
static_assert(std::size(kChoiceNames) == TLayerSetOptions::kChoiceCount);

constexpr std::string_view kEntryNames[] = {"adeRefTemp", "adeRefMassFrac", "edNumLayers"};
static_assert(std::size(kEntryNames) == TLayerSetOptions::kEntryCount);

// Linear search by exact, case-sensitive match; the index found is the enumerator's value. An
// unknown name gives nullopt.
template <class E, size_t N>
std::optional<E> find_name(const std::string_view (&names)[N], std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace

std::string_view ControlName(Box box) { return kBoxNames[static_cast<int>(box)]; }
std::string_view ControlName(Choice choice) { return kChoiceNames[static_cast<int>(choice)]; }
std::string_view ControlName(Entry entry) { return kEntryNames[static_cast<int>(entry)]; }

std::optional<Box> FindBox(std::string_view name) { return find_name<Box>(kBoxNames, name); }
std::optional<Choice> FindChoice(std::string_view name) {
  return find_name<Choice>(kChoiceNames, name);
}
std::optional<Entry> FindEntry(std::string_view name) {
  return find_name<Entry>(kEntryNames, name);
}

// With three element layers the table has four rows counting the header. Node layers 1 to 3 read
// the tops of rows 1 to 3; node layer 4 fails the comparison and reads the bottom of row 3.
double GetZ(const TLayerSetOptions& Options, int32_t NodeLayer) {
  constexpr int kTop = 2;
  constexpr int kBottom = 3;
  if (NodeLayer < Options.GeologyRowCount())
    return InternationalStrToFloat(Options.GeologyCell(kTop, NodeLayer));
  return InternationalStrToFloat(Options.GeologyCell(kBottom, NodeLayer - 1));
}

// Sets just the defaults that differ from the zeros, false values and empty texts of the member
// initializers.
TLayerOptionValues::TLayerOptionValues() {
  Set(Choice::rgMassFrac, 1);
  Set(Entry::adeRefTemp, "20");
  Set(Entry::adeRefMassFrac, "0");
  SetElementLayerCount(1);
}

std::string TLayerOptionValues::Text(Entry entry) const {
  // Computed from the table, so a text stored for edNumLayers is not what a reader gets.
  if (entry == Entry::edNumLayers) return std::to_string(element_layers.size());
  return texts[static_cast<int>(entry)];
}

std::string TLayerOptionValues::GeologyCell(int Col, int Row) const {
  // Row 0, the header, has no stored texts and reads as empty, although GeologyRowCount counts it.
  if (Row < 1 || Row > static_cast<int>(element_layers.size())) return {};
  const ElementLayer& layer = element_layers[static_cast<size_t>(Row - 1)];
  switch (Col) {
    case 0:
      return std::to_string(Row);
    case 1:
      return "Element Layer" + std::to_string(Row);
    case 2:
      return layer.top;
    case 3:
      return layer.bottom;
    default:
      return {};
  }
}

// Replaces all layers, including changed elevations. Count 3 gives 3 to 2, 2 to 1 and 1 to 0, so
// each bottom equals the next top; a Count of 0 or less leaves the table empty.
void TLayerOptionValues::SetElementLayerCount(int Count) {
  element_layers.clear();
  for (int k = 1; k <= Count; ++k)
    element_layers.push_back({std::to_string(Count - k + 1), std::to_string(Count - k)});
}

}  // namespace vorax_gui
