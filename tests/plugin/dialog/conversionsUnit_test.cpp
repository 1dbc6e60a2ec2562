#include "plugin/dialog/conversionsUnit.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace vorax_gui {
namespace {

// The dialog shows at most 15 significant digits.
std::string shown(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", x);
  return text;
}

// Distance in units of the last place between two doubles of the same sign.
std::int64_t ulps(double a, double b) {
  const auto ia = std::bit_cast<std::int64_t>(a);
  const auto ib = std::bit_cast<std::int64_t>(b);
  return ia > ib ? ia - ib : ib - ia;
}

using Conversion = double (*)(double);

struct Known {
  const char* name;
  Conversion f;
  double x;
  const char* shows;
};

TEST(ConversionsTest, KnownValuesAsTheDialogShowsThem) {
  const Known cases[] = {
      {"CelsiusToFahrenheit", CelsiusToFahrenheit, 100, "212"},
      {"CelsiusToFahrenheit", CelsiusToFahrenheit, -40, "-40"},
      {"FahrenheitToCelsius", FahrenheitToCelsius, 32, "0"},
      {"FahrenheitToCelsius", FahrenheitToCelsius, 212, "100"},
      {"PaToPsi", PaToPsi, 100000, "14.50377"},
      {"MetersToFeet", MetersToFeet, 1, "3.28083989501312"},
      {"FeetToMeters", FeetToMeters, 1, "0.3048"},
      {"DensitySIToUS", DensitySIToUS, 998.23, "62.317445508296"},
      {"ViscositySIToUS", ViscositySIToUS, 0.001, "1"},
      {"SpecificHeatSIToUS", SpecificHeatSIToUS, 4186.8, "1.00000001412"},
      // W/(m C) to BTU/(ft h F), the unit the labels name and the simulator reads.
      {"ThermalConductivitySIToUS", ThermalConductivitySIToUS, 3, "1.73336784616551"},
      {"ThermalConductivityUSToSI", ThermalConductivityUSToSI, 1, "1.7307347696777"},
      {"PerCelsiusToPerFahrenheit", PerCelsiusToPerFahrenheit, 9e-4, "0.0005"},
      {"PerFahrenheitToPerCelsius", PerFahrenheitToPerCelsius, 5e-4, "0.0009"},
      {"InversePaToInversePsi", InversePaToInversePsi, 4.4e-10, "3.03369399818116E-06"},
  };
  for (const auto& c : cases) {
    std::string got = shown(c.f(c.x));
    for (auto& ch : got) if (ch == 'e') ch = 'E';
    EXPECT_EQ(got, c.shows) << c.name << "(" << c.x << ")";
  }
}

TEST(ConversionsTest, ExactFactorsGiveExactDoubles) {
  // Rounded once from extended precision, the defined factors land on the double
  // nearest the exact answer.
  EXPECT_EQ(FeetToMeters(1), 0.3048);
  EXPECT_EQ(FeetToMeters(10000), 3048.0);
  EXPECT_EQ(MetersToFeet(0.3048), 1.0);
  EXPECT_EQ(MetersToFeet(3048), 10000.0);
  // 11 x 0.3048 in doubles is 3.3528000000000002; multiplied by the factor in
  // double precision it would show 11.000000000000002 ft.
  EXPECT_EQ(MetersToFeet(11 * 0.3048), 11.0);
  EXPECT_EQ(ThermalConductivityUSToSI(1), 1.7307347696777011);
  EXPECT_EQ(ViscosityUSToSI(1), 0.001);
}

TEST(ConversionsTest, CompressibilityOfZeroStaysZeroAndOtherwiseIsTheInverseFactor) {
  EXPECT_EQ(InversePaToInversePsi(0), 0);
  EXPECT_EQ(InversePsiToInversePa(0), 0);
  for (double x : {4.4e-10, 1e-8, 2.5e-6, -3e-9}) {
    EXPECT_LE(ulps(InversePaToInversePsi(x), x / 0.0001450377), 2) << x;
    EXPECT_LE(ulps(InversePsiToInversePa(x), x * 0.0001450377), 2) << x;
  }
}

struct Pair {
  const char* name;
  Conversion there;
  Conversion back;
};

void expect_pair_turns_back(const Pair& p, std::initializer_list<double> values) {
  for (double x : values) {
    for (double v : {x, -x}) {
      EXPECT_LE(ulps(p.back(p.there(v)), v), 4) << p.name << " there and back, " << v;
      EXPECT_LE(ulps(p.there(p.back(v)), v), 4) << p.name << " back and there, " << v;
    }
  }
}

TEST(ConversionsTest, EachPairTurnsAValueBackWithinFourUlps) {
  const Pair pairs[] = {
      {"length", MetersToFeet, FeetToMeters},
      {"pressure", PaToPsi, PsiToPa},
      {"compressibility", InversePaToInversePsi, InversePsiToInversePa},
      {"density", DensitySIToUS, DensityUSToSI},
      {"viscosity", ViscositySIToUS, ViscosityUSToSI},
      {"specific heat", SpecificHeatSIToUS, SpecificHeatUSToSI},
      {"thermal conductivity", ThermalConductivitySIToUS, ThermalConductivityUSToSI},
      {"expansion", PerCelsiusToPerFahrenheit, PerFahrenheitToPerCelsius},
  };
  for (const auto& p : pairs) {
    expect_pair_turns_back(p, {1e-9, 0.1, 0.3048, 1, 12.3, 998.23, 4186.8, 1e5, 6.02e23});
  }
  // Temperatures are shifted as well as scaled: a value much smaller than the
  // shift cannot keep its relative precision there and back.
  expect_pair_turns_back({"temperature", CelsiusToFahrenheit, FahrenheitToCelsius},
                         {12.3, 87.1, 273.15, 998.23, 4186.8, 1e5});
}

}  // namespace
}  // namespace vorax_gui
