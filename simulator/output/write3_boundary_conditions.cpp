// write3_boundary_conditions: the tables of the period's boundary-condition values by type.
#include <ostream>
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/free_surface_node.h"
#include "simulator/output/output.h"
#include "simulator/output/write3_sections.h"

namespace vorax {

namespace {

// Prints the period's boundary-condition values as node tables, one pass for each of five boundary
// kinds that has entries. Each pass scatters its list values into node-sized scratch arrays, marks
// the touched nodes in the shared mask lprnt1, and hands both to the array printer through Tables.
// The scratch arrays are not cleared between tables, so the mask alone tells current values from
// leftovers. A pass therefore clears the mask before it marks, and both mask and scratch arrays
// stay overwritten afterwards.
const Format kFmtHeading30{"(/,30X,A)"};
const Format kFmtHeading35{"(/,35X,A)"};

// Number formats of the array printer.
constexpr int4 kTwoDecimals = 12;
constexpr int4 kThreeDecimals = 13;
constexpr int4 kFiveDecimals = 15;
constexpr int4 kGeneral4 = 24;
constexpr int4 kAllPlanes = 0;

// One of positions first..first+2 of the code holds the digit.
bool triplet_has(int4 code, int first, int d) {
  // For example, triplet_has(code, 4, 2) is true when digit 4, 5 or 6 of the code is 2.
  return bc_digit(code, first) == d || bc_digit(code, first + 1) == d || bc_digit(code, first + 2) == d;
}

// Holds no mask of its own: it works on lprnt1 of the Sim, so only one table's marks exist at a
// time, and the Sim must outlive it.
class Tables {
 public:
  explicit Tables(Sim& s) : s_(s) {}

  void clear_mask() {
    for (int4 m = 1; m <= s_.mcg.nxyz; ++m) s_.mcc.lprnt1(m) = -1;
  }
  void mark(int4 m, bool on = true) { s_.mcc.lprnt1(m) = on ? 1 : -1; }

  void heading(int indent, const std::string& text) {
    write(s_.io.out(Unit::Out), indent == 30 ? kFmtHeading30 : kFmtHeading35, text);
  }
  void print(const Array1<real8>& a, real8 factor, int4 code) {
    // Values that need an offset as well as a factor, such as temperatures, must be converted
    // before they are stored; callers then pass a factor of 1.
    prntar(s_, kPrintNodes, a, s_.mcc.lprnt1, Unit::Out, factor, code, kAllPlanes);
  }

 private:
  Sim& s_;
};

void specified_values(Sim& s, Tables& t) {
  const auto& mcc = s.mcc;
  const auto& mcb = s.mcb;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  auto& a = s.mct.aprnt1;
  const std::string mass(mcch.mflbl.trimmed());
  const std::string degrees = "(Deg." + std::string(mcch.unitt.trimmed()) + ")";
  // Two lookups: entry l gives its node, and the node gives the code whose digits choose the
  // tables below. Digit 1 equal to 1 puts the entry in the pressure table, digit 4 in the
  // temperature table and digit 7 in the mass-fraction table.
  auto code = [&mcb](int4 l) { return mcb.ibc(mcb.msbc(l)); };

  t.clear_mask();
  if (mcc.rdspbc) {
    for (int4 l = 1; l <= mcb.nsbc; ++l) {
      if (bc_digit(code(l), 1) != 1) continue;
      a(mcb.msbc(l)) = mcb.psbc(l);
      t.mark(mcb.msbc(l));
    }
    t.heading(30, "Specified Boundary Pressures (" + std::string(mcch.unitp.trimmed()) + ")");
    t.print(a, mcp.cnvpi, kGeneral4);

    if (mcc.heat) {
      bool any = false;
      for (int4 l = 1; l <= mcb.nsbc; ++l) {
        // A node with digit 1 and digit 4 both 1 has its own specified temperature, so it is left
        // to the table of specified temperatures further down.
        const bool on = bc_digit(code(l), 1) == 1 && bc_digit(code(l), 4) != 1;
        // No clear is needed first: the mask holds only pressure nodes from the loop above, and
        // each listed node is set or unset here.
        t.mark(mcb.msbc(l), on);
        if (!on) continue;
        a(mcb.msbc(l)) = user_temperature(mcp, mcb.tsbc(l));
        any = true;
      }
      if (any) t.heading(30, "Associated boundary temperatures for inflow  " + degrees);
      t.print(a, 1, kTwoDecimals);
    }
    if (mcc.solute) {
      t.clear_mask();
      bool any = false;
      for (int4 l = 1; l <= mcb.nsbc; ++l) {
        // Starts from a cleared mask, so skipping an entry is enough to keep it out; the
        // temperature loop had to unmark instead.
        if (bc_digit(code(l), 1) != 1 || bc_digit(code(l), 7) == 1) continue;
        a(mcb.msbc(l)) = user_mass_fraction(s, mcb.csbc(l));
        t.mark(mcb.msbc(l));
        any = true;
      }
      if (any) t.heading(30, "Associated boundary " + mass + " fractions for inflow (-)");
      t.print(a, 1, kFiveDecimals);
    }
  }
  if (mcc.heat && mcc.rdstbc) {
    // Drops the marks of the pressure tables, which would otherwise print stale values under this
    // heading.
    t.clear_mask();
    for (int4 l = 1; l <= mcb.nsbc; ++l) {
      if (bc_digit(code(l), 4) != 1) continue;
      a(mcb.msbc(l)) = user_temperature(mcp, mcb.tsbc(l));
      t.mark(mcb.msbc(l));
    }
    t.heading(30, "Specified boundary temperatures  " + degrees);
    t.print(a, 1, kTwoDecimals);
  }
  if (mcc.solute && mcc.rdscbc) {
    t.clear_mask();
    for (int4 l = 1; l <= mcb.nsbc; ++l) {
      if (bc_digit(code(l), 7) != 1) continue;
      a(mcb.msbc(l)) = user_mass_fraction(s, mcb.csbc(l));
      t.mark(mcb.msbc(l));
    }
    t.heading(30, "Specified boundary " + mass + " fractions (-)");
    t.print(a, 1, kFiveDecimals);
  }
}

void fluxes(Sim& s, Tables& t) {
  const auto& mcc = s.mcc;
  const auto& mcb = s.mcb;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  auto& mct = s.mct;
  const std::string mass(mcch.mflbl.trimmed());
  const std::string unitl(mcch.unitl.trimmed()), unittm(mcch.unittm.trimmed()), unitm(mcch.unitm.trimmed());
  const int4 density_code = mcc.eeunit ? kThreeDecimals : kTwoDecimals;

  t.clear_mask();
  if (mcc.rdflxq) {
    bool any = false;
    for (int4 l = 1; l <= mcb.nfbc; ++l) {
      int4 m = mcb.mfbc(l);
      // Read before m can move to the free surface, so the code tested is the one of the node
      // where the flux was given.
      const int4 code = mcb.ibc(m);
      if (!triplet_has(code, 1, 2) && !triplet_has(code, 1, 5)) continue;
      // Top-layer entries of a free-surface run act at the free surface of
      // their column; a dry column has none.
      if (mcb.fresur && l >= mcb.lnz2) {
        m = free_surface_node(s, m);
        if (m == 0) continue;
      }
      // The flow rate is stored unconverted and scaled when printed, while the density,
      // temperature and mass fraction are stored in user units and printed with factor 1. Filling
      // four scratch arrays in one pass lets the four tables share a mask.
      mct.aprnt1(m) = s.mg2.qfbcv(l);
      mct.aprnt3(m) = mcp.cnvdi * mcb.denfbc(l);
      if (mcc.heat) mct.aprnt4(m) = user_temperature(mcp, mcb.tflx(l));
      if (mcc.solute) mct.aprnt2(m) = user_mass_fraction(s, mcb.cflx(l));
      t.mark(m);
      any = true;
    }
    if (any) {
      t.heading(35, "Flux B.C.: Fluid Volumetric Flow Rates (" + unitl + "^3/" + unittm + ")");
      // A rate is converted by the volume factor over the time factor: with cnvl3i 1 and cnvtmi
      // 1/86400, a stored 0.001 prints as 86.4.
      t.print(mct.aprnt1, mcp.cnvl3i / mcp.cnvtmi, kGeneral4);
      t.heading(35, "Associated Boundary Densities for Inflow (" + unitm + "/" + unitl + "^3)");
      t.print(mct.aprnt3, 1, density_code);
      if (mcc.heat) {
        t.heading(35, "Associated Boundary Temperatures for Inflow  (Deg." + std::string(mcch.unitt.trimmed()) + ")");
        t.print(mct.aprnt4, 1, kTwoDecimals);
      }
      if (mcc.solute) {
        t.heading(30, "Associated Boundary " + mass + " Fractions for Inflow ( - )");
        t.print(mct.aprnt2, 1, kFiveDecimals);
      }
    }
  }
  if (mcc.heat) {
    t.clear_mask();
    bool any = false;
    for (int4 l = 1; l <= mcb.nfbc; ++l) {
      const int4 m = mcb.mfbc(l);
      if (!triplet_has(mcb.ibc(m), 4, 2)) continue;
      mct.aprnt1(m) = mcb.qhfbc(l);
      t.mark(m);
      any = true;
    }
    if (any) {
      t.heading(35, "Flux B.C.: Heat Flow Rates (diffusive only)  (" + std::string(mcch.unithf.trimmed()) + ")");
      t.print(mct.aprnt1, mcp.cnvhfi, kGeneral4);
    }
  }
  if (mcc.solute) {
    t.clear_mask();
    bool any = false;
    for (int4 l = 1; l <= mcb.nfbc; ++l) {
      const int4 m = mcb.mfbc(l);
      const int4 code = mcb.ibc(m);
      // A 5 among digits 1 to 3 also selects the entry, so such a node can show in both the fluid
      // and the solute table.
      if (!triplet_has(code, 7, 2) && !triplet_has(code, 1, 5)) continue;
      mct.aprnt1(m) = mcb.qsfbc(l);
      t.mark(m);
      any = true;
    }
    if (any) {
      t.heading(35, "Flux B.C.: Solute Flow Rates (diffusive only)   (" + unitm + "/" + unittm + ")");
      t.print(mct.aprnt1, mcp.cnvmi / mcp.cnvtmi, kGeneral4);
    }
  }
}

void leakage(Sim& s, Tables& t) {
  const auto& mcc = s.mcc;
  const auto& mcb = s.mcb;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  auto& a = s.mct.aprnt1;
  const std::string unitl(mcch.unitl.trimmed()), unitm(mcch.unitm.trimmed());

  t.clear_mask();
  // The nodes stay the same for each leakage table, so they are marked once and only the values in
  // a are rewritten before each print.
  for (int4 l = 1; l <= mcb.nlbc; ++l) t.mark(mcb.mlbc(l));
  for (int4 l = 1; l <= mcb.nlbc; ++l) a(mcb.mlbc(l)) = mcb.philbc(l);
  t.heading(35, "Exterior Aquifer or River Potential Distribution (" + std::string(mcch.unitep.trimmed()) + ")");
  t.print(a, mcp.cnvmei, kGeneral4);
  if (mcc.prtdv) {
    for (int4 l = 1; l <= mcb.nlbc; ++l) a(mcb.mlbc(l)) = mcb.denlbc(l);
    t.heading(35, "Exterior Aquifer or River Density (" + unitm + "/" + unitl + "^3)");
    t.print(a, mcp.cnvdi, mcc.eeunit ? kThreeDecimals : kTwoDecimals);
    for (int4 l = 1; l <= mcb.nlbc; ++l) a(mcb.mlbc(l)) = mcb.vislbc(l);
    t.heading(35, "Exterior Aquifer or River Viscosity (" + std::string(mcch.unitvs.trimmed()) + ")");
    t.print(a, mcp.cnvvsi, mcc.eeunit ? kFiveDecimals : kGeneral4);
  }
  if (mcc.heat) {
    for (int4 l = 1; l <= mcb.nlbc; ++l) a(mcb.mlbc(l)) = user_temperature(mcp, mcb.tlbc(l));
    t.heading(35, "Leakage Boundary Temperatures for Inflow (Deg." + std::string(mcch.unitt.trimmed()) + ")");
    t.print(a, 1, kTwoDecimals);
  }
  if (mcc.solute) {
    for (int4 l = 1; l <= mcb.nlbc; ++l) a(mcb.mlbc(l)) = user_mass_fraction(s, mcb.clbc(l));
    t.heading(30, "Leakage Boundary " + std::string(mcch.mflbl.trimmed()) + " Fractions for Inflow ( - )");
    t.print(a, 1, kFiveDecimals);
  }
}

void evapotranspiration(Sim& s, Tables& t) {
  const auto& mcb = s.mcb;
  const auto& mcch = s.mcch;
  auto& a = s.mct.aprnt1;
  t.clear_mask();
  for (int4 l = 1; l <= mcb.netbc; ++l) {
    a(mcb.metbc(l)) = mcb.qetbc(l);
    t.mark(mcb.metbc(l));
  }
  t.heading(35, "Maximum Evapotranspiration Volumetric Flow Rates (" + std::string(mcch.unitl.trimmed()) + "^3/" +
                    std::string(mcch.unittm.trimmed()) + ")");
  t.print(a, s.mcp.cnvl3i / s.mcp.cnvtmi, kGeneral4);
}

// With prtdv, heat and solute all off this prints nothing; it only leaves its nodes marked.
void aquifer_influence(Sim& s, Tables& t) {
  const auto& mcc = s.mcc;
  const auto& mcb = s.mcb;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  auto& a = s.mct.aprnt1;
  t.clear_mask();
  for (int4 l = 1; l <= mcb.naifc; ++l) t.mark(mcb.maifc(l));
  if (mcc.prtdv) {
    for (int4 l = 1; l <= mcb.naifc; ++l) a(mcb.maifc(l)) = mcb.denoar(l);
    t.heading(35, "A.I.F. Exterior Aquifer Region Density (" + std::string(mcch.unitm.trimmed()) + "/" +
                      std::string(mcch.unitl.trimmed()) + "^3)");
    t.print(a, mcp.cnvdi, mcc.eeunit ? kThreeDecimals : kTwoDecimals);
  }
  if (mcc.heat) {
    for (int4 l = 1; l <= mcb.naifc; ++l) a(mcb.maifc(l)) = user_temperature(mcp, mcb.taif(l));
    t.heading(35, "A.I.F. Boundary Temperatures for Inflow (Deg." + std::string(mcch.unitt.trimmed()) + ")");
    t.print(a, 1, kTwoDecimals);
  }
  if (mcc.solute) {
    for (int4 l = 1; l <= mcb.naifc; ++l) a(mcb.maifc(l)) = user_mass_fraction(s, mcb.caif(l));
    t.heading(30, "A.I.F. Boundary " + std::string(mcch.mflbl.trimmed()) + " Fractions for Inflow ( - )");
    t.print(a, 1, kFiveDecimals);
  }
}

}  // namespace

// The order of the passes is the order of the tables; since each pass clears the mask itself, one
// without entries can be skipped without affecting the next.
void write3_boundary_conditions(Sim& s) {
  const auto& mcb = s.mcb;
  Tables t(s);
  if (mcb.nsbc >= 1) specified_values(s, t);
  if (mcb.nfbc >= 1) fluxes(s, t);
  if (mcb.nlbc >= 1) leakage(s, t);
  if (mcb.netbc >= 1) evapotranspiration(s, t);
  if (mcb.naifc >= 1) aquifer_influence(s, t);
}

}  // namespace vorax
