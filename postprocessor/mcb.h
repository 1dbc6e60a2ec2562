// Boundary-condition cells of the run, the zone lists and the zone totals.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"

namespace talven {

using vorax::Array1;
using vorax::Array2;
using vorax::int4;
using vorax::real8;

struct Mcb {
  // Class switches of the zone input file's record [1.3]; the header reader
  // replaces every switch above 0 by the class's cell count of the file.
  int4 nsbc = 0;    // specified value
  int4 nfbc = 0;    // specified flux
  int4 nlbc = 0;    // leakage
  int4 netbc = 0;   // evapotranspiration
  int4 naifbc = 0;  // aquifer influence function
  int4 nhcbc = 0;   // heat conduction

  Array1<int4> ibc;  // b.c. code of every node, -1 inactive (nxyz)

  // Cell lists: the node of each cell of the class.
  Array1<int4> msbc;
  Array1<int4> mfbc;
  Array1<int4> mlbc;
  Array1<int4> metbc;
  Array1<int4> maifbc;
  Array1<int4> mhcbc;

  // Per-cell values of the time plane just read, in the order of the class's
  // list: rates, then cumulative amounts (fluid mass, fluid volume, heat, solute).
  // Specified value.
  Array1<real8> qfsbc, qhsbc, qssbc;
  Array1<real8> ccfsb, ccfvsb, cchsb, ccssb;
  // Specified flux: fluid mass, advective heat and solute, specified heat and solute flux.
  Array1<real8> qffbc, qhafbc, qsafbc, qhfbc, qsfbc;
  Array1<real8> ccffb, ccfvfb, cchfb, ccsfb;
  // Leakage.
  Array1<real8> qflbc, qhlbc, qslbc;
  Array1<real8> ccflb, ccfvlb, cchlb, ccslb;
  // Evapotranspiration.
  Array1<real8> qfetbc, qhetbc, qsetbc;
  Array1<real8> ccfetb, ccfveb, cchetb, ccsetb;
  // Aquifer influence function.
  Array1<real8> qfaifbc, qhaifbc, qsaifbc;
  Array1<real8> ccfaif, ccfvaif, cchaif, ccsaif;
  // Heat conduction: heat only.
  Array1<real8> qhcbc;
  Array1<real8> cchhcb;

  // Zone node lists, one column per zone (0:rows, 50): row 0 the count, rows
  // 1..count the nodes in ascending order.
  Array2<int4> mzmask;

  // Zone totals (50), rates then cumulative amounts per class.
  Array1<real8> tzfsbc, tzhsbc, tzssbc;
  Array1<real8> czfsbc, czfvsb, czhsbc, czssbc;
  Array1<real8> tzffbc, tzhfbc, tzsfbc;
  Array1<real8> czffbc, czfvfb, czhfbc, czsfbc;
  Array1<real8> tzflbc, tzhlbc, tzslbc;
  Array1<real8> czflbc, czfvlb, czhlbc, czslbc;
  Array1<real8> tzfetb, tzhetb, tzsetb;
  Array1<real8> czfetb, czfveb, czhetb, czsetb;
  Array1<real8> tzfaif, tzhaif, tzsaif;
  Array1<real8> czfaif, czfvaif, czhaif, czsaif;
  Array1<real8> tzhcbc;
  Array1<real8> czhcbc;
};

}  // namespace talven
