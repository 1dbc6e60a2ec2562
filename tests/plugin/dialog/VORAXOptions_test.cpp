// The option handlers of the project dialog, driven as a user drives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

// Compared with the message character by character, so a change of wording in the dialog has to be
// made here too.
constexpr std::string_view kQuestion =
    "Free Surface Boundary Conditions are not allowed with tilted coordinate systems. Are you sure you want "
    "to use a tilted coordinate system?";

// Clicks, types and chooses in the dialog and then reads which controls are enabled, checked or
// visible. SetChecked is used where a box is disabled and a click could not reach it, as when a
// stored text is loaded.
class OptionsTest : public ::testing::Test {
 protected:
  TestDesk desk_;
  Owned<TVORAXForm> form_ = CreateOwned<TVORAXForm>();

  template <class T>
  T& C(std::string_view name) {
    return form_->Control<T>(name);
  }
  TCheckBox& Box(std::string_view name) { return C<TCheckBox>(name); }
  void Click(std::string_view name) {
    // The control's tab is brought to the front first; a control that sits on no tab is clicked
    // directly.
    if (auto* tab = TabOf(C<TControl>(name))) C<TPageControl>("PageControl1").SetActivePage(tab);
    user::Click(C<TControl>(name));
  }
  void Choose(std::string_view group, int index) { user::ChooseItem(C<TRadioGroup>(group), index); }
  bool Enabled(std::string_view name) { return C<TControl>(name).Enabled(); }
  // Types Text over the field and leaves it, as a user does.
  void Enter(std::string_view name, std::string_view text) {
    auto& entry = C<TArgusDataEntry>(name);
    if (auto* tab = TabOf(entry)) C<TPageControl>("PageControl1").SetActivePage(tab);
    user::Focus(entry);
    // With the old text selected, typing replaces it instead of adding to it.
    entry.SelectAll();
    user::TypeText(entry, text);
    // Leaving the field is part of the entry, so that its exit handling has run before a test
    // reads any result.
    user::LeaveFocus(*form_);
  }
  std::string Text(std::string_view name) { return C<TArgusDataEntry>(name).Text(); }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : desk_.driver.Messages()) texts.push_back(m.text);
    return texts;
  }
  static TTabSheet* TabOf(TControl& control) {
    // The search starts at the control itself and goes outward, so the innermost tab sheet wins;
    // null means the control lies outside the tabs.
    for (TControl* up = &control; up; up = up->Parent())
      if (auto* sheet = dynamic_cast<TTabSheet*>(up)) return sheet;
    return nullptr;
  }
};

TEST_F(OptionsTest, SoluteOffClearsItsBoundariesAndDisablesItsFields) {
  Click("cbSolute");
  EXPECT_TRUE(Enabled("adeEffMolDiff"));
  EXPECT_TRUE(Enabled("adeMaxMassFrac"));
  Click("cbSpecMass");
  Click("cbSpecSolute");
  // Without this the unchecked box further down would prove nothing, as it might not have been
  // checked at all.
  ASSERT_TRUE(Box("cbSpecMass").Checked());
  EXPECT_TRUE(Enabled("cbSpecMassInterp"));
  Click("cbSolute");
  EXPECT_FALSE(Box("cbSpecMass").Checked());
  EXPECT_FALSE(Box("cbSpecSolute").Checked());
  // The list mixes boxes, entry fields and a label, and includes cbSpecMassInterp, which had been
  // enabled only through cbSpecMass.
  for (const char* off : {"cbSpecMass", "cbSpecSolute", "cbSpecMassInterp", "adeEffMolDiff", "adeSolDecConst",
                          "lblEffMolDiff", "adeMaxMassFrac", "adeFluidDenseMax"})
    EXPECT_FALSE(Enabled(off)) << off;
}

TEST_F(OptionsTest, FreeSurfaceAndHeatExcludeEachOther) {
  // As a stored text sets them: the tilt first, which disables the free surface.
  Box("cbTiltCoord").SetChecked(true);
  // Both preconditions matter: the angles must be on to show later that they went off, and the
  // free surface must be disabled to show that setting it from code still takes effect.
  ASSERT_TRUE(Enabled("adeThetxz"));
  ASSERT_FALSE(Enabled("cbFreeSurf"));
  Box("cbFreeSurf").SetChecked(true);
  EXPECT_FALSE(Enabled("cbHeat"));
  EXPECT_FALSE(Enabled("cbTiltCoord"));
  EXPECT_FALSE(Box("cbTiltCoord").Checked());
  // The tilt's own handler ran: its angles are off again.
  EXPECT_FALSE(Enabled("adeThetxz"));
  EXPECT_FALSE(Enabled("rgAngleChoice"));
  // The free surface box itself stayed usable, so a plain click releases heat again; heat then
  // locks the free surface in turn.
  Click("cbFreeSurf");
  EXPECT_TRUE(Enabled("cbHeat"));
  Click("cbHeat");
  EXPECT_FALSE(Enabled("cbFreeSurf"));
  for (const char* on : {"cbSpecTemp", "cbSpecHeat", "cbHeatCond", "adeFluidHeatCap", "lblFluidThermCond"})
    EXPECT_TRUE(Enabled(on)) << on;
}

TEST_F(OptionsTest, HeatOffClearsTheHeatBoundariesThroughTheirBoxes) {
  Click("cbHeat");
  Click("cbHeatCond");
  EXPECT_TRUE(C<TTabSheet>("tabHeat").TabVisible());
  Click("cbSpecTemp");
  // A single click on the parent option has to undo three things: the heat conduction box, the
  // temperature boundary and the visible tab.
  Click("cbHeat");
  EXPECT_FALSE(Box("cbHeatCond").Checked());
  EXPECT_FALSE(Box("cbSpecTemp").Checked());
  EXPECT_FALSE(C<TTabSheet>("tabHeat").TabVisible());
  EXPECT_TRUE(Enabled("cbFreeSurf"));
}

TEST_F(OptionsTest, TiltAnglesFollowTheDependentChoice) {
  Box("cbTiltCoord").SetChecked(true);
  EXPECT_TRUE(Enabled("adeThetxz"));
  EXPECT_TRUE(Enabled("lblThetyz"));
  // At creation the third angle is the dependent one, so it is computed and cannot be typed.
  EXPECT_FALSE(Enabled("adeThetzz"));
  // Index 0 makes the first angle dependent: its field and label go off and the third opens.
  Choose("rgAngleChoice", 0);
  EXPECT_FALSE(Enabled("adeThetxz"));
  EXPECT_FALSE(Enabled("lblThetxz"));
  EXPECT_TRUE(Enabled("adeThetzz"));
  // Leakage and river are no boundaries of a tilted system.
  EXPECT_FALSE(Enabled("cbLeakage"));
  EXPECT_FALSE(Enabled("cbRiver"));
  Box("cbTiltCoord").SetChecked(false);
  EXPECT_TRUE(Enabled("cbLeakage"));
  // The exclusion works from the other side too: with leakage on, the tilt can no longer be
  // chosen.
  Click("cbLeakage");
  EXPECT_FALSE(Enabled("cbTiltCoord"));
}

TEST_F(OptionsTest, TheFreeSurfaceQuestionDecidesWhichOptionStays) {
  struct Case {
    TModalResult answer;
    bool free_surface, tilt;
  };
  // No keeps the free surface and drops the tilt; Yes does the reverse. Angles and heat must agree
  // with whichever option stays.
  for (const Case& c : {Case{mrNo, true, false}, Case{mrYes, false, true}}) {
    SCOPED_TRACE(c.answer == mrYes ? "Yes" : "No");
    // Each answer gets a form of its own, so the outcome of the first cannot colour the second.
    Owned<TVORAXForm> form = CreateOwned<TVORAXForm>();
    form->Control<TCheckBox>("cbFreeSurf").SetChecked(true);
    // Queued ahead of time, since the question appears while the box below is being set.
    desk_.driver.AnswerMessage(c.answer);
    // As a stored text sets it: the box is disabled under a free surface.
    form->Control<TCheckBox>("cbTiltCoord").SetChecked(true);
    ASSERT_FALSE(desk_.driver.Messages().empty());
    EXPECT_EQ(desk_.driver.Messages().back().text, kQuestion);
    EXPECT_EQ(desk_.driver.Messages().back().buttons, mbYesNo);
    EXPECT_EQ(form->Control<TCheckBox>("cbFreeSurf").Checked(), c.free_surface);
    EXPECT_EQ(form->Control<TCheckBox>("cbTiltCoord").Checked(), c.tilt);
    EXPECT_EQ(form->Control<TControl>("adeThetxz").Enabled(), c.tilt);
    EXPECT_EQ(form->Control<TControl>("cbHeat").Enabled(), !c.free_surface);
  }
}

TEST_F(OptionsTest, TheDependentAngleFollowsTheOtherTwo) {
  struct Case {
    int dependent;
    std::string_view field;
    std::string_view text;
    std::vector<std::pair<std::string_view, std::string_view>> before, after;
  };
  // The squared cosines of the three angles add up to 1. For 80 and 90 that leaves 0.97, hence 10;
  // for 60 and 60 it leaves 0.5, hence 45. With 30 typed beside 50 the sum is already 0.75 + 0.41,
  // above 1, so the typed angle stands, the other free one moves to 60 and the dependent one
  // becomes 90. In the last row 0 beside 0 likewise pushes both others to 90.
  const Case cases[] = {
      {2, "adeThetxz", "80", {{"adeThetyz", "90"}}, {{"adeThetzz", "10"}, {"adeThetyz", "90"}}},
      {2, "adeThetxz", "30", {{"adeThetyz", "50"}}, {{"adeThetyz", "60"}, {"adeThetzz", "90"}}},
      {2, "adeThetyz", "60", {{"adeThetxz", "60"}}, {{"adeThetzz", "45"}}},
      {0, "adeThetyz", "0", {{"adeThetzz", "0"}}, {{"adeThetzz", "90"}, {"adeThetxz", "90"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + std::string(c.text));
    form_ = CreateOwned<TVORAXForm>();
    Box("cbTiltCoord").SetChecked(true);
    // 2 makes adeThetzz the dependent angle and 0 makes adeThetxz so. It is set before the
    // starting angles, which go into the free fields.
    C<TRadioGroup>("rgAngleChoice").SetItemIndex(c.dependent);
    for (const auto& [name, text] : c.before) C<TArgusDataEntry>(name).SetText(std::string(text));
    Enter(c.field, c.text);
    for (const auto& [name, text] : c.after) EXPECT_EQ(Text(name), text) << name;
  }
}

TEST_F(OptionsTest, ViscosityMethodAndSolverChoiceEnableTheirFields) {
  Choose("rgViscMeth", 1);
  // The two viscosity fields take turns: choosing one method opens the first and closes the
  // multiplier with its label.
  EXPECT_TRUE(Enabled("adeViscosity"));
  EXPECT_FALSE(Enabled("adeVisMultFact"));
  EXPECT_FALSE(Enabled("lblVisMultFact"));

  struct Case {
    int method;
    std::vector<std::string_view> on;
    std::string_view caption;
  };
  // Every name here is tested for every method, so a field that wrongly stays enabled is caught as
  // well as one that stays off.
  const std::vector<std::string_view> all = {"adeNumTime", "lblNumTime", "adeTolerance2", "adeMaxIt1",
                                             "adeTolerance", "lblTolerance", "adeMaxIt2", "comboRenumDir",
                                             "lblIORDER", "comboIORDER", "adeNumSteps", "lblNumSteps"};
  // The order matters: method 2 must switch off adeNumTime, adeTolerance2 and adeMaxIt1, which
  // method 1 left on, and method 0 at the end must switch off the rest and shorten the caption.
  const Case cases[] = {
      {1,
       {"adeNumTime", "lblNumTime", "adeTolerance2", "adeMaxIt1", "adeTolerance", "lblTolerance", "adeMaxIt2"},
       "Tolerance: maximum fraction change in any of the dependent-variable values (EPSSLV)."},
      {2,
       {"adeTolerance", "lblTolerance", "adeMaxIt2", "comboRenumDir", "lblIORDER", "comboIORDER", "adeNumSteps",
        "lblNumSteps"},
       "Tolerance: maximum Euclidean norm of changes in the vector of dependent-variable values (EPSSLV)."},
      {0, {}, "Tolerance"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    Choose("rgSolutionMethod", c.method);
    for (std::string_view name : all)
      EXPECT_EQ(Enabled(name), std::find(c.on.begin(), c.on.end(), name) != c.on.end()) << name;
    EXPECT_EQ(C<TLabel>("lblTolerance").Caption(), c.caption);
  }
}

TEST_F(OptionsTest, TalvenEnablesTheTypesOfTheBoundariesThatAreOn) {
  // Specified pressure and leakage are the only boundaries turned on, so just their two types may
  // open; the titles depend on TALVEN alone.
  Click("cbSpecPres");
  Click("cbLeakage");
  Click("cbUseTALVEN");
  for (const char* box : {"cbTALVENUseSpecState", "cbTALVENUseLeakage", "adeTALVENTitle1", "lblTALVENTitle2"})
    EXPECT_TRUE(Enabled(box)) << box;
  for (const char* box : {"cbTALVENUseSpecFlux", "cbTALVENUseAqInfl", "cbTALVENUseHeatCond", "cbTALVENUseET"})
    EXPECT_FALSE(Enabled(box)) << box;
  // Checked first, so that turning leakage off has a mark to clear and not merely a box to
  // disable.
  Click("cbTALVENUseLeakage");
  // Leakage off: its type goes with it.
  Click("cbLeakage");
  EXPECT_FALSE(Box("cbTALVENUseLeakage").Checked());
  EXPECT_FALSE(Enabled("cbTALVENUseLeakage"));
}

TEST_F(OptionsTest, BoundariesShowTheirTabs) {
  Click("cbAqInfl");
  EXPECT_TRUE(C<TTabSheet>("tabAqInfl").TabVisible());
  EXPECT_TRUE(Enabled("cbAqInflInterp"));
  // The choice swaps the two fields: index 1 opens the permeability entry and closes the volume
  // one.
  Choose("rgAqInflChoice", 1);
  EXPECT_TRUE(Enabled("adePermOut"));
  EXPECT_FALSE(Enabled("adeVolOut"));
  Click("cbWells");
  EXPECT_TRUE(Enabled("cbWellRiser"));
  // Cartesian wells are a layer of their own, not the tab.
  EXPECT_FALSE(C<TTabSheet>("tabWells").TabVisible());
  Click("cbWellRiser");
  EXPECT_TRUE(C<TTabSheet>("tabWellRiser").TabVisible());
  EXPECT_TRUE(Enabled("adeTolWell"));
  EXPECT_TRUE(Enabled("lblMinStepWell"));
  // Turning wells off reaches two levels down: the riser box is cleared and the riser's tab
  // disappears with it.
  Click("cbWells");
  EXPECT_FALSE(Box("cbWellRiser").Checked());
  EXPECT_FALSE(C<TTabSheet>("tabWellRiser").TabVisible());
  Click("cbRestart");
  EXPECT_TRUE(Enabled("adeTime"));
  Choose("rgMassFrac", 0);
  // Row 0 is the heading row, so the choice shows up as the title of column 5 in the well table.
  EXPECT_EQ(C<TStringGrid>("sgWellTime").Cells(5, 0), "Mass Fraction");
}

TEST_F(OptionsTest, InterpolationGroupsClearTheirBoxes) {
  Click("cbSpecPres");
  Click("cbSpecPresInterp");
  EXPECT_TRUE(Enabled("gbInterpSpecPres"));
  EXPECT_TRUE(Enabled("cbInterpSpecPres"));
  // Opening the group does not open everything in it; the temperature box stays off in this setup.
  EXPECT_FALSE(Enabled("cbInterpTempSpecPres"));
  Click("cbInterpSpecPres");
  // One click on the boundary clears the interpolation box, the box inside its group and the group
  // itself.
  Click("cbSpecPres");
  EXPECT_FALSE(Box("cbSpecPresInterp").Checked());
  EXPECT_FALSE(Box("cbInterpSpecPres").Checked());
  EXPECT_FALSE(Enabled("gbInterpSpecPres"));
}

}  // namespace
}  // namespace vorax_gui
