// The export templates filled from the dialog: which occurrences each kind of
// control fills, the values it fills, the progress form and the host's events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plugin/anecb/ane_host.h"
#include "plugin/dialog/ProgressUnit.h"
#include "plugin/dialog/VORAXUnit.h"
#include "plugin/platform/string_list.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

// Holds a form with its default values and a progress form, and runs template lines through the
// form's FillTemplate. Each test gets fresh forms, so values set in one do not reach another.
class FillTemplateTest : public ::testing::Test {
 protected:
  TestDesk desk_;
  Owned<TVORAXForm> form_ = CreateOwned<TVORAXForm>();
  // Made without an owner component, so this holder is what frees it.
  Owned<TProgressForm> progress_{Create<TProgressForm>(nullptr)};

  template <class T>
  T& C(std::string_view name) {
    return form_->Control<T>(name);
  }
  std::vector<std::string> Fill(const std::vector<std::string>& lines, std::string* text = nullptr) {
    TStringList list;
    for (const std::string& line : lines) list.Add(line);
    // The list is filled in place and the whole text is returned as well; the check below holds
    // the two to the same content. Callers get the changed lines back, while their own vector
    // stays as it was.
    const std::string filled = form_->FillTemplate(list, *progress_);
    if (text) *text = filled;
    EXPECT_EQ(filled, list.Text());
    return list.Lines();
  }
};

struct FillCase {
  const char* what;
  std::vector<std::string> lines;
  std::vector<std::string> filled;
};

TEST_F(FillTemplateTest, EachKindFillsItsTokens) {
  C<TRadioGroup>("rgUnits").SetItemIndex(1);  // converts the entries: theirs come after
  C<TCheckBox>("cbHeat").SetChecked(true);
  C<TArgusDataEntry>("adeCompress").SetText("4.4e-10");
  // With nothing selected the list fills in its index, -1, and not an empty text.
  C<TComboBox>("comboPrPres").SetItemIndex(-1);
  // A whole real gains a point, so 5 becomes "5.", while 1e-7 already has an exponent and stays as
  // typed.
  C<TArgusDataEntry>("adeRefTemp").SetText("5");
  C<TArgusDataEntry>("adeRefPres").SetText("1e-7");
  const std::vector<std::string> ten(10, "x @edTitleLine1@");
  const std::vector<std::string> ten_filled(10, "x Title Line 1");
  // The kinds differ in how far they go. An edit replaces its first token in each line, so ten
  // lines are all filled but a second token in the same line stays. An entry field stops after the
  // first line that holds its token. Names are matched with their case, and grids, labels and the
  // version edit leave their tokens standing.
  const FillCase cases[] = {
      {"an edit twice in a line", {"@edTitleLine1@ and @edTitleLine1@"}, {"Title Line 1 and @edTitleLine1@"}},
      {"an edit in ten lines", ten, ten_filled},
      {"an entry in two lines", {"A @adeCompress@", "B @adeCompress@"}, {"A 4.4e-10", "B @adeCompress@"}},
      {"a whole real", {"@adeRefTemp@"}, {"5."}},
      {"a real with an exponent", {"@adeRefPres@"}, {"1e-7"}},
      {"check boxes", {"@cbHeat@ @cbSolute@"}, {"1 0"}},
      {"a radio group", {"EEUNIT=@rgUnits@"}, {"EEUNIT=1"}},
      {"lists", {"@comboPrPres@ @comboIORDER@"}, {"-1 1"}},
      {"what fills nothing",
       {"@EdVersion@ @sgSolver@ @lblVersion@ @EDTITLELINE1@ @memoUnreadData@ @nothing@"},
       {"@EdVersion@ @sgSolver@ @lblVersion@ @EDTITLELINE1@ @memoUnreadData@ @nothing@"}},
      {"no tokens", {"Define Variable: A [Real]", "", "\tEnd file"}, {"Define Variable: A [Real]", "", "\tEnd file"}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Fill(c.lines), c.filled);
  }
}

TEST_F(FillTemplateTest, ARealUnderACommaFillsWithAPoint) {
  desk_.platform.settings().SetDecimalSeparator(',');
  // The text is typed with the user's mark, but the template must get a point whatever that mark
  // is.
  C<TArgusDataEntry>("adeRefTemp").SetText("2,5");
  EXPECT_EQ(Fill({"@adeRefTemp@"}), std::vector<std::string>{"2.5"});
}

TEST_F(FillTemplateTest, AValueHoldingALaterTokenIsFilledAgain) {
  // The controls are gone through once, in order. The first title puts in the token of the second,
  // whose turn is still to come, so that token is filled too. The other way round, the first title
  // has had its turn and its token is left.
  C<TEdit>("edTitleLine1").SetText("see @edTitleLine2@");
  EXPECT_EQ(Fill({"@edTitleLine1@"}), std::vector<std::string>{"see Title Line 2"});
  // An earlier control's token in a value stays.
  C<TEdit>("edTitleLine2").SetText("@edTitleLine1@");
  EXPECT_EQ(Fill({"@edTitleLine2@"}), std::vector<std::string>{"@edTitleLine1@"});
}

TEST_F(FillTemplateTest, TheTextEndsEveryLineWithCrLf) {
  std::string text;
  Fill({"a", "@edInput@", ""}, &text);
  // The last line gets its line end as well, so an empty third line leaves two line ends after the
  // filled word.
  EXPECT_EQ(text, "a\r\nUserspec\r\n\r\n");
}

TEST_F(FillTemplateTest, TheProgressFormShowsThePhaseAndIsHiddenAtTheEnd) {
  TProgressBar& bar = *progress_->ProgressBar1;
  // The leftover position shows that a new export starts the bar again and does not count on from
  // 40.
  bar.SetPosition(40);  // an earlier export's
  Fill({"@EdVersion@"});
  EXPECT_EQ(progress_->Caption(), "Processing export template: Phase 1");
  // The bar counts all components of the form, including those that fill nothing, and so ends
  // exactly at its maximum.
  EXPECT_EQ(bar.Max, form_->ComponentCount());
  EXPECT_EQ(bar.Position(), form_->ComponentCount());
  EXPECT_FALSE(progress_->Visible());
}

// These are globals because the host table takes a plain function pointer, and a lambda that
// captures anything cannot become one.
std::vector<ANE_HANDLE> g_events;
// Whether the progress form was visible at each of them.
const TProgressForm* g_progress = nullptr;
std::vector<bool> g_shown;

TEST_F(FillTemplateTest, EveryLineExaminedLetsTheHostProcessItsEvents) {
  ANE_HostTable host{};
  // The braces above clear every other entry, so the size and this one callback are all the host
  // offers.
  host.size = sizeof host;
  host.process_events = [](void*, ANE_HANDLE model) {
    g_events.push_back(model);
    g_shown.push_back(g_progress->Visible());
  };
  ANE_InstallHost(&host);
  // The handle is passed through to the callback, which is how the test knows that the events
  // belong to this model.
  form_->CurrentModelHandle = 7;
  g_progress = progress_.get();
  g_events.clear();
  Fill({"a", "b", "c"});
  EXPECT_EQ(std::count(g_shown.begin(), g_shown.end(), false), 0);
  int edits = 0, others = 0;
  for (int i = 0; i < form_->ComponentCount(); ++i) {
    const TComponent& c = *form_->Components(i);
    // Adds 1 for each edit except the version edit, which does not look for a token.
    if (dynamic_cast<const TEdit*>(&c)) edits += c.Name() != "EdVersion";
    else if (dynamic_cast<const TCustomComboBox*>(&c) || dynamic_cast<const TRadioGroup*>(&c) ||
             dynamic_cast<const TCheckBox*>(&c))
      ++others;
  }
  // No line holds a token: every control examines all three.
  EXPECT_EQ(g_events.size(), static_cast<size_t>(3 * (edits + others)));
  EXPECT_EQ(g_events.front(), 7);
  // A line that holds its token ends the search of an entry field.
  g_events.clear();
  Fill({"@EdVersion@"});
  const size_t one_line = g_events.size();
  g_events.clear();
  Fill({"@adeCompress@", "b"});
  // A single line gives one event per control that searches. Two lines would give twice that, but
  // the compress entry finds its token in the first line and skips the second. With 100 such
  // controls the counts would be 100 and 199.
  EXPECT_EQ(g_events.size(), 2 * one_line - 1);
  // The table is a local variable, so it is taken out before it goes out of scope.
  ANE_InstallHost(nullptr);
}

}  // namespace
}  // namespace vorax_gui
