// Factors with which the project dialog converts a dimensional value between
// the metric and the US customary unit system when the user switches units.
#ifndef VORAX_PLUGIN_DIALOG_CONVERSIONSUNIT_H
#define VORAX_PLUGIN_DIALOG_CONVERSIONSUNIT_H

namespace vorax_gui {

double MetersToFeet(double x);
double FeetToMeters(double x);
double PaToPsi(double x);
double PsiToPa(double x);
// Compressibilities: 0 stays 0.
double InversePaToInversePsi(double x);
double InversePsiToInversePa(double x);
double CelsiusToFahrenheit(double x);
double FahrenheitToCelsius(double x);
// kg/m3 and lb/ft3.
double DensitySIToUS(double x);
double DensityUSToSI(double x);
// Pa s and cP.
double ViscositySIToUS(double x);
double ViscosityUSToSI(double x);
// J/(kg C) and BTU/(lb F).
double SpecificHeatSIToUS(double x);
double SpecificHeatUSToSI(double x);
// W/(m C) and BTU/(ft h F).
double ThermalConductivitySIToUS(double x);
double ThermalConductivityUSToSI(double x);
// Thermal expansion coefficients, 1/C and 1/F.
double PerCelsiusToPerFahrenheit(double x);
double PerFahrenheitToPerCelsius(double x);

}  // namespace vorax_gui

#endif
