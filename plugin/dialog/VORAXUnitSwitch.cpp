// The unit switch: every dimensional value the dialog holds is converted
// to the units rgUnits now shows, so that it keeps its physical meaning.
// Host layers keep their values; only their units texts are sent again.
#include <optional>
#include <string>
#include <string_view>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/dialog/conversionsUnit.h"
#include "plugin/host/UtilityFunctions.h"
#include "plugin/platform/conversions.h"

namespace vorax_gui {
namespace {

using Convert = double (*)(double);

struct Conversion {
  Convert to_us;
  Convert to_metric;
};

constexpr Conversion kLength{MetersToFeet, FeetToMeters};
constexpr Conversion kPressure{PaToPsi, PsiToPa};
constexpr Conversion kCompressibility{InversePaToInversePsi, InversePsiToInversePa};
constexpr Conversion kTemperature{CelsiusToFahrenheit, FahrenheitToCelsius};
constexpr Conversion kDensity{DensitySIToUS, DensityUSToSI};
constexpr Conversion kViscosity{ViscositySIToUS, ViscosityUSToSI};
constexpr Conversion kSpecificHeat{SpecificHeatSIToUS, SpecificHeatUSToSI};
constexpr Conversion kThermalConductivity{ThermalConductivitySIToUS, ThermalConductivityUSToSI};
constexpr Conversion kExpansion{PerCelsiusToPerFahrenheit, PerFahrenheitToPerCelsius};
// A temperature difference (DTTAS).
constexpr Conversion kTemperatureChange{[](double x) { return x * 9 / 5; }, [](double x) { return x * 5 / 9; }};

// The entry fields in the order of conversion, with the element layers
// before them and the period and heat-node tables between them.
struct EntryConversion {
  std::string_view name;
  const Conversion& conversion;
};
constexpr EntryConversion kFluidEntries[] = {
    {"adeCompress", kCompressibility},   {"adeRefPres", kPressure},       {"adeRefTemp", kTemperature},
    {"adeFluidDensity", kDensity},       {"adeFluidDenseMax", kDensity},  {"adeViscosity", kViscosity},
    {"adeAtmPres", kPressure},           {"adeRefPresEnth", kPressure},   {"adeRefTempEnth", kTemperature},
    {"adeFluidHeatCap", kSpecificHeat},  {"adeFluidThermCond", kThermalConductivity},
    {"adeFluidCoefExp", kExpansion},     {"adeElevInitPres", kLength},    {"adeInitPres", kPressure},
};
constexpr EntryConversion kRiserEntries[] = {{"adeTolWell", kPressure}, {"adeMinStepWell", kLength}};

constexpr int kGeologyTop = 2;
constexpr int kGeologyBottom = 3;
constexpr int kDptasRow = 5;
constexpr int kDttasRow = 6;

// One pass over the values: a text that does not hold a number keeps its
// text and the pass goes on; the first such error is raised afterwards.
class UnitPass {
 public:
  explicit UnitPass(bool to_us) : to_us_(to_us) {}

  // The new text of Text, or none when Text holds no number.
  std::optional<std::string> Converted(const std::string& text, const Conversion& conversion) {
    try {
      const double value = InternationalStrToFloat(text);
      return FloatToStr((to_us_ ? conversion.to_us : conversion.to_metric)(value));
    } catch (const EConvertError& error) {
      if (!first_error_) first_error_ = error.Message();
      return std::nullopt;
    }
  }

  void Cell(TStringGrid& grid, int col, int row, const Conversion& conversion) {
    if (auto text = Converted(grid.Cells(col, row), conversion)) grid.SetCells(col, row, *text);
  }

  void Entry(TArgusDataEntry& entry, const Conversion& conversion) {
    if (auto text = Converted(entry.Text(), conversion)) entry.SetText(*text);
  }

  void Finish() const {
    if (first_error_) throw EConvertError(*first_error_);
  }

 private:
  bool to_us_;
  std::optional<std::string> first_error_;
};

}  // namespace

void TVORAXForm::rgUnitsClick(TObject* /*Sender*/) {
  if (LayerSetUpdates) LayerSetUpdates->MarkUnitsChanged();
  UnitPass pass(Control<TRadioGroup>("rgUnits").ItemIndex() == 1);

  auto& geology = Control<TStringGrid>("sgGeology");
  for (int row = 1; row < geology.RowCount(); ++row) {
    pass.Cell(geology, kGeologyTop, row, kLength);
    pass.Cell(geology, kGeologyBottom, row, kLength);
  }
  for (const EntryConversion& e : kFluidEntries) pass.Entry(Control<TArgusDataEntry>(e.name), e.conversion);

  auto& solver = Control<TStringGrid>("sgSolver");
  for (int col = 1; col < solver.ColCount(); ++col) {
    pass.Cell(solver, col, kDptasRow, kPressure);
    pass.Cell(solver, col, kDttasRow, kTemperatureChange);
  }
  auto& spacing = Control<TStringGrid>("sgHeatCondBoundNodeSpacing");
  for (int row = 1; row < spacing.RowCount(); ++row) pass.Cell(spacing, 1, row, kLength);
  auto& initial = Control<TStringGrid>("sgHeatCondBoundInitialCond");
  for (int row = 1; row < initial.RowCount(); ++row) {
    pass.Cell(initial, 1, row, kLength);
    pass.Cell(initial, 2, row, kTemperature);
  }

  for (const EntryConversion& e : kRiserEntries) pass.Entry(Control<TArgusDataEntry>(e.name), e.conversion);
  pass.Finish();
}

}  // namespace vorax_gui
