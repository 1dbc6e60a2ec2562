// What the simulator's layer set reads from the project dialog: its option
// boxes and choices, three entry texts, the element-layer and period tables
// and the grid layer's template lines. The constructors of the layer set read
// them when they run; defaults and expressions read them whenever the host
// is given a template, so an implementation answers from the live controls.
#ifndef VORAX_PLUGIN_HOST_LAYERSETOPTIONS_H
#define VORAX_PLUGIN_HOST_LAYERSETOPTIONS_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorax_gui {

class TLayerSetOptions {
 public:
  // Check boxes, named as the dialog names them; a box counts when ticked.
  enum class Box : uint8_t {
    cbHeat,
    cbSolute,
    cbFreeSurf,
    cbSpecInitPres,
    cbInitWatTable,
    cbInitPresInterp,
    cbWatTableInitialInterp,
    cbSpecPres,
    cbSpecTemp,
    cbSpecMass,
    cbSpecPresInterp,
    cbInterpSpecPres,
    cbInterpTempSpecPres,
    cbInterpMassSpecPress,
    cbInterpScMassFracSpecPres,
    cbSpecTempInterp,
    cbSpecMassInterp,
    cbSpecFlow,
    cbSpecHeat,
    cbSpecSolute,
    cbSpecFlowInterp,
    cbFluidFluxInterp,
    cbFluxDensityInterp,
    cbFluxTempInterp,
    cbFluxMassFracInterp,
    cbFluxScMassFracInterp,
    cbLeakage,
    cbRiver,
    cbAqInfl,
    cbHeatCond,
    cbET,
    cbWells,
    cbWellRiser,
    cbUseTALVEN,
    cbTALVENUseSpecState,
    cbTALVENUseSpecFlux,
    cbTALVENUseLeakage,
    cbTALVENUseAqInfl,
    cbTALVENUseHeatCond,
    cbTALVENUseET,
    cbObsElev,
  };
  static constexpr int kBoxCount = static_cast<int>(Box::cbObsElev) + 1;

  // Radio groups and lists, by item index: rgMassFrac 0 unscaled, 1 scaled
  // mass fraction; rgUnits 0 metric, 1 U.S. customary; rgCoord 0 Cartesian,
  // 1 cylindrical; comboAquiferInflZoneW 1 "User Specified Weighting".
  enum class Choice : uint8_t { rgMassFrac, rgUnits, rgCoord, comboAquiferInflZoneW };
  static constexpr int kChoiceCount = static_cast<int>(Choice::comboAquiferInflZoneW) + 1;

  // Entry texts as the user sees them.
  enum class Entry : uint8_t { adeRefTemp, adeRefMassFrac, edNumLayers };
  static constexpr int kEntryCount = static_cast<int>(Entry::edNumLayers) + 1;

  virtual ~TLayerSetOptions() = default;

  virtual bool Checked(Box box) const = 0;
  virtual int ItemIndex(Choice choice) const = 0;
  virtual std::string Text(Entry entry) const = 0;
  // sgGeology: RowCount (one header row, then one row per element layer) and
  // the text of cell (Col, Row); column 2 holds the tops, column 3 the
  // bottoms. A cell outside the table reads as an empty text.
  virtual int GeologyRowCount() const = 0;
  virtual std::string GeologyCell(int Col, int Row) const = 0;
  // sgSolver: ColCount (one label column, then one column per period).
  virtual int SolverColCount() const = 0;
  // StrSet1: the grid layer's template lines, leading tabs included.
  virtual std::vector<std::string> NodeExportLines() const = 0;

  int ElementLayerCount() const { return GeologyRowCount() - 1; }
  int NodeLayerCount() const { return GeologyRowCount(); }
  int PeriodCount() const { return SolverColCount() - 1; }
};

// The dialog's names of the options ("cbHeat", "rgUnits", "adeRefTemp").
std::string_view ControlName(TLayerSetOptions::Box box);
std::string_view ControlName(TLayerSetOptions::Choice choice);
std::string_view ControlName(TLayerSetOptions::Entry entry);
std::optional<TLayerSetOptions::Box> FindBox(std::string_view name);
std::optional<TLayerSetOptions::Choice> FindChoice(std::string_view name);
std::optional<TLayerSetOptions::Entry> FindEntry(std::string_view name);

// The elevation of node layer NodeLayer: below the row count of sgGeology the
// top of element layer NodeLayer, otherwise the bottom of element layer
// NodeLayer - 1 (the bottom node layer lies at the bottom of the last element
// layer). EConvertError when that cell does not hold a number.
double GetZ(const TLayerSetOptions& Options, int32_t NodeLayer);

// Options held as plain values, for tests and the test host. A fresh object
// holds the dialog's creation defaults: no box ticked, scaled mass fractions,
// metric units, Cartesian coordinates, default weighting, reference
// temperature "20" and mass fraction "0", one element layer from "1" down to
// "0", one period, no template lines.
class TLayerOptionValues : public TLayerSetOptions {
 public:
  struct ElementLayer {
    std::string top;
    std::string bottom;
  };

  TLayerOptionValues();

  bool Checked(Box box) const override { return boxes[static_cast<int>(box)]; }
  int ItemIndex(Choice choice) const override { return choices[static_cast<int>(choice)]; }
  // edNumLayers shows the number of element layers.
  std::string Text(Entry entry) const override;
  int GeologyRowCount() const override { return static_cast<int>(element_layers.size()) + 1; }
  // Column 0 the number, 1 the name "Element Layer" + number, 2 the top, 3 the bottom.
  std::string GeologyCell(int Col, int Row) const override;
  int SolverColCount() const override { return periods + 1; }
  std::vector<std::string> NodeExportLines() const override { return node_export_lines; }

  void Set(Box box, bool checked = true) { boxes[static_cast<int>(box)] = checked; }
  void Set(Choice choice, int index) { choices[static_cast<int>(choice)] = index; }
  void Set(Entry entry, std::string text) { texts[static_cast<int>(entry)] = std::move(text); }
  // Count element layers, 1 m thick, the first from "Count" down to "Count - 1".
  void SetElementLayerCount(int Count);

  std::array<bool, kBoxCount> boxes{};
  std::array<int, kChoiceCount> choices{};
  std::array<std::string, kEntryCount> texts;
  std::vector<ElementLayer> element_layers;
  int periods = 1;
  std::vector<std::string> node_export_lines;
};

}  // namespace vorax_gui

#endif
