// Texts: titles, the prompt answer buffer, unit labels, zone names and labels.
// Every field is fixed-length and blank-padded.
#pragma once

#include <string>

#include "common/array/array.h"
#include "common/array/text.h"

namespace talven {

using vorax::Array1;
using vorax::Text;

struct Mcch {
  Text<10> version_name;  // release name
  Text<21> name;          // prompt answers; 20 characters significant
  Text<160> title;        // the two title lines of the zone input file
  Text<160> titleo;       // the two title lines of the simulation run
  Text<3> unittm;         // short time-unit label
  Text<8> utulbl;         // long time-unit name
  Text<2> unitm;          // mass
  Text<2> unitl;          // length
  Text<1> unitt;          // temperature
  Text<3> unith;          // heat
  Text<5> unithf;         // heat flow rate
  Text<3> unitp;          // pressure
  Text<10> unitep;        // enthalpy
  Text<4> unitvs;         // viscosity
  Array1<Text<80>> zonnam;  // zone names (50)
  Array1<Text<10>> czmask;  // per node, the zone numbers shown in the zone map (nxyz)
  Text<1> rxlbl;            // letter of the first axis: "X", or "R" on cylindrical grids
  Text<130> dash{std::string(130, '-')};
  Text<130> dots{std::string(130, '.')};
};

}  // namespace talven
