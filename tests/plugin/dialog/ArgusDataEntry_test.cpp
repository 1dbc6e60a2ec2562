#include "plugin/dialog/ArgusDataEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/platform/exceptions.h"
#include "plugin/platform/forms.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

// A shown form with the entry under test and a second control to leave it for.
class EntryTest : public ::testing::Test {
 protected:
  EntryTest() {
    form_ = CreateOwned<TForm>();
    entry_ = Create<TArgusDataEntry>(form_.get());
    entry_->SetName("ade");
    entry_->SetParent(form_.get());
    other_ = Create<TEdit>(form_.get());
    other_->SetName("other");
    other_->SetParent(form_.get());
    form_->Show();
  }

  // An empty entry of the type, log cleared.
  TArgusDataEntry& Entry(TDataType type) {
    entry_->SetDataType(type);
    entry_->SetText("");
    desk_.driver.ClearLog();
    return *entry_;
  }
  void Type(std::string_view text) { user::TypeText(*entry_, text); }
  void Leave() { user::Focus(*other_); }
  int Beeps() const { return static_cast<int>(desk_.driver.Log({"beep"}).size()); }
  // Events in order, with the beeps and focus moves among them.
  void RecordEvents() {
    entry_->OnChange = [this](TObject*) { desk_.driver.Record("change " + entry_->Text()); };
    entry_->OnExceedingBounds = [this](TObject*) { desk_.driver.Record("exceeding"); };
    entry_->OnExceededBounds = [this](TObject*) { desk_.driver.Record("exceeded"); };
  }
  std::vector<std::string> Events() const { return desk_.driver.Log({"change", "exceed", "beep"}); }

  TestDesk desk_;
  Owned<TForm> form_;
  TArgusDataEntry* entry_ = nullptr;
  TEdit* other_ = nullptr;
};

struct TypingCase {
  TDataType type;
  const char* typed;
  const char* text;
  int beeps;
  const char* last_valid = nullptr;  // when it differs from the text
};

TEST_F(EntryTest, TypingKeepsTheLongestValidStart) {
  const TypingCase cases[] = {
      {TDataType::dtInteger, "12a", "12", 1},
      {TDataType::dtInteger, "abc", "0", 3},
      {TDataType::dtInteger, "-", "-", 0},
      {TDataType::dtInteger, "+", "+", 0},
      {TDataType::dtInteger, "$1F", "$1F", 0},
      {TDataType::dtInteger, "0x1f", "0x1f", 0},
      {TDataType::dtInteger, "2147483647", "2147483647", 0},
      {TDataType::dtInteger, "2147483648", "214748364", 1},
      {TDataType::dtInteger, "-2147483648", "-2147483648", 0},
      {TDataType::dtInteger, "-2147483649", "-214748364", 1},
      {TDataType::dtReal, "1e", "1e", 0},
      {TDataType::dtReal, "1e-", "1e-", 0},
      {TDataType::dtReal, ".", ".", 0},
      {TDataType::dtReal, "-", "-", 0, "0"},
      {TDataType::dtReal, "+", "0", 1},
      {TDataType::dtReal, "1.5x", "1.5", 1},
      {TDataType::dtReal, "1e999", "1e99", 1},
      {TDataType::dtReal, "-1e999", "-1e99", 1},
      {TDataType::dtReal, "1.7976931346530369e308", "1.7976931346530369e308", 0},
      {TDataType::dtReal, "1.8e308", "1.8e30", 1},
      {TDataType::dtString, "a b", "a b", 0},
  };
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Entry(c.type);
    Type(c.typed);
    EXPECT_EQ(entry_->Text(), c.text);
    EXPECT_EQ(entry_->LastValidText(), c.last_valid ? c.last_valid : c.text);
    EXPECT_EQ(Beeps(), c.beeps);
  }
}

TEST_F(EntryTest, AnEmptyNumberFallsBackToZeroButStaysEmpty) {
  Entry(TDataType::dtInteger);
  Type("5");
  user::PressKey(*entry_, VK_BACK);
  EXPECT_EQ(entry_->Text(), "");
  EXPECT_EQ(entry_->LastValidText(), "0");
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(EntryTest, RealTypingTakesTheUsersDecimalMark) {
  desk_.platform.settings().SetDecimalSeparator(',');
  Entry(TDataType::dtReal);
  Type("2.5");
  EXPECT_EQ(entry_->Text(), "2,5");
  EXPECT_EQ(entry_->Output(), "2.5");
  EXPECT_EQ(Beeps(), 0);
  entry_->SetText("3.25");
  EXPECT_EQ(entry_->Text(), "3,25");
}

TEST_F(EntryTest, MaxEntryRealIsTheDoubleWithItsTopMantissaBitsSet) {
  EXPECT_EQ(static_cast<double>(MaxEntryReal), 1.7976931346530369e308);
  EXPECT_LT(static_cast<double>(MaxEntryReal), 1.7976931348623157e308);
}

struct OutputCase {
  TDataType type;
  char mark;
  const char* text;
  const char* output;
};

TEST_F(EntryTest, OutputIsLocaleFreeAndReadsAsItsType) {
  const OutputCase cases[] = {
      {TDataType::dtReal, '.', "5", "5."},
      {TDataType::dtReal, '.', "1e5", "1e5"},
      {TDataType::dtReal, '.', "2.5", "2.5"},
      {TDataType::dtReal, ',', "2,5", "2.5"},
      {TDataType::dtReal, '.', "5 ", "5."},
      {TDataType::dtReal, '.', " -7E2 ", "-7E2"},
      {TDataType::dtInteger, '.', "12", "12"},
      {TDataType::dtInteger, '.', "$1F", "31"},
      {TDataType::dtInteger, '.', "x1F", "31"},
      {TDataType::dtInteger, '.', "0x1F", "31"},
      {TDataType::dtInteger, '.', " 7", "7"},
      {TDataType::dtString, ',', "a,b 5", "a,b 5"},
  };
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.text);
    desk_.platform.settings().SetDecimalSeparator(c.mark);
    Entry(c.type).SetText(c.text);
    EXPECT_EQ(entry_->Text(), c.text);
    EXPECT_EQ(entry_->Output(), c.output);
  }
}

TEST_F(EntryTest, LeavingAnEmptyNumberWritesZero) {
  for (TDataType type : {TDataType::dtInteger, TDataType::dtReal}) {
    Entry(type);
    user::Focus(*entry_);
    Leave();
    EXPECT_EQ(entry_->Text(), "0");
    EXPECT_EQ(form_->ActiveControl(), other_);
  }
}

TEST_F(EntryTest, LeavingAnUnfinishedNumberKeepsTheFocusAndBeeps) {
  const TypingCase cases[] = {
      {TDataType::dtInteger, "-", "-", 1}, {TDataType::dtInteger, "$", "$", 1},
      {TDataType::dtReal, "-", "-", 1},    {TDataType::dtReal, "1e", "1e", 1},
      {TDataType::dtReal, "2E+", "2E+", 1},
  };
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Entry(c.type);
    Type(c.typed);
    desk_.driver.ClearLog();
    Leave();
    EXPECT_EQ(form_->ActiveControl(), entry_);
    EXPECT_EQ(entry_->Text(), c.text);
    EXPECT_EQ(Beeps(), c.beeps);
    EXPECT_EQ(entry_->SelStart(), static_cast<int>(entry_->Text().size()));
    EXPECT_TRUE(desk_.driver.Messages().empty());
  }
}

TEST_F(EntryTest, ARealBelowItsMinimumIsClampedBetweenTheBoundEvents) {
  Entry(TDataType::dtReal);
  entry_->SetCheckMin(true);
  Type("-3");
  RecordEvents();
  desk_.driver.ClearLog();
  Leave();
  EXPECT_EQ(Events(), (std::vector<std::string>{"exceeding", "change 0", "beep", "exceeded"}));
  EXPECT_EQ(entry_->Text(), "0");
  EXPECT_EQ(entry_->LastValidText(), "0");
}

struct ClampCase {
  TDataType type;
  long double max;
  const char* typed;
  const char* text;
};

TEST_F(EntryTest, AValueAboveItsMaximumBecomesTheBoundOnce) {
  const ClampCase cases[] = {
      {TDataType::dtInteger, 5, "7", "5"},
      {TDataType::dtInteger, 5.5L, "7", "5"},
      {TDataType::dtInteger, 5, "$10", "5"},
      {TDataType::dtReal, 2.0L / 3.0L, "1", "0.666666666666667"},
      {TDataType::dtReal, 1e300L, "1e301", "1E300"},
  };
  for (const ClampCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Entry(c.type);
    entry_->SetMin(-100);
    entry_->SetMax(c.max);
    entry_->SetCheckMax(true);
    Type(c.typed);
    desk_.driver.ClearLog();
    Leave();
    EXPECT_EQ(entry_->Text(), c.text);
    EXPECT_EQ(Beeps(), 1);
    // Leaving again finds the clamped text within the bound.
    user::Focus(*entry_);
    desk_.driver.ClearLog();
    Leave();
    EXPECT_EQ(entry_->Text(), c.text);
    EXPECT_EQ(Beeps(), 0);
  }
}

TEST_F(EntryTest, BoundsWithoutAnIntegerBetweenThemStillEndTheCheck) {
  Entry(TDataType::dtInteger);
  entry_->SetMax(5.5L);
  entry_->SetMin(5.2L);
  entry_->SetCheckMax(true);
  entry_->SetCheckMin(true);
  Type("9");
  Leave();
  EXPECT_TRUE(entry_->Text() == "5" || entry_->Text() == "6");
}

TEST_F(EntryTest, AnExceedingHandlerMaySwitchTheCheckOff) {
  Entry(TDataType::dtInteger);
  entry_->SetMax(5);
  entry_->SetCheckMax(true);
  Type("7");
  entry_->OnExceedingBounds = [this](TObject*) { entry_->SetCheckMax(false); };
  bool exceeded = false;
  entry_->OnExceededBounds = [&](TObject*) { exceeded = true; };
  desk_.driver.ClearLog();
  Leave();
  EXPECT_EQ(entry_->Text(), "7");
  EXPECT_FALSE(exceeded);
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(EntryTest, SwitchingACheckOnClampsAtOnce) {
  Entry(TDataType::dtReal).SetText("7");
  entry_->SetMax(2);
  EXPECT_EQ(entry_->Text(), "7");
  entry_->SetCheckMax(true);
  EXPECT_EQ(entry_->Text(), "2");
}

TEST_F(EntryTest, AMaximumBelowTheMinimumMovesBoth) {
  Entry(TDataType::dtReal);
  entry_->SetMax(-1);
  EXPECT_EQ(entry_->Max(), -1);
  EXPECT_EQ(entry_->Min(), -1);
  entry_->SetMin(4);
  EXPECT_EQ(entry_->Max(), 4);
  EXPECT_EQ(entry_->Min(), 4);
  entry_->SetMin(2);
  EXPECT_EQ(entry_->Max(), 4);
  EXPECT_EQ(entry_->Min(), 2);
}

TEST_F(EntryTest, ABooleanEntryOffersFalseAndTrue) {
  struct Case {
    const char* text;
    int index;
  };
  const Case cases[] = {{"FALSE", 0}, {"0", 0}, {"", 0}, {"TRUE", 1}, {"1", 1}, {"yes", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    entry_->SetDataType(TDataType::dtString);
    entry_->SetText(c.text);
    entry_->SetDataType(TDataType::dtBoolean);
    EXPECT_EQ(entry_->Style(), TComboBoxStyle::csDropDownList);
    EXPECT_EQ(entry_->Items().Lines(), (std::vector<std::string>{"False", "True"}));
    EXPECT_EQ(entry_->ItemIndex(), c.index);
    EXPECT_EQ(entry_->LastValidText(), c.index == 0 ? "0" : "1");
  }
}

TEST_F(EntryTest, ADropDownStyleMakesTheEntryCustom) {
  Entry(TDataType::dtReal);
  int style_events = 0;
  int type_events = 0;
  entry_->OnStyleChanged = [&](TObject*) { ++style_events; };
  entry_->OnDataTypeChanged = [&](TObject*) { ++type_events; };
  entry_->SetStyle(TComboBoxStyle::csDropDown);
  EXPECT_EQ(entry_->DataType(), TDataType::dtCustom);
  EXPECT_EQ(style_events, 2);
  EXPECT_EQ(type_events, 1);
  style_events = 0;
  entry_->SetStyle(TComboBoxStyle::csDropDown);
  EXPECT_EQ(style_events, 1);
}

TEST_F(EntryTest, ANewDecimalMarkReachesRealEntriesOnly) {
  auto* text_entry = Create<TArgusDataEntry>(form_.get());
  text_entry->SetText("1.5");
  Entry(TDataType::dtReal).SetText("1.5");
  desk_.platform.settings().SetDecimalSeparator(',');
  EXPECT_EQ(entry_->Text(), "1,5");
  EXPECT_EQ(entry_->SeenDecimalSeparator(), ',');
  EXPECT_EQ(text_entry->Text(), "1.5");
  EXPECT_EQ(text_entry->SeenDecimalSeparator(), ',');
}

TEST_F(EntryTest, TheColourFollowsTheEnabledState) {
  entry_->SetDisabledColor(clSilver);
  entry_->SetEnabled(false);
  EXPECT_EQ(entry_->Color(), clSilver);
  entry_->SetEnabled(true);
  EXPECT_EQ(entry_->Color(), clWindow);
  entry_->SetChangeDisabledColor(false);
  entry_->SetEnabled(false);
  EXPECT_EQ(entry_->Color(), clWindow);
}

TEST_F(EntryTest, TextToValueReadsEitherMarkAndRefusesOtherTexts) {
  EXPECT_EQ(entry_->TextToValue("1,5"), 1.5L);
  EXPECT_EQ(entry_->TextToValue("1.5"), 1.5L);
  desk_.platform.settings().SetDecimalSeparator(',');
  EXPECT_EQ(entry_->TextToValue("1.5"), 1.5L);
  EXPECT_THROW(entry_->TextToValue("1.5.2"), EConvertError);
  EXPECT_THROW(entry_->TextToValue("abc"), EConvertError);
}

TEST_F(EntryTest, ChangingTheTypeCleansTheText) {
  Entry(TDataType::dtString).SetText("12x");
  entry_->SetDataType(TDataType::dtInteger);
  EXPECT_EQ(entry_->Text(), "12");
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(entry_->Style(), TComboBoxStyle::csSimple);
}

}  // namespace
}  // namespace vorax_gui
