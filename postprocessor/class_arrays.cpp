// class_arrays: each boundary-condition class's count, cell list and value arrays, in file order.
#include "postprocessor/class_arrays.h"

namespace talven {

std::vector<ClassArrays> class_arrays(Mcb& b) {
  using C = vorax::BcnfrClass;
  return {
      {C::SpecifiedValue, b.nsbc, b.msbc, {&b.qfsbc, &b.qhsbc, &b.qssbc, &b.ccfsb, &b.ccfvsb, &b.cchsb, &b.ccssb}},
      {C::SpecifiedFlux,
       b.nfbc,
       b.mfbc,
       {&b.qffbc, &b.qhafbc, &b.qsafbc, &b.qhfbc, &b.qsfbc, &b.ccffb, &b.ccfvfb, &b.cchfb, &b.ccsfb}},
      {C::Leakage, b.nlbc, b.mlbc, {&b.qflbc, &b.qhlbc, &b.qslbc, &b.ccflb, &b.ccfvlb, &b.cchlb, &b.ccslb}},
      {C::Evapotranspiration,
       b.netbc,
       b.metbc,
       {&b.qfetbc, &b.qhetbc, &b.qsetbc, &b.ccfetb, &b.ccfveb, &b.cchetb, &b.ccsetb}},
      {C::AquiferInfluence,
       b.naifbc,
       b.maifbc,
       {&b.qfaifbc, &b.qhaifbc, &b.qsaifbc, &b.ccfaif, &b.ccfvaif, &b.cchaif, &b.ccsaif}},
      {C::HeatConduction, b.nhcbc, b.mhcbc, {&b.qhcbc, &b.cchhcb}},
  };
}

}  // namespace talven
