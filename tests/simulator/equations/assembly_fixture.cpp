/*
 * Sets up small simulations that the equation assembly can run on without reading any input. The
 * base simulation gets fixed fluid and time-step values, per-cell arrays with uniform storage and
 * zero conductances, the solver's tables, and finally the connection table cin. Everything lives
 * in the one Sim that is passed around, and the helpers depend on each other through it: cin is
 * derived from ibc and the specified-cell list, and the conductances are derived from cin. A test
 * that changes ibc by hand therefore rebuilds cin before it sets conductances.
 */
#include "tests/simulator/equations/assembly_fixture.h"

#include <sstream>

#include "common/grid/grid.h"
#include "simulator/equations/solvers.h"
#include "simulator/model/solver_tables.h"
#include "simulator/model/unit.h"

namespace vorax::test {

namespace {

// The order matters: reordr runs on the index arrays allocated first, and nrn, nbn and ipenv(nbn +
// 1) are read only after it to size the work arrays. Method 1 gets envelope storage; other methods
// get plan_factors and the direction vectors instead.
void allocate_solver(Sim& s, int4 slmeth) {
  auto& mcg = s.mcg;
  auto& mcs = s.mcs;
  auto& w = s.mcs2;
  const int4 n = mcg.nxyz;
  mcs.ind.allocate(n);
  mcs.mrno.allocate(n);
  mcs.mord.allocate(n);
  mcs.ci.allocate(6, n);
  mcs.cir.allocate(19, mcg.nxyzh);
  mcs.cirh.allocate(10, mcg.nxyzh);
  mcs.cirl.allocate(10, mcg.nxyzh);
  if (slmeth == 1) {
    mcs.ip1.allocate(mcg.nxyzh);
    mcs.ip1r.allocate(mcg.nxyzh);
    mcs.ipenv.allocate(mcg.nxyzh + 2);
  }
  mcs.idir = 1;
  reordr(s, slmeth);
  if (slmeth != 1) plan_factors(s, s.mcs2.packed);
  s.mcc.slmeth = slmeth;
  s.mcc.prislm = 0;
  mcs.nsdr = 5;
  mcs.epsslv = 1e-14;
  mcs.maxit2 = 500;
  const int4 nrn = mcs.nrn;
  const int4 nbn = mcs.nbn;
  if (slmeth == 1) {
    w.diagra.allocate(nbn);
    w.envlra.allocate(mcs.ipenv(nbn + 1));
    w.envura.allocate(mcs.ipenv(nbn + 1));
  } else {
    // The second index runs from 0 to nsdr, so nsdr has to be set before this; 5 gives six
    // columns.
    w.ap.allocate({1, nrn}, {0, mcs.nsdr});
    w.bbp.allocate({1, nbn}, {0, mcs.nsdr});
    w.rr.allocate(nrn);
    w.sss.allocate(nbn);
    w.xx.allocate(n);
    w.ww.allocate(nrn);
    w.zz.allocate(nbn);
    w.sumfil.allocate(nbn);
  }
}

}  // namespace

std::unique_ptr<TestSim> make_assembly_sim(const AssemblySetup& setup) {
  auto t = make_tiny_sim(setup.g);
  Sim& s = t->s;
  auto& mcc = s.mcc;
  auto& mcp = s.mcp;
  auto& mcv = s.mcv;
  const int4 n = s.mcg.nxyz;

  mcc.heat = setup.heat;
  mcc.solute = setup.solute;
  mcp.cpf = 4180;
  mcp.declam = 0;
  mcp.fdtmth = 1;
  // With 0, a face takes its value from the cell the flow leaves; tests of other weightings
  // overwrite it.
  mcp.fdsmth = 0;
  mcv.deltim = setup.deltim;
  mcv.itime = 2;
  mcc.jtime = 2;
  // Keeps eh consistent with the temperatures, so cpf must already be set: a cell at 20 gets 4180
  // * 20 = 83600.
  for (int4 m = 1; m <= n; ++m) mcv.eh(m) = mcp.cpf * mcv.t(m);

  mcp.pv.allocate(n, 50.0);
  mcp.pvk.allocate(n, 0.0);
  mcp.pmcv.allocate(n, 1e-7);
  mcp.pmhv.allocate(n, 1e6);
  mcp.pmchv.allocate(n, 0.0);
  for (Array1<real8>* a : {&mcp.tfx, &mcp.tfy, &mcp.tfz, &mcp.thx, &mcp.thy, &mcp.thz, &mcp.tsx, &mcp.tsy,
                           &mcp.tsz, &mcp.thxy, &mcp.thxz, &mcp.thyx, &mcp.thyz, &mcp.thzx, &mcp.thzy, &mcp.tsxy,
                           &mcp.tsxz, &mcp.tsyx, &mcp.tsyz, &mcp.tszx, &mcp.tszy}) {
    a->allocate(n, 0.0);
  }

  allocate_solver(s, setup.slmeth);
  s.mcs.cin.allocate(6, n);
  // Even an empty list is needed here: it sets nsbc to 0, which build_cin reads, and fills the cin
  // allocated just above.
  set_specified_cells(s, {});
  s.io.open_memory(Unit::Out);
  s.io.open_memory(Unit::Clog);
  return t;
}

// An entry is the neighbour's cell number, negated if that neighbour is a specified cell, and 0 if
// there is no connection. In a 3x2x2 grid cell 2 gets 0, 0, 1, 3, 5, 8; with cell 5 specified, the
// fifth entry becomes -5.
void build_cin(Sim& s) {
  const auto& mcg = s.mcg;
  const auto& ibc = s.mcb.ibc;
  std::vector<bool> specified(mcg.nxyz + 1, false);
  for (int4 i = 1; i <= s.mcb.nsbc; ++i) specified[s.mcb.msbc(i)] = true;
  // Offsets of the directions k-1, j-1, i-1, i+1, j+1, k+1.
  const int di[7] = {0, 0, 0, -1, 1, 0, 0};
  const int dj[7] = {0, 0, -1, 0, 0, 1, 0};
  const int dk[7] = {0, -1, 0, 0, 0, 0, 1};
  for (int4 m = 1; m <= mcg.nxyz; ++m) {
    int4 i = 0;
    int4 j = 0;
    int4 k = 0;
    mtoijk(m, i, j, k, mcg.nx, mcg.ny);
    for (int d = 1; d <= 6; ++d) {
      const int4 ni = i + di[d];
      const int4 nj = j + dj[d];
      const int4 nk = k + dk[d];
      int4 e = 0;
      if (ni >= 1 && ni <= mcg.nx && nj >= 1 && nj <= mcg.ny && nk >= 1 && nk <= mcg.nz) {
        const int4 nb = mcg.cellno(ni, nj, nk);
        // Testing both cells removes an inactive cell's connections from its own entries and from
        // its neighbours' alike.
        if (ibc(nb) != -1 && ibc(m) != -1) e = specified[nb] ? -nb : nb;
      }
      s.mcs.cin(d, m) = e;
    }
  }
}

// Replaces the specified-cell list and starts each cell at its current pressure, temperature and
// mass fraction. Only the listed cells have their ibc written; codes elsewhere stay as they are.
void set_specified_cells(Sim& s, const std::vector<SpecifiedCell>& cells) {
  auto& mcb = s.mcb;
  auto& mcm = s.mcm;
  const int4 n = static_cast<int4>(cells.size());
  mcb.nsbc = n;
  mcb.msbc.allocate(n);
  for (Array1<real8>* a : {&mcb.psbc, &mcb.tsbc, &mcb.csbc, &mcb.qfsbc, &mcb.qhsbc, &mcb.qssbc, &mcb.fracnp,
                           &mcm.rhfsbc, &mcm.rhhsbc, &mcm.rhssbc}) {
    a->allocate(n, 0.0);
  }
  for (Array2<real8>* a : {&mcm.vafsbc, &mcm.vahsbc, &mcm.vassbc}) a->allocate(7, n);
  for (int4 i = 1; i <= n; ++i) {
    const int4 m = cells[i - 1].m;
    mcb.msbc(i) = m;
    mcb.ibc(m) = cells[i - 1].code;
    mcb.psbc(i) = s.mcv.p(m);
    mcb.tsbc(i) = s.mcv.t(m);
    mcb.csbc(i) = s.mcv.c(m);
  }
  // Comes last because it reads the nsbc, msbc and ibc written above.
  build_cin(s);
}

// Each face is stored once, at the lower of its two cells, hence only the directions 4 to 6 are
// looked up. The test is against 0, not for a positive number, because a specified neighbour has a
// negative entry and still conducts.
void set_conductances(Sim& s, real8 tfx, real8 tfy, real8 tfz, real8 th, real8 ts) {
  const auto& mcg = s.mcg;
  auto& mcp = s.mcp;
  const auto& cin = s.mcs.cin;
  for (int4 m = 1; m <= mcg.nxyz; ++m) {
    const bool x = cin(4, m) != 0;
    const bool y = cin(5, m) != 0;
    const bool z = cin(6, m) != 0;
    mcp.tfx(m) = x ? tfx : 0;
    mcp.tfy(m) = y ? tfy : 0;
    mcp.tfz(m) = z ? tfz : 0;
    mcp.thx(m) = x ? th : 0;
    mcp.thy(m) = y ? th : 0;
    mcp.thz(m) = z ? th : 0;
    mcp.tsx(m) = x ? ts : 0;
    mcp.tsy(m) = y ? ts : 0;
    mcp.tsz(m) = z ? ts : 0;
  }
}

// Every well starts in column (1, 1) and spans layers 1 to nz. Layer arrays hold nz entries per
// well, so 2 wells in 3 layers need 6.
void allocate_wells(Sim& s, int4 nwel) {
  auto& mcw = s.mcw;
  const int4 nz = s.mcg.nz;
  mcw.nwel = nwel;
  for (Array1<real8>* a : {&mcw.qwm, &mcw.pwkt, &mcw.pwkts, &mcw.dpwkt, &mcw.qhw, &mcw.qsw, &mcw.ehwkt, &mcw.twkt,
                           &mcw.cwkt})
    a->allocate(nwel, 0.0);
  mcw.wqmeth.allocate(nwel, 0);
  mcw.iw.allocate(nwel, 1);
  mcw.jw.allocate(nwel, 1);
  mcw.lcbw.allocate(nwel, 1);
  mcw.lctw.allocate(nwel, nz);
  for (Array1<real8>* a : {&mcw.pwk, &mcw.twk, &mcw.cwk, &mcw.denwk, &mcw.ehwk, &mcw.qwlyr, &mcw.qflyr, &mcw.qhlyr,
                           &mcw.qslyr, &mcw.dqwdpl, &mcw.wi})
    a->allocate(nz * nwel, 0.0);
  mcw.vaw.allocate(7, nz);
  mcw.rhsw.allocate(nz);
  mcw.tfw.allocate(nz);
}

// Counts matching lines, not occurrences: a line that contains the part twice adds 1.
int count_lines(const std::string& text, const std::string& part) {
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line))
    if (line.find(part) != std::string::npos) ++n;
  return n;
}

}  // namespace vorax::test
