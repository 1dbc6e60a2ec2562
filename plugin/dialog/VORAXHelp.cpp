/*
 * Maps the dialog's tabs and controls to help topics through three constant tables that are
 * searched from the top. A tab gives a page, and a tab together with a control gives an anchor on
 * that page, so a full topic for a control needs both HelpPageOfTab and HelpAnchorOf. Buttons are
 * looked up by their own name alone and give a topic that is already complete. A lookup that finds
 * nothing returns nullopt and leaves the choice of a fallback to the caller. The tables never
 * change, so the lookups can be called in any order.
 */
#include "plugin/dialog/VORAXHelp.h"

namespace vorax_gui {
namespace {

// One row for each tab. The tab names must be spelled as in kAnchors, or a control would have an
// anchor but no page to go with it. The row of tabWells has an empty page, which HelpPageOfTab
// treats as no page, while VORAXHelpPages still lists the tab.
constexpr HelpPageSpec kPages[] = {
    {"tabAbout", "about.htm"},
    {"tabProblem", "problem.htm"},
    {"tabProject", "project.htm"},
    {"tabGeology", "elements.htm"},
    {"tabBound", "processes.htm"},
    {"tabInterpolation", "interpolationtab.htm"},
    {"tabFluidProp", "fluidprop.htm"},
    {"tabRefTherm", "refcond.htm"},
    {"tabWells", ""},
    {"tabWellRiser", "wellriser.htm"},
    {"tabAqInfl", "aquifinfltab.htm"},
    {"tabHeat", "heatcondtab.htm"},
    {"tabInitCond", "initcond.htm"},
    {"tabSolver", "solver.htm"},
    {"tabOutput", "outputtab.htm"},
    {"tabTime", "timetab.htm"},
    {"tabTALVEN", "talventab.htm"},
};

// The tab and the control together form the key, and the anchor is given without its page. Anchor
// names are therefore unique only within a page: "add" stands under both tabGeology and tabTime
// and leads to elements.htm or timetab.htm depending on the tab. Several controls may share an
// anchor, as the two title lines do. A control that moves to another tab needs its row changed
// too, since the lookup compares both names. tabProblem and tabWells have no rows, so no control
// on them has an anchor.
constexpr HelpAnchorSpec kAnchors[] = {
    {"tabAbout", "ASLinkQuorlen", "quorlen"},
    {"tabAbout", "ASLinkHalden", "halden"},

    {"tabProject", "edTitleLine1", "title"},
    {"tabProject", "edTitleLine2", "title"},
    {"tabProject", "rgUnits", "eeunit"},
    {"tabProject", "rgTimeUnits", "tmunit"},
    {"tabProject", "cbRestart", "restrt"},
    {"tabProject", "adeTime", "timrst"},
    {"tabProject", "rgCoord", "cylind"},
    {"tabProject", "rgMassFrac", "scalmf"},
    {"tabProject", "cbTiltCoord", "tilt"},
    {"tabProject", "adeThetxz", "thetxz"},
    {"tabProject", "adeThetyz", "thetyz"},
    {"tabProject", "adeThetzz", "thetzz"},
    {"tabProject", "rgAngleChoice", "dependent"},

    {"tabGeology", "btnAddLayer", "add"},
    {"tabGeology", "btnInsertLayer", "insert"},
    {"tabGeology", "btnDeleteLayer", "delete"},
    {"tabGeology", "edNumLayers", "numelem"},

    {"tabBound", "cbHeat", "heat"},
    {"tabBound", "cbSolute", "solute"},
    {"tabBound", "cbFreeSurf", "free"},
    {"tabBound", "cbSpecPres", "specpres"},
    {"tabBound", "cbSpecTemp", "spectemp"},
    {"tabBound", "cbSpecMass", "specmass"},
    {"tabBound", "cbSpecFlow", "specfluid"},
    {"tabBound", "cbSpecHeat", "specheat"},
    {"tabBound", "cbSpecSolute", "specsolute"},
    {"tabBound", "cbLeakage", "leakage"},
    {"tabBound", "cbRiver", "river"},
    {"tabBound", "cbET", "evapotranspiration"},
    {"tabBound", "cbAqInfl", "influence"},
    {"tabBound", "cbHeatCond", "conduction"},
    {"tabBound", "cbWells", "wells"},
    {"tabBound", "cbWellRiser", "wellriser"},
    {"tabBound", "cbSpecPresInterp", "interpspecpres"},
    {"tabBound", "cbSpecTempInterp", "interpspectemp"},
    {"tabBound", "cbSpecMassInterp", "interpspecmass"},
    {"tabBound", "cbSpecFlowInterp", "interpspecflux"},

    {"tabInterpolation", "cbInterpSpecPres", "specified"},
    {"tabInterpolation", "cbInterpTempSpecPres", "temp"},
    {"tabInterpolation", "cbInterpMassSpecPress", "mass"},
    {"tabInterpolation", "cbInterpScMassFracSpecPres", "scaled"},
    {"tabInterpolation", "cbFluidFluxInterp", "fluxfluid"},
    {"tabInterpolation", "cbFluxDensityInterp", "fluxdensity"},
    {"tabInterpolation", "cbFluxTempInterp", "fluxtemperature"},
    {"tabInterpolation", "cbFluxMassFracInterp", "fluxmass"},
    {"tabInterpolation", "cbFluxScMassFracInterp", "fluxscmass"},

    {"tabFluidProp", "adeCompress", "bp"},
    {"tabFluidProp", "adeRefPres", "p0"},
    {"tabFluidProp", "adeRefTemp", "t0"},
    {"tabFluidProp", "adeRefMassFrac", "w0"},
    {"tabFluidProp", "adeFluidDensity", "denf0"},
    {"tabFluidProp", "adeMaxMassFrac", "w1"},
    {"tabFluidProp", "adeFluidDenseMax", "denf1"},
    {"tabFluidProp", "adeVisMultFact", "visfac"},
    {"tabFluidProp", "adeViscosity", "visfac"},
    {"tabFluidProp", "rgViscMeth", "visfac"},

    {"tabRefTherm", "adeAtmPres", "paatm"},
    {"tabRefTherm", "adeRefPresEnth", "p0h"},
    {"tabRefTherm", "adeRefTempEnth", "t0h"},
    {"tabRefTherm", "adeFluidHeatCap", "cpf"},
    {"tabRefTherm", "adeFluidThermCond", "kthf"},
    {"tabRefTherm", "adeFluidCoefExp", "bt"},
    {"tabRefTherm", "adeEffMolDiff", "dm"},
    {"tabRefTherm", "adeSolDecConst", "declam"},

    {"tabWellRiser", "adeMaxIterWell", "mxitqw"},
    {"tabWellRiser", "adeTolWell", "toldpw"},
    {"tabWellRiser", "adeTolFracPresWell", "tolfpw"},
    {"tabWellRiser", "adeTolFracFlowWell", "tolfqw"},
    {"tabWellRiser", "adeDampWell", "damwrc"},
    {"tabWellRiser", "adeMinStepWell", "dzmin"},
    {"tabWellRiser", "adeFracTolIntWell", "epswr"},

    {"tabAqInfl", "rgAqInflChoice", "iaif"},
    {"tabAqInfl", "adeBulkCompOut", "aboar"},
    {"tabAqInfl", "adePorOut", "poroar"},
    {"tabAqInfl", "adeVolOut", "voar"},
    {"tabAqInfl", "adePermOut", "koar"},
    {"tabAqInfl", "adeViscOut", "visoar"},
    {"tabAqInfl", "adeThickOut", "boar"},
    {"tabAqInfl", "adeRadius", "rioar"},
    {"tabAqInfl", "adeAngInflOut", "angoar"},
    {"tabAqInfl", "comboAquiferInflZoneW", "uvaifc"},

    {"tabHeat", "edHeatCondBoundNodeN", "nhcn"},
    {"tabHeat", "sgHeatCondBoundNodeSpacing", "zhcbc"},
    {"tabHeat", "edInitialHeatCondBoundNodeN", "nztphc"},
    {"tabHeat", "sgHeatCondBoundInitialCond", "zthc"},

    {"tabInitCond", "cbSpecInitPres", "ichydp"},
    {"tabInitCond", "cbInitWatTable", "ichwt"},
    {"tabInitCond", "adeElevInitPres", "zpinit"},
    {"tabInitCond", "adeInitPres", "pinit"},
    {"tabInitCond", "cbInitPresInterp", "interpinit"},
    {"tabInitCond", "cbWatTableInitialInterp", "interpinitwt"},

    {"tabSolver", "adeSpatDiscFac", "fdsmth"},
    {"tabSolver", "adeTempDiscFact", "fdtmth"},
    {"tabSolver", "adeTolFracDens", "tolden"},
    {"tabSolver", "adeMaxIter", "maxitn"},
    {"tabSolver", "rgSolutionMethod", "slmeth"},
    {"tabSolver", "adeNumTime", "ntsopt"},
    {"tabSolver", "adeTolerance", "epsslv"},
    {"tabSolver", "adeTolerance2", "epsomg"},
    {"tabSolver", "adeMaxIt1", "maxit1"},
    {"tabSolver", "adeMaxIt2", "maxit2"},
    {"tabSolver", "comboRenumDir", "idir"},
    {"tabSolver", "adeNumSteps", "nsdr"},
    {"tabSolver", "comboIORDER", "iorder"},

    {"tabOutput", "cbPriPorous", "prtpmp"},
    {"tabOutput", "cbPrFluidProp", "prtfp"},
    {"tabOutput", "cbPrInit", "prtic"},
    {"tabOutput", "cbPrStat", "prtbc"},
    {"tabOutput", "cbPrSolMeth", "prtslm"},
    {"tabOutput", "cbPrStatWell", "prtwel"},
    {"tabOutput", "cbPrPorZone", "pltzon"},
    {"tabOutput", "cbPrPostProc", "plttem"},
    {"tabOutput", "comboPrOrientation", "openpr"},
    {"tabOutput", "cbPrDensVisc", "prtdv"},
    {"tabOutput", "comboPrPres", "iprptc1"},
    {"tabOutput", "comboPrTemp", "iprptc2"},
    {"tabOutput", "comboPrMassFr", "iprptc3"},
    {"tabOutput", "edPath", "path"},
    {"tabOutput", "btnBrowseVORAX", "path"},
    {"tabOutput", "edInput", "input"},
    {"tabOutput", "edExtension", "extension"},

    {"tabTime", "edMaxTimes", "maximum"},
    {"tabTime", "btnAddTime", "add"},
    {"tabTime", "btnDelTime", "delete"},
    {"tabTime", "btnInsertTime", "insert"},

    {"tabTALVEN", "cbUseTALVEN", "talven"},
    {"tabTALVEN", "cbTALVENUseSpecState", "value"},
    {"tabTALVEN", "cbTALVENUseSpecFlux", "flux"},
    {"tabTALVEN", "cbTALVENUseLeakage", "leakage"},
    {"tabTALVEN", "cbTALVENUseAqInfl", "aquifer"},
    {"tabTALVEN", "cbTALVENUseHeatCond", "heat"},
    {"tabTALVEN", "cbTALVENUseET", "evapotranspiration"},
    {"tabTALVEN", "edTALVENPath", "path"},
    {"tabTALVEN", "btnBrowseTALVEN", "path"},
    {"tabTALVEN", "adeTALVENTitle1", "title"},
    {"tabTALVEN", "adeTALVENTitle2", "title"},
};

// A button's topic holds the page and, where there is one, the anchor after "#". It must not be
// joined with the page of the current tab.
struct ButtonTopic {
  std::string_view control;
  std::string_view topic;
};

// The first three lead to anchors on project.htm, the page that also serves tabProject. The load
// and save buttons share default.htm, which is not the page of a tab in kPages.
constexpr ButtonTopic kButtons[] = {
    {"BitBtnOK", "project.htm#ok"},
    {"BitBtnCancel", "project.htm#cancel"},
    {"bitbtnHelp", "project.htm#help"},
    {"btnLoad", "default.htm"},
    {"btnSaveDefault", "default.htm"},
};

}  // namespace

// The span views a constant array that lasts as long as the program, so callers may keep it. It
// includes the row with the empty page, which a caller going through the pages has to expect.
std::span<const HelpPageSpec> VORAXHelpPages() { return kPages; }
// Rows come in table order, grouped by tab, and the span stays valid like that of the pages.
std::span<const HelpAnchorSpec> VORAXHelpAnchors() { return kAnchors; }

std::optional<std::string_view> HelpPageOfTab(std::string_view tab) {
  // The test for an empty page is part of the match, so tabWells runs through to nullopt just as
  // an unknown name does. "tabHeat" gives "heatcondtab.htm". The result views a string literal and
  // stays valid after the call.
  for (const HelpPageSpec& page : kPages)
    if (page.tab == tab && !page.page.empty()) return page.page;
  return std::nullopt;
}

std::optional<std::string_view> HelpAnchorOf(std::string_view tab, std::string_view control) {
  // Both names must match exactly, including case. edHeatCondBoundNodeN gives "nhcn" under tabHeat
  // but nullopt under tabTime. If a pair were entered twice, the first row would win.
  for (const HelpAnchorSpec& anchor : kAnchors)
    if (anchor.tab == tab && anchor.control == control) return anchor.anchor;
  return std::nullopt;
}

std::optional<std::string_view> HelpTopicOfButton(std::string_view control) {
  // The comparison is case-sensitive and the names in kButtons are not written alike: "bitbtnHelp"
  // starts in lower case, "BitBtnOK" does not. A control found here needs no tab, so nullopt tells
  // the caller that it is not one of these buttons.
  for (const ButtonTopic& button : kButtons)
    if (button.control == control) return button.topic;
  return std::nullopt;
}

}  // namespace vorax_gui
