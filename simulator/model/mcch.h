// Character data: titles, the prompt answer buffer, unit labels, the release
// name, captions and rulers. Every field is fixed-length and blank-padded.
#pragma once

#include <string>

#include "common/array/array.h"
#include "common/array/text.h"
#include "simulator/model/fixed_array.h"

namespace vorax {

struct Mcch {
  Text<160> title;         // the two 80-character title lines
  Text<160> titleo;        // title of the run that wrote the checkpoint
  Text<21> name;           // prompt answers; 20 characters significant, the 21st stays blank
  Text<10> version_name;   // release name
  Text<3> unittm;          // short time-unit label
  Text<8> utulbl;          // long time-unit name
  Text<2> unitl;           // length
  Text<2> unitm;           // mass
  Text<3> unitp;           // pressure
  Text<1> unitt;           // temperature letter, printed after "Deg."
  Text<3> unith;           // heat
  Text<5> unithf;          // heat flow rate
  Text<10> unitep;         // potential energy per unit mass
  Text<4> unitvs;          // viscosity
  Text<1> rxlbl;           // letter of the first axis: "X", or "R" on cylindrical grids
  Text<12> mflbl;          // "scaled mass" or "mass" in captions
  // Map-file block labels.
  Text<14> plbl{"Pressures"};
  Text<14> tlbl{"Temperatures"};
  Text<14> clbl{"Mass Fractions"};
  // Equation labels by mcc.ieq, for the iteration progress line.
  Array1<Text<15>> eqlbl = fixed_array<Text<15>>(3, {Text<15>{"Pressures"}, Text<15>{"Temperatures"},
                                                     Text<15>{"Mass Fractions"}});
  Text<130> dash{std::string(130, '-')};  // ruler lines of the listings
  Text<130> dots{std::string(130, '.')};  // pieces fill the dotted leaders of captions
};

}  // namespace vorax
