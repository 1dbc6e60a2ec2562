// array_groups: each numbered group of module arrays listed once, and their allocation and release.
#include "simulator/model/array_groups.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "simulator/model/allocation.h"
#include "simulator/model/errors.h"

namespace vorax {

// The product is taken in 64 bits, so it cannot wrap before it is compared with the int4 limit.
// For example 50,000 layers times 50,000 wells is 2,500,000,000, beyond 2,147,483,647, and goes to
// beyond_a_bound() instead of becoming a wrong bound.
int4 ArrayVisitor::product(int4 a, int4 b) {
  const std::int64_t n = std::int64_t{a} * b;
  if (n > std::numeric_limits<int4>::max()) {
    beyond_a_bound();
    // Reached only when the visitor's beyond_a_bound() returns, as the default does. Releaser
    // keeps that default and ignores bounds, so 0 serves there; Allocator stops the program before
    // this line.
    return 0;
  }
  return static_cast<int4>(n);
}

namespace {

// release_array_groups appends the group's number to this text, unless the table gives a restart
// line of its own.
constexpr std::string_view kDeallocationFailed = "Array deallocation failed: closef, number ";

// ------------------------------------------------------------ conditions

bool always(const Sim&) { return true; }
// These predicates serve twice: as the `present` column of kGroups and as conditions inside the
// array lists. They read the modules at the moment of the call, so the counts and options behind
// them must not change between a group's allocation and its release.
bool with_wells(const Sim& s) { return s.mcw.nwel > 0; }
bool with_specified_values(const Sim& s) { return s.mcb.nsbc > 0; }
bool with_fluxes(const Sim& s) { return s.mcb.nfbc > 0; }
bool with_leakages(const Sim& s) { return s.mcb.nlbc > 0; }
bool with_evapotranspiration(const Sim& s) { return s.mcb.netbc > 0; }
bool with_aquifer_influence(const Sim& s) { return s.mcb.naifc > 0; }
bool with_heat_conduction(const Sim& s) { return s.mcb.nhcbc > 0; }
// The direct and iterative conditions exclude each other. The two ordering groups rely on that,
// because they list the same arrays.
bool with_direct_solver(const Sim& s) { return s.mcc.slmeth == 1; }
bool with_iterative_solver(const Sim& s) { return s.mcc.slmeth == 3 || s.mcc.slmeth == 5; }
// Only the plan of the iterative solvers' factors reads the pattern of the
// reduced rows, so a run lets it go once the factors are planned; a dump
// rebuilds it for its record.
bool with_unplanned_pattern(const Sim& s) { return with_iterative_solver(s) && !s.mcs2.packed.planned; }
// The loader allocates a restart before it reads the run's options from the
// checkpoint: a restart has the arrays of heat and solute whether it uses them
// or not.
bool with_heat(const Sim& s) { return s.mcc.heat || s.mcc.restrt; }
bool with_solute(const Sim& s) { return s.mcc.solute || s.mcc.restrt; }

// ------------------------------------------------------------ the arrays

// Print work by the listings that fill it: the second for heat and the
// inflow mass fractions of flux cells, the third for solute and the
// parameters of flux, leakage and evapotranspiration cells, the fourth for
// leakage, evapotranspiration and the inflow temperatures of flux cells, the
// fifth for leakage.
void print(Sim& s, int4, ArrayVisitor& v) {
  const int4 n = s.mcg.nxyz;
  v(s.mcc.lprnt1, n)(s.mcc.lprnt2, n)(s.mcc.lprnt3, n);
  v(s.mct.aprnt1, n);
  // The list is walked again at release, so each condition must answer then as it did at
  // allocation. One that turned true in between would meet an unallocated array and end the
  // group's release there; one that turned false would leave its array allocated. Example: a
  // restart with flux cells but no leakage or evapotranspiration cells has aprnt1 to aprnt4 and no
  // aprnt5, since with_heat and with_solute hold on any restart.
  if (with_heat(s) || (with_solute(s) && with_fluxes(s))) v(s.mct.aprnt2, n);
  if (with_solute(s) || with_fluxes(s) || with_leakages(s) || with_evapotranspiration(s)) v(s.mct.aprnt3, n);
  if (with_leakages(s) || with_evapotranspiration(s) || (with_heat(s) && with_fluxes(s))) v(s.mct.aprnt4, n);
  if (with_leakages(s)) v(s.mct.aprnt5, n);
  v(s.mcn.rm, s.mcg.nx)(s.mcn.x, s.mcg.nx)(s.mcn.y, s.mcg.ny)(s.mcn.z, s.mcg.nz)(s.mcb.ibc, n);
}

void state(Sim& s, int4, ArrayVisitor& v) {
  auto& mcv = s.mcv;
  auto& mcm = s.mcm;
  const int4 n = s.mcg.nxyz;
  // These three have an element 0 besides the cells, so n = 1000 gives 1001 elements, all starting
  // at zero. Code that takes index 0 depends on this lower bound.
  v(mcv.dc, {0, n})(mcv.dp, {0, n})(mcv.dt, {0, n});
  v(mcv.sxx, n)(mcv.syy, n)(mcv.szz, n)(mcv.vxx, n)(mcv.vyy, n)(mcv.vzz, n);
  v(mcm.rf, n);
  if (with_heat(s)) v(mcm.rh, n)(mcm.rh1, n);
  if (with_solute(s)) v(mcm.rs, n)(mcm.rs1, n);
  v(mcv.c, n)(mcv.den, n)(mcv.eh, n)(mcv.frac, n)(mcv.p, n)(mcv.t, n)(mcv.vis, n);
}

void initial_water_table(Sim& s, int4, ArrayVisitor& v) { v(s.mg2.hwt, s.mcg.nxyz); }

void zones(Sim& s, int4, ArrayVisitor& v) {
  auto& mcp = s.mcp;
  auto& mcg = s.mcg;
  // Everything here is counted by zones, not cells: npmz must be known before the group is
  // allocated.
  const int4 n = mcg.npmz;
  v(mcp.abpm, n)(mcp.alphl, n)(mcp.alpht, n)(mcp.poros, n)(mcp.dbkd, n)(mcp.kthx, n)(mcp.kthy, n)(mcp.kthz, n);
  v(mcp.kthxpm, n)(mcp.kthypm, n)(mcp.kthzpm, n)(mcp.kxx, n)(mcp.kyy, n)(mcp.kzz, n)(mcp.rcppm, n);
  v(mcg.i1z, n)(mcg.i2z, n)(mcg.j1z, n)(mcg.j2z, n)(mcg.k1z, n)(mcg.k2z, n);
}

// The border planes 0 and n + 1 are outside every zone.
void zone_mask(Sim& s, int4, ArrayVisitor& v) {
  const auto& g = s.mcg;
  // Two extra planes per direction: a grid of 10 by 10 by 5 nodes gives 12 * 12 * 7 = 1008
  // elements. With the border in place, a look at either neighbour of a grid node stays inside the
  // array. All elements start false.
  v(s.mcg.xd_mask, {0, g.nx + 1}, {0, g.ny + 1}, {0, g.nz + 1});
}

void top_layers(Sim& s, int4, ArrayVisitor& v) { v(s.mcg.ktr, s.mcg.nxy); }

void elements(Sim& s, int4, ArrayVisitor& v) {
  auto& mcp = s.mcp;
  auto& mcg = s.mcg;
  const int4 n = mcg.nxyz;
  v(mcp.tx, n)(mcp.ty, n)(mcp.tz, n)(mcg.arx, n)(mcg.ary, n)(mcg.arz, n);
  // The specified-flux rates, one per flux cell, in a record of one per cell.
  if (with_fluxes(s)) v(s.mg2.qfbcv, n);
  v(s.mcb.isd, n);
  v(mcp.pv, n)(mcp.pmcv, n)(mcp.pmhv, n)(mcp.pmchv, n)(mcp.pvk, n);
  v(mcp.tfx, n)(mcp.tfy, n)(mcp.tfz, n);
  // The cross terms are allocated with the main ones, so heat adds nine arrays per cell and solute
  // nine more. A restart has both sets whatever its options.
  if (with_heat(s))
    v(mcp.thx, n)(mcp.thy, n)(mcp.thz, n)(mcp.thxy, n)(mcp.thxz, n)(mcp.thyx, n)(mcp.thyz, n)(mcp.thzx, n)(mcp.thzy, n);
  if (with_solute(s))
    v(mcp.tsx, n)(mcp.tsy, n)(mcp.tsz, n)(mcp.tsxy, n)(mcp.tsxz, n)(mcp.tsyx, n)(mcp.tsyz, n)(mcp.tszx, n)(mcp.tszy, n);
}

void wells(Sim& s, int4, ArrayVisitor& v) {
  auto& mcw = s.mcw;
  const int4 n = mcw.nwel;
  // One element per layer and well in a flat array: 40 layers and 3 wells give 120. The product is
  // formed before the first array is handed over, so a count that is too large stops an allocation
  // with nothing of this group allocated.
  const int4 layers = v.product(s.mcg.nz, n);
  v(mcw.xw, n)(mcw.yw, n)(mcw.zwb, n)(mcw.zwt, n)(mcw.wbod, n)(mcw.wqmeth, n);
  v(s.mg2.wcf, layers)(mcw.wsf, layers);
  v(mcw.wrisl, n)(mcw.wrid, n)(mcw.wrruf, n)(mcw.wrangl, n);
  v(mcw.htcwr, n)(mcw.dthawr, n)(mcw.kthawr, n)(mcw.kthwr, n)(mcw.tabwr, n)(mcw.tatwr, n);
  v(mcw.lcbw, n)(mcw.lctw, n);
}

void well_flows(Sim& s, int4, ArrayVisitor& v) {
  auto& mcw = s.mcw;
  const int4 n = mcw.nwel;
  const int4 nz = s.mcg.nz;
  const int4 layers = v.product(nz, n);
  v(mcw.iw, n)(mcw.jw, n)(mcw.wi, layers)(mcw.wfrac, n);
  v(mcw.wficum, n)(mcw.wfpcum, n)(mcw.whicum, n)(mcw.whpcum, n)(mcw.wsicum, n)(mcw.wspcum, n);
  v(mcw.qwlyr, layers)(mcw.qflyr, layers)(mcw.qhlyr, layers)(mcw.qslyr, layers)(mcw.dqwdpl, layers);
  v(mcw.denwk, layers)(mcw.pwk, layers)(mcw.cwk, layers)(mcw.ehwk, layers)(mcw.twk, layers);
  // udenw and tfw, like rhsw and vaw below, are sized by the layers alone. They have room for one
  // well's column at a time, and their contents do not outlast the work on that well.
  v(mcw.udenw, nz)(mcw.dpwkt, n)(mcw.tfw, nz)(mcw.qwm, n)(mcw.qwv, n)(mcw.qhw, n)(mcw.qsw, n);
  v(mcw.rhsw, nz)(mcw.vaw, 7, nz);
  v(mcw.stfwp, n)(mcw.sthwp, n)(mcw.stswp, n)(mcw.stfwi, n)(mcw.sthwi, n)(mcw.stswi, n);
  v(mcw.pwsur, n)(mcw.pwsurs, n)(mcw.pwkt, n)(mcw.pwkts, n)(mcw.ehwkt, n)(mcw.ehwsur, n);
  v(mcw.twsrkt, n)(mcw.twsur, n)(mcw.cwkt, n)(mcw.cwkts, n)(mcw.twkt, n);
}

// The saved matrix rows start at 0 with the rest.
void specified_values(Sim& s, int4, ArrayVisitor& v) {
  auto& mcb = s.mcb;
  auto& mcm = s.mcm;
  const int4 n = mcb.nsbc;
  v(mcb.msbc, n)(mcb.fracnp, n)(mcb.qfsbc, n)(mcb.qhsbc, n)(mcb.qssbc, n);
  v(mcb.sfsb, n)(mcb.sfvsb, n)(mcb.shsb, n)(mcb.sssb, n)(mcb.csbc, n)(mcb.psbc, n)(mcb.tsbc, n);
  v(mcb.ccfsb, n)(mcb.ccfvsb, n)(mcb.cchsb, n)(mcb.ccssb, n);
  // Each specified-value cell has three saved rows, each of seven coefficients and a right-hand
  // side, in the same 7-wide shape as the assembled matrix mcm.va.
  v(mcm.vafsbc, 7, n)(mcm.rhfsbc, n)(mcm.vahsbc, 7, n)(mcm.rhhsbc, n)(mcm.vassbc, 7, n)(mcm.rhssbc, n);
}

void fluxes(Sim& s, int4, ArrayVisitor& v) {
  auto& mcb = s.mcb;
  auto& mcg = s.mcg;
  const int4 n = mcb.nfbc;
  v(mcb.mfbc, n)(mcb.sffb, n)(mcb.sfvfb, n)(mcb.shfb, n)(mcb.ssfb, n)(mcb.cflx, n)(mcb.denfbc, n);
  v(mcb.qffbc, n)(mcb.qhfbc, n)(mcb.qsfbc, n)(mcb.tflx, n)(mcb.ccffb, n)(mcb.ccfvfb, n)(mcb.cchfb, n)(mcb.ccsfb, n);
  // The face areas belong to the grid module but are counted by flux cells, so they are allocated
  // and released with this group.
  v(mcg.arxfbc, n)(mcg.aryfbc, n)(mcg.arzfbc, n);
}

void leakages(Sim& s, int4, ArrayVisitor& v) {
  auto& mcb = s.mcb;
  const int4 n = mcb.nlbc;
  v(mcb.mlbc, n)(mcb.qflbc, n)(mcb.qhlbc, n)(mcb.qslbc, n)(mcb.sflb, n)(mcb.sfvlb, n)(mcb.shlb, n)(mcb.sslb, n);
  // nlseg starts at 0 like the rest and must hold the segment counts before init3_leakage divides
  // the river sums by it.
  v(mcb.albc, n)(mcb.bblbc, n)(mcb.blbc, n)(mcb.clbc, n)(mcb.denlbc, n)(mcb.klbc, n)(mcb.nlseg, n);
  v(mcb.philbc, n)(mcb.tlbc, n)(mcb.vislbc, n)(mcb.zelbc, n)(mcb.ccflb, n)(mcb.ccfvlb, n)(mcb.cchlb, n)(mcb.ccslb, n);
}

void evapotranspiration(Sim& s, int4, ArrayVisitor& v) {
  auto& mcb = s.mcb;
  const int4 n = mcb.netbc;
  v(mcb.metbc, n)(s.mcg.arzetb, n)(mcb.qfetbc, n)(mcb.qhetbc, n)(mcb.qsetbc, n);
  v(mcb.sfetb, n)(mcb.sfvetb, n)(mcb.shetb, n)(mcb.ssetb, n)(mcb.a1etbc, n)(mcb.a2etbc, n);
  v(mcb.betbc, n)(mcb.qetbc, n)(mcb.zlsetb, n)(mcb.ccfetb, n)(mcb.ccfvetb, n)(mcb.cchetb, n)(mcb.ccsetb, n);
}

void evapotranspiration_input(Sim& s, int4, ArrayVisitor& v) {
  // Sized by all cells, not by netbc as the group before it is: the input is indexed by cell
  // number.
  const int4 n = s.mcg.nxyz;
  v(s.mg2.ulsetb, n)(s.mg2.ubetb, n)(s.mg2.uxx, n);
}

void aquifer_influence(Sim& s, int4, ArrayVisitor& v) {
  auto& mcb = s.mcb;
  const int4 n = mcb.naifc;
  v(mcb.maifc, n)(mcb.qfaif, n)(mcb.qhaif, n)(mcb.qsaif, n)(mcb.sfaif, n)(mcb.sfvaif, n)(mcb.shaif, n);
  v(mcb.ssaif, n)(mcb.aaif, n)(mcb.baif, n)(mcb.caif, n)(mcb.denoar, n)(mcb.paif, n)(mcb.taif, n);
  v(mcb.vaifc, n)(mcb.wcaif, n)(mcb.ccfaif, n)(mcb.ccfvaif, n)(mcb.cchaif, n)(mcb.ccsaif, n);
}

// Cells that no weighting region names take the whole weight.
void aquifer_influence_factors(Sim& s, int4, ArrayVisitor& v) { v(s.mg2.uvaifc, s.mcg.nxyz, 1.0); }

// A count that the group 1 checks refused keeps room for the nodes allowed.
void heat_conduction_nodes(Sim& s, int4, ArrayVisitor& v) {
  // The clamp also turns a negative count into 0, which gives an empty array instead of a bound
  // below zero.
  v(s.mcb.zhcbc, std::clamp(s.mcb.nhcn, 0, kMostHeatConductionNodes));
}

// One profile of nhcn nodes per cell.
void heat_conduction(Sim& s, int4, ArrayVisitor& v) {
  auto& mcb = s.mcb;
  const int4 n = mcb.nhcbc;
  const int4 nhcn = mcb.nhcn;
  const int4 nodes = v.product(nhcn, n);
  // The a1hc, a2hc and a3hc coefficients are per node and shared by all the cells, while the
  // profiles below have nhcn values for each cell: 10 nodes and 200 cells make 2000.
  v(mcb.mhcbc, n)(mcb.shhcb, n)(mcb.a1hc, nhcn)(mcb.a2hc, nhcn)(mcb.a3hc, nhcn);
  v(mcb.cchhcb, n)(mcb.dqhcdt, n)(mcb.dthhc, n)(mcb.karhc, n)(mcb.qhcbc, n);
  v(mcb.thcbc, nodes)(mcb.tphcbc, nodes);
}

void neighbours(Sim& s, int4, ArrayVisitor& v) { v(s.mcs.cin, 6, s.mcg.nxyz); }

// The orderings of the two solver families are the same arrays.
void orderings(Sim& s, ArrayVisitor& v) {
  // This helper is not in the table itself. Both ordering groups call it, and as their solver
  // conditions cannot hold together, a run allocates these arrays through only one of them.
  auto& mcs = s.mcs;
  const int4 n = s.mcg.nxyz;
  v(mcs.ind, n)(mcs.mrno, n)(mcs.mord, n)(mcs.ci, 6, n);
}

void direct_orderings(Sim& s, int4, ArrayVisitor& v) {
  const int4 nh = s.mcg.nxyzh;
  orderings(s, v);
  // ipenv has two elements more than the nh of the orderings beside it; code that indexes past nh
  // depends on them.
  v(s.mcs.ip1, nh)(s.mcs.ip1r, nh)(s.mcs.ipenv, nh + 2);
}

void direct_matrix(Sim& s, int4 envelope, ArrayVisitor& v) {
  // The only list that uses the envelope length. It is an argument because the modules do not
  // supply it to this list, and a caller that allocates this group must pass the real value: the
  // default of 0 gives empty envelopes. nbn must be set by then too.
  v(s.mcs2.diagra, s.mcs.nbn)(s.mcs2.envlra, envelope)(s.mcs2.envura, envelope);
}

void iterative_orderings(Sim& s, int4, ArrayVisitor& v) { orderings(s, v); }

// Only the iterative solvers have the 19-point rows of the reduced matrix.
void reduced_pattern(Sim& s, int4, ArrayVisitor& v) {
  auto& mcs = s.mcs;
  const int4 nh = s.mcg.nxyzh;
  // These can be released ahead of the closing stage, which is why they form a group apart from
  // the orderings, with a condition that turns false once the factors are planned.
  v(mcs.cir, 19, nh)(mcs.cirh, 10, nh)(mcs.cirl, 10, nh);
}

// A cycle of nsdr search directions; the solution is of the black rows only.
void iterative_work(Sim& s, int4, ArrayVisitor& v) {
  auto& w = s.mcs2;
  const int4 nbn = s.mcs.nbn, nrn = s.mcs.nrn;
  // Search directions count from 0, so nsdr = 5 gives the bounds 0 to 4. With nsdr at 0 or less
  // the upper bound is -1, an extent of 0, and ap and bbp are empty.
  const Bounds cycle{0, s.mcs.nsdr > 0 ? s.mcs.nsdr - 1 : -1};
  v(w.ap, nrn, cycle)(w.bbp, nbn, cycle)(w.rr, nrn)(w.sss, nbn);
  v(w.xx, nbn)(w.ww, nrn)(w.zz, nbn)(w.sumfil, nbn);
}

void matrix(Sim& s, int4, ArrayVisitor& v) {
  auto& mcm = s.mcm;
  const int4 n = s.mcg.nxyz;
  v(mcm.va, 7, n)(mcm.rhs, n);
  // The elimination's coupling copies.
  if (with_heat(s) || with_solute(s)) v(mcm.cc24, n)(mcm.cc34, n)(mcm.cc35, n);
}

void free_surface(Sim& s, int4, ArrayVisitor& v) { v(s.mcb.mfsbc, s.mcg.nxy)(s.mg2.hdprnt, s.mcg.nxyz); }

// ------------------------------------------------------------ the table

using G = ArrayGroup;

// Row order carries meaning: array_group() indexes by it, and neighbouring rows with one release
// number are released as one group, so they must stay adjacent. In a new run both
// evapotranspiration rows are number 11; the two heat-conduction rows share 13 there but are apart
// on a restart, as 5R and 14R. Allocation texts and release numbers are independent columns and
// need not agree.
constexpr ArrayGroupEntry kGroups[] = {
    {G::Print, "init1", "1", "1R", always, print},
    {G::State, "init1", "2", "2R", always, state},
    {G::InitialWaterTable, "read2", kUnnumbered, "", always, initial_water_table},
    {G::Zones, "read2", "3", "3R", always, zones},
    // A new run keeps its zone mask to the end of the program.
    {G::ZoneMask, "init2, number 1", kKept, "6R", always, zone_mask},
    {G::TopLayers, "init2, number 1", kKept, "", always, top_layers},
    {G::Elements, "init2, number 2", "4", "7R", always, elements},
    {G::Wells, "read2", "5", "4R", with_wells, wells},
    // The one release line written with a colon after the routine's name.
    {G::WellFlows, "init2, number 3", "6", "8R", with_wells, well_flows,
     "Array deallocation failed: closef: number 8R"},
    {G::SpecifiedValues, "init2, number 5", "7", "9R", with_specified_values, specified_values},
    {G::Fluxes, "init2, number 7", "8", "10R", with_fluxes, fluxes},
    {G::Leakages, "init2, number 9", "9", "11R", with_leakages, leakages},
    {G::Evapotranspiration, "init2, number 11", "11", "12R", with_evapotranspiration, evapotranspiration},
    {G::EvapotranspirationInput, "read2", "11", "", with_evapotranspiration, evapotranspiration_input},
    {G::AquiferInfluence, "init2, number 13", "12", "13R", with_aquifer_influence, aquifer_influence},
    {G::AquiferInfluenceFactors, "read2", "12", "", with_aquifer_influence, aquifer_influence_factors},
    {G::HeatConductionNodes, "read2", "13", "5R", with_heat_conduction, heat_conduction_nodes},
    {G::HeatConduction, "init2, number 15", "13", "14R", with_heat_conduction, heat_conduction},
    {G::Neighbours, "init2, number 15", "14", "15R", always, neighbours},
    {G::DirectOrderings, "init2, number 16", "15", "16R", with_direct_solver, direct_orderings},
    {G::DirectMatrix, "init2, number 17", "16", "17R", with_direct_solver, direct_matrix},
    {G::IterativeOrderings, "init2, number 18", "17", "18R", with_iterative_solver, iterative_orderings},
    {G::ReducedPattern, "init2, number 18", "17", "18R", with_unplanned_pattern, reduced_pattern},
    {G::IterativeWork, "init2, number 19", "18", "19R", with_iterative_solver, iterative_work},
    {G::Matrix, "init2, number 20.5", "19", "20R", always, matrix},
    {G::FreeSurface, "init2, number 21", "20", "21R", always, free_surface},
};

// Evaluated at compile time: a row moved, or inserted without its enumerator in the same place,
// stops the build instead of making array_group() return another group's entry.
constexpr bool in_the_order_of_the_names() {
  for (std::size_t i = 0; i < std::size(kGroups); ++i)
    if (static_cast<std::size_t>(kGroups[i].group) != i) return false;
  return true;
}
static_assert(in_the_order_of_the_names(), "kGroups[g] is group g");

// ------------------------------------------------------------ the visitors

class Allocator final : public EachArrayVisitor<Allocator> {
 public:
  // The text is copied into the group, so the caller's string_view need not outlive the
  // constructor.
  explicit Allocator(std::string_view where) : group_(std::string(where)) {}
  template <class T, int R>
  void visit(Array<T, R>& a, const ArrayBounds<R>& bounds, const T& fill) {
    // The first array that fails throws ProgramStop out of the walk over the list, so the arrays
    // after it are not visited.
    group_.allocate(a, bounds, fill);
  }

 protected:
  // product() lands here before any array receives the impossible bound, and the stop carries the
  // same line as a failed allocation.
  void beyond_a_bound() override { stop_allocation_failed(group_.where()); }

 private:
  AllocationGroup group_;
};

class Releaser final : public EachArrayVisitor<Releaser> {
 public:
  template <class T, int R>
  void visit(Array<T, R>& a, const ArrayBounds<R>&, const T&) {
    // Bounds and fill are ignored; only the identity and order of the arrays matter. Once ok_ is
    // false every later visit does nothing, so one Releaser used over several groups treats them
    // as a single one.
    release_next(ok_, a);
  }
  bool ok() const { return ok_; }

 private:
  bool ok_ = true;
};

}  // namespace

std::span<const ArrayGroupEntry> array_groups() { return kGroups; }

// There is no range check: the index is right because the assertion above ties each row to its
// enumerator.
const ArrayGroupEntry& array_group(ArrayGroup g) { return kGroups[static_cast<std::size_t>(g)]; }

void allocate_group(Sim& s, const ArrayGroupEntry& g, std::string_view where, int4 envelope) {
  // The group's `present` condition is not consulted here. The caller decides whether the group is
  // wanted, and the modules must already hold the sizes its list reads.
  Allocator a{where};
  g.arrays(s, envelope, a);
}

void allocate_new_run(Sim& s, ArrayGroup g, int4 envelope) {
  const ArrayGroupEntry& e = array_group(g);
  allocate_group(s, e, e.new_run, envelope);
}

bool release_group(Sim& s, ArrayGroup g) {
  Releaser r;
  // An envelope of 0 will do, as a release does not look at bounds.
  array_group(g).arrays(s, 0, r);
  return r.ok();
}

void release_array_groups(Sim& s) {
  const bool restart = s.mcc.restrt;
  const auto number_of = [restart](const ArrayGroupEntry& g) { return restart ? g.restart : g.new_run_release; };
  // The loop header has no increment. The inner loop advances i, and always by at least one,
  // because the first group's number equals itself.
  for (std::size_t i = 0; i < std::size(kGroups);) {
    const ArrayGroupEntry& first = kGroups[i];
    const std::string_view number = number_of(first);
    Releaser r;
    for (; i < std::size(kGroups) && number_of(kGroups[i]) == number; ++i)
      if (number != kKept && kGroups[i].present(s)) kGroups[i].arrays(s, 0, r);
    // Here i already stands at the next number, so a failure never keeps the following groups from
    // being released.
    if (r.ok() || number == kUnnumbered) continue;
    const std::string_view own = restart ? first.restart_release_line : std::string_view{};
    // One line per number, however many groups share it: a failure in either evapotranspiration
    // group of a new run gives "Array deallocation failed: closef, number 11" once. On a restart
    // the first group of the number decides whether a special line replaces the usual one. The
    // program carries on after the report.
    s.term.list(own.empty() ? std::string(kDeallocationFailed) + std::string(number) : std::string(own));
  }
}

}  // namespace vorax
