/*
 * Checks which help topic the project dialog asks for, from the popup menu of a control and from
 * the help button. Each case activates a tab, triggers help as a user would and reads the topic,
 * and any error message, back from the scripted driver's log. A topic is a page, with an anchor
 * after # where the control has one. The last test holds the help tables against the real form, so
 * that a renamed tab or moved control is noticed.
 */
#include "plugin/dialog/VORAXHelp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

class ContextHelp : public ::testing::Test {
 protected:
  ContextHelp() {
    form_->Show();
    // Whatever showing the form has logged must not count as part of the first case.
    desk_.driver.ClearLog();
  }

  void Activate(std::string_view tab) {
    C<TPageControl>("PageControl1").SetActivePage(&C<TTabSheet>(tab));
  }
  // What the help function received and the messages shown, in order.
  std::vector<std::string> Shown() {
    std::vector<std::string> shown = desk_.driver.Log({"note help ", "message "});
    // Reading empties the log, so the next call returns only what happened since this one.
    desk_.driver.ClearLog();
    return shown;
  }
  template <class T>
  T& C(std::string_view name) {
    return form_->Control<T>(name);
  }

  TestDesk desk_;
  // Declared after desk_, so the form is created later and destroyed earlier than the desk it runs
  // on.
  Owned<TVORAXForm> form_ = CreateOwned<TVORAXForm>();
};

struct PopupCase {
  const char* tab;
  const char* control;
  const char* topic;
};

TEST_F(ContextHelp, ThePopupMenuShowsThePageOfTheTabAtTheControlsAnchor) {
  // The table mixes controls with an anchor, controls without one such as lblCompress, which get
  // the bare page, and buttons such as BitBtnOK and btnLoad, whose page is not that of the active
  // tab.
  const PopupCase cases[] = {
      {"tabFluidProp", "adeCompress", "fluidprop.htm#bp"},
      {"tabFluidProp", "lblCompress", "fluidprop.htm"},
      {"tabFluidProp", "rgViscMeth", "fluidprop.htm#visfac"},
      {"tabFluidProp", "adeVisMultFact", "fluidprop.htm#visfac"},
      {"tabSolver", "BitBtnOK", "project.htm#ok"},
      {"tabSolver", "BitBtnCancel", "project.htm#cancel"},
      {"tabAbout", "bitbtnHelp", "project.htm#help"},
      {"tabTime", "btnLoad", "default.htm"},
      {"tabProject", "btnSaveDefault", "default.htm"},
      {"tabOutput", "btnBrowseVORAX", "outputtab.htm#path"},
      {"tabTALVEN", "btnBrowseTALVEN", "talventab.htm#path"},
      {"tabProject", "edTitleLine2", "project.htm#title"},
      {"tabTime", "sgSolver", "timetab.htm"},
      {"tabBound", "gbBoundaryConditions", "processes.htm"},
      {"tabBound", "cbSpecFlow", "processes.htm#specfluid"},
  };
  for (const PopupCase& c : cases) {
    SCOPED_TRACE(std::string(c.tab) + " " + c.control);
    Activate(c.tab);
    user::ContextPopup(C<TControl>(c.control));
    user::ClickMenuItem(C<TMenuItem>("Help1"));
    EXPECT_EQ(Shown(), std::vector<std::string>{std::string("note help ") + c.topic});
  }
}

TEST_F(ContextHelp, TheHelpButtonShowsThePageOfTheActiveTab) {
  // For tabWells the button falls back to project.htm and then reports an error, so two entries
  // are expected in this order.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"tabTime", {"note help timetab.htm"}},
      {"tabProblem", {"note help problem.htm"}},
      {"tabHeat", {"note help heatcondtab.htm"}},
      {"tabWells", {"note help project.htm", "message message: Error displaying help"}},
  };
  for (const auto& [tab, shown] : cases) {
    SCOPED_TRACE(tab);
    Activate(tab);
    user::Click(C<TButton>("bitbtnHelp"));
    EXPECT_EQ(Shown(), shown);
  }
}

TEST_F(ContextHelp, TopicsGoToTheHelpFunctionTheProjectSets) {
  std::vector<std::string> topics;
  form_->ShowHelpPage = [&](const std::string& topic) { topics.push_back(topic); };
  Activate("tabRefTherm");
  user::Click(C<TButton>("bitbtnHelp"));
  EXPECT_EQ(topics, std::vector<std::string>{"refcond.htm"});
  // With the function replaced, nothing may reach the platform's own help as well.
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ContextHelp, EveryTabHasARowAndEveryAnchorsControlSitsOnItsTab) {
  auto& pages = C<TPageControl>("PageControl1");
  // Fatal on a mismatch, because the loop below indexes the help rows by page number; the rows
  // must also stand in page order.
  ASSERT_EQ(VORAXHelpPages().size(), static_cast<size_t>(pages.PageCount()));
  for (int i = 0; i < pages.PageCount(); ++i) EXPECT_EQ(VORAXHelpPages()[i].tab, pages.Pages(i)->Name());
  for (const HelpAnchorSpec& anchor : VORAXHelpAnchors()) {
    SCOPED_TRACE(std::string(anchor.control));
    const auto* control = form_->Find<TControl>(anchor.control);
    ASSERT_NE(control, nullptr);
    // Climbs the parents to the nearest tab sheet. A control outside the tabs ends at null and
    // fails the check after the loop.
    const TControl* up = control;
    while (up && !dynamic_cast<const TTabSheet*>(up)) up = up->Parent();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->Name(), anchor.tab);
  }
}

}  // namespace
}  // namespace vorax_gui
