/*
 * Drives the controls both by setter calls from code and by simulated user input, and checks their
 * text, their state and which events fire. Each test builds a TestDesk before its form, so the
 * form is destroyed while the desk's platform is still current. Handlers capture locals of the
 * test by reference to count or list events. Some tests also read the driver's log by prefix to
 * see the caret and repaint traces.
 */
#include "plugin/platform/stdctrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "plugin/platform/comctrls.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/forms.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

// The form is passed to the constructor as the owner, so the tests hold the returned pointer
// without deleting it. The name is what driver traces print, as in "caret ed 100".
template <class T>
T* Put(TForm& form, const char* name) {
  auto* control = new T(&form);
  control->SetName(name);
  control->SetParent(&form);
  return control;
}

// A control changed by code with value 1, then 1 again, then 2.
struct CodeChangeRow {
  const char* what;
  // Makes the control, hooks count to its event, returns the setter.
  std::function<std::function<void(int)>(TForm&, int& count)> make;
  // Whether a change made by code reaches the hooked event: true expects counts of 1, 1, 2 after
  // the three calls, false expects 0 throughout.
  bool fires;
};

TEST(EventsTest, ANewValueFiresOnceTheSameValueNeverAndCodeChangesOfListsStaySilent) {
  const CodeChangeRow rows[] = {
      {"edit text",
       [](TForm& form, int& count) -> std::function<void(int)> {
         auto* edit = Put<TEdit>(form, "ed");
         edit->OnChange = [&count](TObject*) { ++count; };
         return [edit](int v) { edit->SetText("v" + std::to_string(v)); };
       },
       true},
      {"memo text",
       [](TForm& form, int& count) -> std::function<void(int)> {
         auto* memo = Put<TMemo>(form, "memo");
         memo->OnChange = [&count](TObject*) { ++count; };
         // The value spans two lines, so the comparison with the old value is also tried on text
         // that holds a line break.
         return [memo](int v) { memo->SetText("line\r\nv" + std::to_string(v)); };
       },
       true},
      {"check box",
       [](TForm& form, int& count) -> std::function<void(int)> {
         auto* box = Put<TCheckBox>(form, "cb");
         box->OnClick = [&count](TObject*) { ++count; };
         // Maps the calls 1, 1, 2 to true, true, false, so the third call is a real change for a
         // control with two states.
         return [box](int v) { box->SetChecked(v == 1); };
       },
       true},
      {"radio group",
       [](TForm& form, int& count) -> std::function<void(int)> {
         auto* group = Put<TRadioGroup>(form, "rg");
         // Three items make both 1 and 2 valid indexes, so neither call is altered by the range
         // limit that the radio group test below covers.
         group->Items().SetText("a\nb\nc\n");
         group->OnClick = [&count](TObject*) { ++count; };
         return [group](int v) { group->SetItemIndex(v); };
       },
       true},
      {"combo box item",
       [](TForm& form, int& count) -> std::function<void(int)> {
         auto* combo = Put<TComboBox>(form, "combo");
         combo->Items().SetText("a\nb\nc\n");
         combo->OnChange = [&count](TObject*) { ++count; };
         // Both events add to one counter, so the expected zero holds only if neither of them
         // fires.
         combo->OnClick = [&count](TObject*) { ++count; };
         return [combo](int v) { combo->SetItemIndex(v); };
       },
       false},
      {"combo box text",
       [](TForm& form, int& count) -> std::function<void(int)> {
         auto* combo = Put<TComboBox>(form, "combo");
         combo->OnChange = [&count](TObject*) { ++count; };
         return [combo](int v) { combo->SetText("v" + std::to_string(v)); };
       },
       false},
      {"list box",
       [](TForm& form, int& count) -> std::function<void(int)> {
         auto* list = Put<TListBox>(form, "list");
         list->Items().SetText("a\nb\nc\n");
         list->OnClick = [&count](TObject*) { ++count; };
         return [list](int v) { list->SetItemIndex(v); };
       },
       false},
      {"check list mark",
       [](TForm& form, int& count) -> std::function<void(int)> {
         auto* list = Put<TCheckListBox>(form, "clb");
         list->Items().SetText("a\nb\nc\n");
         list->OnClickCheck = [&count](TObject*) { ++count; };
         // The third call marks item 2 and leaves item 1 marked; it is a new mark, not the removal
         // of the old one.
         return [list](int v) { list->SetChecked(v, true); };
       },
       false},
      {"page control page",
       [](TForm& form, int& count) -> std::function<void(int)> {
         auto* pages = Put<TPageControl>(form, "pages");
         // The first sheet becomes the active page, so the later move to index 1 is a real change.
         for (int i = 0; i < 3; ++i) (new TTabSheet(&form))->SetPageControl(pages);
         pages->OnChange = [&count](TObject*) { ++count; };
         // Counting OnChanging too shows that a page change made by code does not ask for
         // permission either.
         pages->OnChanging = [&count](TObject*, bool&) { ++count; };
         return [pages](int v) { pages->SetActivePageIndex(v); };
       },
       false},
  };
  for (const CodeChangeRow& row : rows) {
    TestDesk desk;
    auto form = CreateOwned<TForm>();
    int count = 0;
    // The setter keeps a pointer to a control of this form, and the handler a reference to count,
    // so both must live until the last call. A new desk and form for each row keep the rows apart.
    const std::function<void(int)> set = row.make(*form, count);
    set(1);
    EXPECT_EQ(count, row.fires ? 1 : 0) << row.what << ": new value";
    set(1);
    EXPECT_EQ(count, row.fires ? 1 : 0) << row.what << ": same value";
    set(2);
    EXPECT_EQ(count, row.fires ? 2 : 0) << row.what << ": another value";
  }
}

// The two handlers call each other through SetText. The chain ends only because setting the text a
// control already has fires nothing.
TEST(EventsTest, MirroringEditsTerminate) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* a = Put<TEdit>(*form, "a");
  auto* b = Put<TEdit>(*form, "b");
  int a_changes = 0, b_changes = 0;
  a->OnChange = [&](TObject*) {
    ++a_changes;
    b->SetText(a->Text());
  };
  b->OnChange = [&](TObject*) {
    ++b_changes;
    a->SetText(b->Text());
  };
  // Each letter is one round: a changes, its handler sets b, b fires and sets a to the text it
  // already has, which is silent. Three letters therefore give three changes on each side.
  user::TypeText(*a, "abc");
  EXPECT_EQ(a->Text(), "abc");
  EXPECT_EQ(b->Text(), "abc");
  EXPECT_EQ(a_changes, 3);
  EXPECT_EQ(b_changes, 3);
  // Started by code from the other side, the round is the same: b fires, a follows and fires, and
  // the call back to b is silent, so both counts go from 3 to 4.
  b->SetText("xyz");
  EXPECT_EQ(a->Text(), "xyz");
  EXPECT_EQ(a_changes, 4);
  EXPECT_EQ(b_changes, 4);
}

TEST(EventsTest, MirroringCheckBoxesTerminate) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* a = Put<TCheckBox>(*form, "a");
  auto* b = Put<TCheckBox>(*form, "b");
  int clicks = 0;
  a->OnClick = [&](TObject*) {
    ++clicks;
    b->SetChecked(a->Checked());
  };
  b->OnClick = [&](TObject*) {
    ++clicks;
    a->SetChecked(b->Checked());
  };
  // The click checks a (first count), which checks b (second count); b then sets a to the state it
  // already has, and the chain stops at 2.
  user::Click(*a);
  EXPECT_TRUE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_EQ(clicks, 2);
}

TEST(EventsTest, UsersChoicesFireWhatCodeChangesDoNot) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  std::vector<std::string> events;
  auto* combo = Put<TComboBox>(*form, "combo");
  combo->Items().SetText("a\nb\n");
  combo->OnClick = [&](TObject*) { events.push_back("combo click " + combo->Text()); };
  combo->OnChange = [&](TObject*) { events.push_back("combo change " + combo->Text()); };
  auto* list = Put<TCheckListBox>(*form, "clb");
  list->Items().SetText("p\nq\n");
  // std::to_string turns the bool into a number, so a set mark reads "check 1". The handler sees
  // the state after the toggle.
  list->OnClickCheck = [&](TObject*) { events.push_back("check " + std::to_string(list->Checked(1))); };
  auto* pages = Put<TPageControl>(*form, "pages");
  auto* first = new TTabSheet(form.get());
  first->SetPageControl(pages);
  auto* second = new TTabSheet(form.get());
  second->SetPageControl(pages);
  // Read by the OnChanging handler through its reference, so setting it later alters the verdict
  // without hooking a new handler.
  bool allow = false;
  pages->OnChanging = [&](TObject*, bool& allowed) {
    events.push_back("changing");
    allowed = allow;
  };
  pages->OnChange = [&](TObject*) { events.push_back("change " + std::to_string(pages->ActivePageIndex())); };

  // The combo box already holds the new text when its events run, and OnClick comes before
  // OnChange.
  user::ChooseItem(*combo, 1);
  user::ToggleItem(*list, 1);
  // Refused by the handler: this adds "changing" but no "change", and the page stays. The same
  // call after allow becomes true adds both.
  user::SelectPage(*pages, *second);
  allow = true;
  user::SelectPage(*pages, *second);
  EXPECT_EQ(events, (std::vector<std::string>{"combo click b", "combo change b", "check 1", "changing",
                                              "changing", "change 1"}));
  EXPECT_EQ(pages->ActivePage(), second);
}

TEST(TCheckListBoxTest, ADisabledItemKeepsItsMarkAgainstTheUser) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* list = Put<TCheckListBox>(*form, "clb");
  list->Items().SetText("p\nq\n");
  EXPECT_TRUE(list->ItemEnabled(0));
  list->SetItemEnabled(1, false);
  EXPECT_FALSE(list->ItemEnabled(1));
  // The user action on a disabled item raises an error instead of being ignored, and the mark
  // stays as it was.
  EXPECT_THROW(user::ToggleItem(*list, 1), user::EUserActionError);
  EXPECT_FALSE(list->Checked(1));
  user::ToggleItem(*list, 0);
  EXPECT_TRUE(list->Checked(0));
  // Code may still mark it.
  list->SetChecked(1, true);
  EXPECT_TRUE(list->Checked(1));
  // With two items, index 2 is out of range for the setter, which raises EListError, while the
  // getter below answers true even for index 5.
  EXPECT_THROW(list->SetItemEnabled(2, true), EListError);
  EXPECT_TRUE(list->ItemEnabled(5));
}

TEST(TCustomEditTest, TypingRespectsCaretSelectionMaxLengthAndReadOnly) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* edit = Put<TEdit>(*form, "ed");
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  // Six letters are typed against a limit of 4. The last two are dropped and fire nothing, hence
  // "abcd" and 4 changes.
  edit->SetMaxLength(4);
  user::TypeText(*edit, "abcdef");
  EXPECT_EQ(edit->Text(), "abcd");
  EXPECT_EQ(changes, 4);
  // Moves the caret from the end of "abcd" to between c and d, so the Backspace that follows
  // removes c and leaves "abd".
  user::PressKey(*edit, VK_LEFT);
  user::PressKey(*edit, VK_BACK);
  EXPECT_EQ(edit->Text(), "abd");
  // From the start of the text, Delete removes the letter after the caret: "abd" becomes "bd".
  // Caret moves fire no change, so the two deletions bring the count from 4 to 6.
  user::PressKey(*edit, VK_HOME);
  user::PressKey(*edit, VK_DELETE);
  EXPECT_EQ(edit->Text(), "bd");
  EXPECT_EQ(changes, 6);
  // Typing over a selection replaces it in a single change, the seventh, instead of one for the
  // deletion and one for the letter.
  edit->SelectAll();
  user::TypeText(*edit, "z");
  EXPECT_EQ(edit->Text(), "z");
  // Keys sent to a read-only edit are ignored without an exception; neither the text nor the count
  // moves.
  edit->ReadOnly = true;
  user::TypeText(*edit, "q");
  user::PressKey(*edit, VK_BACK);
  EXPECT_EQ(edit->Text(), "z");
  EXPECT_EQ(changes, 7);
}

TEST(TCustomEditTest, PasteIsOneChangeAndCodeSetsTheCaretThatTheDriverSees) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* edit = Put<TEdit>(*form, "ed");
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  // The whole pasted text counts as one change, where typing fires once for each letter.
  user::Paste(*edit, std::string(100, 'x'));
  EXPECT_EQ(edit->Text().size(), 100u);
  EXPECT_EQ(changes, 1);
  // A position past the end is held to the text length, 1000 to 100. The trace below carries the
  // held value, and as it is the only caret line, the paste itself traces no caret.
  edit->SetSelStart(1000);
  EXPECT_EQ(edit->SelStart(), 100);
  EXPECT_EQ(desk.driver.Log({"caret"}), (std::vector<std::string>{"caret ed 100"}));
}

TEST(TMemoTest, LinesAndTextAgreeWhetherTypedOrSet) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* memo = Put<TMemo>(*form, "memo");
  // A typed "\n" starts a new line and is stored as CRLF. The memo's Text() puts no line end after
  // the last line, unlike TStringList::Text().
  user::TypeText(*memo, "ab\ncd");
  EXPECT_EQ(memo->Lines().Lines(), (std::vector<std::string>{"ab", "cd"}));
  EXPECT_EQ(memo->Text(), "ab\r\ncd");
  // Adding through Lines() changes the text but not the caret, so the next typed character goes
  // into the second line, not after "ef".
  memo->Lines().Add("ef");
  user::TypeText(*memo, "!");
  // The caret stayed after "cd".
  EXPECT_EQ(memo->Text(), "ab\r\ncd!\r\nef");
  memo->SetText("x\ny");
  EXPECT_EQ(memo->Lines().Count(), 2);
}

TEST(TCustomComboBoxTest, TypingEditsTheTextOrChoosesByFirstLetter) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* combo = Put<TComboBox>(*form, "combo");
  combo->Items().SetText("alpha\ncharlie\nCobalt\n");
  std::vector<std::string> changes;
  combo->OnChange = [&](TObject*) { changes.push_back(combo->Text()); };
  // Silent, as it is done by code. The "x" typed next replaces all of "alpha", and since it
  // matches no item the index falls to -1.
  combo->SetItemIndex(0);
  user::TypeText(*combo, "x");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(changes, (std::vector<std::string>{"x"}));
  // In this style the text has to be one of the items; "x" is not, so the text becomes empty.
  combo->SetStyle(TComboBoxStyle::csDropDownList);
  EXPECT_EQ(combo->Text(), "");
  // Picks the first item that begins with the letter, whatever its case: "charlie" at 1 comes
  // before "Cobalt" at 2. The "z" that follows matches nothing and keeps the choice without an
  // event.
  user::TypeText(*combo, "C");
  user::TypeText(*combo, "z");
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(changes, (std::vector<std::string>{"x", "charlie"}));
  // In the list style SetText looks for an equal item without regard to case, and the text then
  // reads as the item spells it. Text that matches no item clears the choice.
  combo->SetText("COBALT");
  EXPECT_EQ(combo->ItemIndex(), 2);
  EXPECT_EQ(combo->Text(), "Cobalt");
  combo->SetText("nothing");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
  // With nothing chosen, Down goes to the first item.
  user::PressKey(*combo, VK_DOWN);
  EXPECT_EQ(combo->Text(), "alpha");
}

TEST(TRadioGroupTest, ItemIndexIsHeldWithinTheItems) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* group = Put<TRadioGroup>(*form, "rg");
  group->Items().SetText("a\nb\nc\n");
  // Indexes are held between -1 and the last item instead of raising an error: 5 becomes 2 and -5
  // becomes -1.
  group->SetItemIndex(5);
  EXPECT_EQ(group->ItemIndex(), 2);
  group->SetItemIndex(-5);
  EXPECT_EQ(group->ItemIndex(), -1);
  group->SetItemIndex(2);
  // Deleting the chosen item leaves no choice; the index does not slide to a neighbour. Two items
  // remain, so choosing item 2 as the user fails below.
  group->Items().Delete(2);
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_THROW(user::ChooseItem(*group, 2), user::EUserActionError);
}

TEST(TCheckBoxTest, AClickTurnsTheStateOverThroughGreyWhenAllowed) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* box = Put<TCheckBox>(*form, "cb");
  // Adds the grey state to the cycle: three clicks go from unchecked to checked, to grey and back
  // to unchecked, with one OnClick each.
  box->AllowGrayed = true;
  std::vector<TCheckBoxState> states;
  box->OnClick = [&](TObject*) { states.push_back(box->State()); };
  for (int i = 0; i < 3; ++i) user::Click(*box);
  EXPECT_EQ(states, (std::vector<TCheckBoxState>{TCheckBoxState::cbChecked, TCheckBoxState::cbGrayed,
                                                 TCheckBoxState::cbUnchecked}));
  // A click also makes the control the active one of its form.
  EXPECT_EQ(form->ActiveControl(), box);
}

TEST(TRadioButtonTest, CheckingOneUnchecksItsSiblings) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* a = Put<TRadioButton>(*form, "a");
  auto* b = Put<TRadioButton>(*form, "b");
  int clicks = 0;
  // One handler serves both buttons, so the total also covers events of the button that gets
  // unchecked.
  a->OnClick = b->OnClick = [&](TObject*) { ++clicks; };
  user::Click(*a);
  // Unchecks a without firing its OnClick. The second click on b finds it already checked and is
  // silent, so the total is 1 + 1 + 0 = 2.
  user::Click(*b);
  user::Click(*b);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_EQ(clicks, 2);
}

TEST(TBitBtnTest, KindsGiveCaptionResultAndRole) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  struct Row {
    TBitBtnKind kind;
    const char* caption;
    TModalResult result;
    bool is_default, is_cancel;
  };
  // Help and Close carry mrNone, so neither supplies a modal result of its own; the next test
  // shows how Close acts on the form.
  const Row rows[] = {
      {TBitBtnKind::bkOK, "OK", mrOk, true, false},
      {TBitBtnKind::bkCancel, "Cancel", mrCancel, false, true},
      {TBitBtnKind::bkHelp, "&Help", mrNone, false, false},
      {TBitBtnKind::bkClose, "&Close", mrNone, false, false},
  };
  for (const Row& row : rows) {
    auto* button = Put<TBitBtn>(*form, "");
    button->SetKind(row.kind);
    EXPECT_EQ(button->Caption(), row.caption);
    EXPECT_EQ(button->ModalResult, row.result) << row.caption;
    EXPECT_EQ(button->Default, row.is_default) << row.caption;
    EXPECT_EQ(button->Cancel, row.is_cancel) << row.caption;
  }
}

TEST(TBitBtnTest, ACloseButtonClosesItsFormAfterItsOnClick) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* close = Put<TBitBtn>(*form, "close");
  close->SetKind(TBitBtnKind::bkClose);
  std::vector<std::string> events;
  close->OnClick = [&](TObject*) { events.push_back("click"); };
  // Leaves the close action as it was passed in, and the form ends up hidden, not kept open.
  form->OnClose = [&](TObject*, TCloseAction&) { events.push_back("close"); };
  // Shown first, so that Visible() has to turn from true to false.
  form->Show();
  user::Click(*close);
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(events, (std::vector<std::string>{"click", "close"}));
}

TEST(TLabelTest, AutoSizeFollowsTheCaptionAndARightAlignedLabelKeepsItsRightEdge) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* label = Put<TLabel>(*form, "lbl");
  label->SetCaption("abc");
  // The width is one character width for each letter of the caption, with no padding: 3 here and 6
  // after the longer caption.
  EXPECT_EQ(label->Width(), 3 * CharWidth(label->Font()));
  EXPECT_EQ(label->Height(), LineHeight(label->Font()));
  label->SetAlignment(TAlignment::taRightJustify);
  label->SetLeft(100);
  // The edge is taken after the move to 100. Doubling the caption from 3 to 6 letters must then
  // move Left back by three character widths to keep the sum.
  const int right = label->Left() + label->Width();
  label->SetCaption("abcdef");
  EXPECT_EQ(label->Left() + label->Width(), right);
  EXPECT_EQ(label->Width(), 6 * CharWidth(label->Font()));
}

TEST(TLabelTest, PaintWritesTheCaptionWithoutTheAcceleratorMark) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* label = Put<TLabel>(*form, "lbl");
  // With a transparent label the text is the one paint operation expected; the list is compared
  // whole, so an extra fill would fail the test.
  label->Transparent = true;
  label->SetCaption("&Help");
  label->Repaint();
  EXPECT_EQ(label->Canvas().OpLines(), (std::vector<std::string>{"text (0,0) \"Help\" clWindowText"}));
  EXPECT_EQ(desk.driver.Log({"repaint"}), (std::vector<std::string>{"repaint lbl"}));
}

TEST(TApplicationEventsTest, HearsTheDecimalMarkChangeWhileItLives) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  int notices = 0;
  auto* events = new TApplicationEvents(form.get());
  events->OnSettingChange = [&](TObject*) { ++notices; };
  // The first call changes the mark and gives the one notice; the second sets the same mark and is
  // silent.
  desk.platform.settings().SetDecimalSeparator(',');
  desk.platform.settings().SetDecimalSeparator(',');
  // Destroyed before its owner, so its destructor has to end the listening; otherwise the change
  // back to '.' would reach a dead object.
  delete events;
  desk.platform.settings().SetDecimalSeparator('.');
  EXPECT_EQ(notices, 1);
}

TEST(TProgressBarTest, PositionStaysBetweenMinAndMax) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* bar = Put<TProgressBar>(*form, "bar");
  bar->Max = 25;
  for (int i = 0; i < 3; ++i) bar->StepIt();
  EXPECT_EQ(bar->Position(), 25);
  // 25 - 40 would be -15, which is held at the lower bound of 0.
  bar->StepBy(-40);
  EXPECT_EQ(bar->Position(), 0);
}

}  // namespace
}  // namespace vorax_gui

namespace vorax_gui {
namespace {

TEST(TPageControlTest, SheetsFillThePageAreaBelowTheirRowsOfTabs) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* pages = Put<TPageControl>(*form, "pages");
  pages->SetBounds(0, 0, 200, 150);
  pages->MultiLine = true;
  std::vector<TTabSheet*> sheets;
  for (int i = 0; i < 3; ++i) {
    sheets.push_back(new TTabSheet(form.get()));
    sheets.back()->SetPageControl(pages);
  }
  EXPECT_EQ(pages->ActivePage(), sheets[0]);
  // The page area is inset by 4 at the left, right and bottom and by 24 at the top, so 200 x 150
  // gives 196 and 146 as the far edges.
  EXPECT_EQ(sheets[1]->BoundsRect(), Rect(4, 24, 196, 146));
  // Three captions of 20 characters (132 pixels with padding) need three rows.
  for (TTabSheet* sheet : sheets) sheet->SetCaption(std::string(20, 'x'));
  EXPECT_EQ(pages->TabRows(), 3);
  // Two tabs of 132 do not fit in 200, so each takes a row. A row is 20 high: 3 * 20 + 4 = 64,
  // against 1 * 20 + 4 = 24 before.
  EXPECT_EQ(sheets[1]->Top(), 64);
  // A hidden tab takes no row, but its sheet stays in the page control and still counts in
  // PageCount() below.
  sheets[2]->SetTabVisible(false);
  EXPECT_EQ(pages->TabRows(), 2);
  // Deleting the active sheet takes it out of the page control and makes the next one active; the
  // hidden sheet moves from index 2 to 1.
  delete sheets[0];
  EXPECT_EQ(pages->PageCount(), 2);
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  EXPECT_EQ(sheets[2]->PageIndex(), 1);
}

}  // namespace
}  // namespace vorax_gui
