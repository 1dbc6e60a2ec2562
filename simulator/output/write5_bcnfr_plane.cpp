// write5_bcnfr_plane: the step's time plane of the "Bcnfr." file, each class's rates by cell.
#include <stdexcept>
#include <string>
#include <vector>

#include "common/bcnfr/bcnfr.h"
#include "common/binary/records.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {

// The computed rates of the flux cells, by list position. An entry whose
// column is dry keeps 0, so that it adds nothing to a zone's sums.
struct FluxRates {
  Array1<real8> f, h, s;
};

// False on an enthalpy failure.
bool flux_rates(Sim& s, FluxRates& r) {
  const int4 n = s.mcb.nfbc;
  r.f.allocate(n, 0.0);
  r.h.allocate(n, 0.0);
  r.s.allocate(n, 0.0);
  bool failed = false;
  for (int4 l = 1; l <= n; ++l) {
    const FluxCellFlow c = flux_cell_flow(s, l, failed);
    if (c.m == 0) continue;
    r.f(l) = c.f;
    r.h(l) = c.h;
    r.s(l) = c.s;
  }
  return !failed;
}

// A value row: the array of the run and the factor to the output unit.
struct Source {
  const Array1<real8>* values;
  real8 factor;
};

struct Section {
  BcnfrClass c;
  int4 count;
  std::vector<Source> rows;  // one per value row of the layout, in record order
};

std::vector<Section> sections(const Sim& s, const FluxRates& flux) {
  const auto& b = s.mcb;
  const auto& p = s.mcp;
  const real8 rate = p.cnvmfi, heat_rate = p.cnvhfi, mass = p.cnvmi, volume = p.cnvl3i, heat = p.cnvhei;
  using C = BcnfrClass;
  return {
      {C::SpecifiedValue, b.nsbc,
       {{&b.qfsbc, rate}, {&b.qhsbc, heat_rate}, {&b.qssbc, rate}, {&b.ccfsb, mass}, {&b.ccfvsb, volume},
        {&b.cchsb, heat}, {&b.ccssb, mass}}},
      {C::SpecifiedFlux, b.nfbc,
       {{&flux.f, rate}, {&flux.h, heat_rate}, {&flux.s, rate}, {&b.qhfbc, heat_rate}, {&b.qsfbc, rate},
        {&b.ccffb, mass}, {&b.ccfvfb, volume}, {&b.cchfb, heat}, {&b.ccsfb, mass}}},
      {C::Leakage, b.nlbc,
       {{&b.qflbc, rate}, {&b.qhlbc, heat_rate}, {&b.qslbc, rate}, {&b.ccflb, mass}, {&b.ccfvlb, volume},
        {&b.cchlb, heat}, {&b.ccslb, mass}}},
      {C::Evapotranspiration, b.netbc,
       {{&b.qfetbc, rate}, {&b.qhetbc, heat_rate}, {&b.qsetbc, rate}, {&b.ccfetb, mass}, {&b.ccfvetb, volume},
        {&b.cchetb, heat}, {&b.ccsetb, mass}}},
      {C::AquiferInfluence, b.naifc,
       {{&b.qfaif, rate}, {&b.qhaif, heat_rate}, {&b.qsaif, rate}, {&b.ccfaif, mass}, {&b.ccfvaif, volume},
        {&b.cchaif, heat}, {&b.ccsaif, mass}}},
      {C::HeatConduction, b.nhcbc, {{&b.qhcbc, heat_rate}, {&b.cchhcb, heat}}},
  };
}

// The first n entries of a times the factor.
Array1<real8> scaled(const Array1<real8>& a, int4 n, real8 factor, BcnfrClass c) {
  if (!a.allocated() || a.lbound() != 1 || a.ubound() < n)
    throw std::logic_error("Bcnfr. time plane: an array of the " + std::string(bcnfr_class_name(c)) +
                           " section holds fewer than " + std::to_string(n) + " entries");
  Array1<real8> v;
  v.allocate(n);
  for (int4 l = 1; l <= n; ++l) v(l) = a(l) * factor;
  return v;
}

void write_section(RecordWriter& w, const Section& sec, bool heat, bool solute) {
  std::vector<Array1<real8>> values(sec.rows.size());
  std::vector<Array1<real8>*> given(sec.rows.size(), nullptr);
  std::size_t v = 0;
  for (const BcnfrRow& row : bcnfr_section_rows(sec.c)) {
    if (!row.values) continue;
    if (bcnfr_row_present(row, heat, solute)) {
      values[v] = scaled(*sec.rows[v].values, sec.count, sec.rows[v].factor, sec.c);
      given[v] = &values[v];
    }
    ++v;
  }
  bcnfr_section(w, sec.c, heat, solute, sec.count, given);
}

}  // namespace

void write5_bcnfr_plane(Sim& s, const Write5Due&) {
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  RecordWriter& w = s.io.writer(Unit::Bcnfr);

  FluxRates flux;
  const std::vector<Section> all = sections(s, flux);
  // Refused whole, before any record of the plane is written or any rate computed.
  for (const Section& sec : all) {
    if (sec.count <= 0) continue;
    const std::string fault = bcnfr_section_size_fault(sec.count);
    if (!fault.empty())
      throw RecordFault("file '" + w.file().name() + "': the time plane of step " + std::to_string(s.mcv.itime) +
                        " cannot be written: its " + std::string(bcnfr_class_name(sec.c)) + " " + fault);
  }
  if (s.mcb.nfbc > 0 && !flux_rates(s, flux)) {
    // No plane rather than one with rates that were never computed.
    flux_enthalpy_failure(s);
    return;
  }

  Text<kBcnfrLabelLength> label = bcnfr_time_label(s.mcch.unittm.view());
  int4 itime = s.mcv.itime;
  real8 time = s.mcv.time * s.mcp.cnvtmi;
  bcnfr_plane_start(w, label, itime, time);
  for (const Section& sec : all)
    if (sec.count > 0) write_section(w, sec, heat, solute);
}

}  // namespace vorax
