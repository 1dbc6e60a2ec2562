#include "plugin/dialog/conversionsUnit.h"

namespace vorax_gui {
namespace {

// Every factor is held and applied in extended precision; only the result is
// rounded to a double, so that a switch there and back lands on the value.
using ext = long double;

constexpr ext kFeetPerMeter = 3.2808398950131233596L;
constexpr ext kPsiPerPa = 0.0001450377L;
constexpr ext kLbPerFt3PerKgPerM3 = 0.062427942967348224L;
constexpr ext kCentipoisePerPaS = 1000.0L;
constexpr ext kBtuPerLbFPerJPerKgC = 0.0002388459L;
// W/(m C) per BTU/(ft h F), the simulator's own factor, so that the labels
// the dialog shows and the numbers the run reads agree.
constexpr ext kWPerMCPerBtuPerFtHF = 1.7307347696777011L;

double times(double x, ext factor) { return static_cast<double>(static_cast<ext>(x) * factor); }
double over(double x, ext factor) { return static_cast<double>(static_cast<ext>(x) / factor); }

}  // namespace

double MetersToFeet(double x) { return times(x, kFeetPerMeter); }
double FeetToMeters(double x) { return over(x, kFeetPerMeter); }
double PaToPsi(double x) { return times(x, kPsiPerPa); }
double PsiToPa(double x) { return over(x, kPsiPerPa); }

double InversePaToInversePsi(double x) {
  if (x == 0) return 0;
  return static_cast<double>(1.0L / PaToPsi(static_cast<double>(1.0L / x)));
}

double InversePsiToInversePa(double x) {
  if (x == 0) return 0;
  return static_cast<double>(1.0L / PsiToPa(static_cast<double>(1.0L / x)));
}

double CelsiusToFahrenheit(double x) { return static_cast<double>(static_cast<ext>(x) * 9 / 5 + 32); }
double FahrenheitToCelsius(double x) { return static_cast<double>((static_cast<ext>(x) - 32) * 5 / 9); }
double DensitySIToUS(double x) { return times(x, kLbPerFt3PerKgPerM3); }
double DensityUSToSI(double x) { return over(x, kLbPerFt3PerKgPerM3); }
double ViscositySIToUS(double x) { return times(x, kCentipoisePerPaS); }
double ViscosityUSToSI(double x) { return over(x, kCentipoisePerPaS); }
double SpecificHeatSIToUS(double x) { return times(x, kBtuPerLbFPerJPerKgC); }
double SpecificHeatUSToSI(double x) { return over(x, kBtuPerLbFPerJPerKgC); }
double ThermalConductivitySIToUS(double x) { return over(x, kWPerMCPerBtuPerFtHF); }
double ThermalConductivityUSToSI(double x) { return times(x, kWPerMCPerBtuPerFtHF); }
double PerCelsiusToPerFahrenheit(double x) { return static_cast<double>(static_cast<ext>(x) * 5 / 9); }
double PerFahrenheitToPerCelsius(double x) { return static_cast<double>(static_cast<ext>(x) * 9 / 5); }

}  // namespace vorax_gui
