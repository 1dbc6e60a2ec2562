// init3_schedule: the period's time-step limits and defaults, change time and next print times.
#include <algorithm>
#include <cmath>

#include "simulator/init/init3.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// Defaults of the automatic time-step control.
constexpr real8 kDefaultDptas = 50000;     // Pa
constexpr real8 kDefaultDttas = 5;         // deg C
constexpr real8 kDefaultDctasShare = 0.25; // of the mass-fraction range w1 - w0
constexpr real8 kDefaultDtimmn = 10000;    // s
constexpr real8 kDefaultDtimmx = 1e7;      // s
constexpr real8 kDtimu = 1e7;

// The next multiple of an interval x > 0 after the time e (user units). The
// count of whole intervals is taken in floating point, so that a count beyond
// a 32-bit integer cannot overflow.
real8 next_multiple(real8 e, real8 x) { return (std::trunc(e / x) + 1) * x; }

}  // namespace

void init3_schedule(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcv = s.mcv;
  const auto& mcp = s.mcp;

  if (mcc.rdcalc) {
    mcv.dtmsav = 0;
    if (mcc.autots) {
      if (mcc.dptas <= 0) mcc.dptas = kDefaultDptas;
      if (mcc.dttas <= 0) mcc.dttas = kDefaultDttas;
      // A target is a change of mass fraction: scaled without the offset w0.
      if (mcc.dctas <= 0)
        mcc.dctas = kDefaultDctasShare * (mcp.w1 - mcp.w0);
      else if (mcc.scalmf)
        mcc.dctas *= mcp.w1 - mcp.w0;
      mcc.dtimmn *= mcp.cnvtm;
      if (mcc.dtimmn <= 0) mcc.dtimmn = kDefaultDtimmn;
      mcc.dtimmx *= mcp.cnvtm;
      if (mcc.dtimmx <= 0) mcc.dtimmx = kDefaultDtimmx;
      mcc.dtimu = kDtimu;
      mcv.deltim = mcc.dtimmn;
    } else {
      mcv.deltim *= mcp.cnvtm;
      mcc.dtimmn = mcc.dtimmx = mcc.dtimu = mcv.deltim;
      mcc.dctas = mcc.dptas = mcc.dttas = 0;
    }
  }
  mcc.timchg *= mcp.cnvtm;
  mcc.jtime = 0;
  // Every period under automatic control starts with the smallest step.
  if (mcc.autots) mcv.deltim = mcc.dtimmn;

  if (s.mcw.nwel == 0) mcc.priwel = 0;
  if (!mcc.chkptd) mcc.pricpd = 0;
  if (!mcc.cntmap && !mcc.vecmap) mcc.primap = 0;

  // Due times in user units. A category that counts steps, or prints only at
  // change times, is due at the change time.
  const real8 e = mcv.time * kPrintTimeFactor * mcp.cnvtmi;
  const real8 a = mcc.timchg * mcp.cnvtmi;
  auto due = [e, a](real8 x) { return x > 0 ? next_multiple(e, x) : a; };
  mcc.timprbcf = due(mcc.pribcf);
  mcc.timprcpd = due(mcc.pricpd);
  mcc.timprdv = due(mcc.pridv);
  mcc.timprgfb = due(mcc.prigfb);
  mcc.timprkd = due(mcc.prikd);
  mcc.timprpmap = mcc.timprvmap = due(mcc.primap);
  mcc.timprptc = due(mcc.priptc);
  mcc.timprslm = due(mcc.prislm);
  mcc.timprvel = due(mcc.privel);
  mcc.timprwel = due(mcc.priwel);
  mcc.timprtnxt = std::min({mcc.timprbcf, mcc.timprcpd, mcc.timprdv, mcc.timprgfb, mcc.timprkd, mcc.timprpmap,
                            mcc.timprptc, mcc.timprslm, mcc.timprvel, mcc.timprwel, a});
}

}  // namespace vorax
