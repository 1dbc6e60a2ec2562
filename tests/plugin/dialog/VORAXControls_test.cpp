// The stored controls of a new project dialog against the fixture written by
// hand from the dialog's control tables (controls.tsv).
#include "plugin/dialog/VORAXControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plugin/dialog/ArgusDataEntry.h"
#include "plugin/dialog/VORAXUnit.h"
#include "plugin/platform/comctrls.h"
#include "plugin/platform/grids.h"
#include "plugin/platform/stdctrls.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

// One control per row, with the members in the order of the file's columns. Everything stays text,
// so the tests turn the control's state into text to compare it.
struct FixtureRow {
  std::string name, kind, tab, caption, hint, value, items, type, bounds, enabled, visible;
};

// A lone dash stands for an empty column.
std::string Field(const std::string& text) { return text == "-" ? std::string() : text; }

std::vector<FixtureRow> ReadFixture() {
  std::ifstream in(VORAX_DIALOG_FIXTURES "/controls.tsv");
  // The ASSERT macros return without a value and cannot be used in a function that returns one, so
  // a missing file is reported here and an empty list comes back.
  EXPECT_TRUE(in) << "controls.tsv not found";
  std::vector<FixtureRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    std::stringstream s(line);
    std::string item;
    while (std::getline(s, item, '\t')) f.push_back(Field(item));
    // Splitting with getline yields no last item when a line ends in a tab. An empty last column
    // must therefore be written as a dash, or the row counts ten fields and is dropped.
    EXPECT_EQ(f.size(), 11u) << line;
    if (f.size() != 11) continue;
    rows.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10]});
  }
  return rows;
}

// The kinds the stored project text holds; an entry field is a combo box by
// class, so it is asked for first.
std::string StoredKind(const TComponent* component) {
  // The result is empty for labels, buttons, pages and whatever else is not stored; the order test
  // uses that to skip them.
  if (dynamic_cast<const TEdit*>(component)) return "edit";
  if (dynamic_cast<const TArgusDataEntry*>(component)) return "entry";
  if (dynamic_cast<const TRadioGroup*>(component)) return "radio";
  if (dynamic_cast<const TCheckBox*>(component)) return "check";
  if (dynamic_cast<const TCustomComboBox*>(component)) return "combo";
  if (dynamic_cast<const TStringGrid*>(component)) return "grid";
  return {};
}

std::string TabOf(const TControl* control) {
  // The climb starts at the control itself and stops at the nearest tab sheet, so with nested
  // pages the innermost one counts. A control on no sheet gives an empty name.
  for (const TControl* up = control; up; up = up->Parent())
    if (auto* sheet = dynamic_cast<const TTabSheet*>(up)) return sheet->Name();
  return {};
}

std::string Joined(const TStringList& items) {
  std::string joined;
  // The bar goes between items only: A and B give A|B, and an empty list gives an empty text.
  for (int i = 0; i < items.Count(); ++i) joined += (i ? "|" : "") + items[i];
  return joined;
}

std::string DataTypeName(TDataType type) {
  switch (type) {
    case TDataType::dtReal: return "real";
    case TDataType::dtInteger: return "integer";
    case TDataType::dtString: return "text";
    default: return "other";
  }
}

std::string BoundsText(const TArgusDataEntry& entry) {
  std::string bounds;
  // Tokens are parted by one space. An entry with a checked minimum of 0, a checked maximum of 1
  // and no length limit gives ">=0 <=1".
  auto add = [&](const std::string& token) { bounds += (bounds.empty() ? "" : " ") + token; };
  auto number = [](long double v) {
    std::ostringstream s;
    // A stream writes six significant digits by default, so the bounds in the fixture have to be
    // written in that short form.
    s << static_cast<double>(v);
    return s.str();
  };
  // A bound counts only while its check is on; a minimum stored with the check off leaves no
  // token, and neither does a length limit of 0.
  if (entry.CheckMin()) add(">=" + number(entry.Min()));
  if (entry.CheckMax()) add("<=" + number(entry.Max()));
  if (entry.MaxLength() > 0) add("len<=" + std::to_string(entry.MaxLength()));
  return bounds;
}

// The label made for a control: the nearest label before it, with only
// controls sharing that label in between.
const TLabel* LabelBefore(const TVORAXForm& form, int index, const std::vector<FixtureRow>& rows,
                          const std::string& caption) {
  // Components stand in the order they were made, so walking back from a control meets its label
  // first, or the controls that share the label. With label, field A, field B and one caption, the
  // search from B passes over A and returns the label.
  for (int i = index - 1; i >= 0; --i) {
    const TComponent* before = form.Components(i);
    // The first label met is returned whatever it says; the caller compares its caption.
    if (auto* label = dynamic_cast<const TLabel*>(before)) return label;
    bool shares = false;
    // A component may be passed over only if the fixture lists it with the same caption. Anything
    // else in between means the control has no label of its own, and the search gives up.
    for (const FixtureRow& row : rows) shares = shares || (row.name == before->Name() && row.caption == caption);
    if (!shares) return nullptr;
  }
  return nullptr;
}

class StoredControls : public ::testing::Test {
 protected:
  TestDesk desk_;
  std::vector<FixtureRow> rows_ = ReadFixture();
};

TEST_F(StoredControls, AreTheFixtureInItsOrder) {
  Owned<TVORAXForm> form = CreateOwned<TVORAXForm>();
  std::vector<std::string> names;
  for (int i = 0; i < form->ComponentCount(); ++i)
    if (!StoredKind(form->Components(i)).empty()) names.push_back(form->Components(i)->Name());
  std::vector<std::string> expected;
  for (const FixtureRow& row : rows_) expected.push_back(row.name);
  // The fixed total also guards the fixture: a row lost from the file together with its control
  // would otherwise go unnoticed. A control added to the dialog needs a new row and a new total.
  ASSERT_EQ(expected.size(), 160u);
  EXPECT_EQ(names, expected);
}

TEST_F(StoredControls, HaveTheFixturesCaptionsHintsDefaultsAndStates) {
  Owned<TVORAXForm> form = CreateOwned<TVORAXForm>();
  for (const FixtureRow& row : rows_) {
    SCOPED_TRACE(row.name);
    TComponent* component = form->FindComponent(row.name);
    // A missing control ends the whole test, since the checks after it would use a null pointer.
    // The trace names the row.
    ASSERT_NE(component, nullptr);
    auto* control = dynamic_cast<TControl*>(component);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(StoredKind(component), row.kind);
    EXPECT_EQ(TabOf(control), row.tab);
    EXPECT_EQ(control->Hint, row.hint);
    EXPECT_EQ(control->Enabled() ? "enabled" : "disabled", row.enabled);
    EXPECT_EQ(control->Visible() ? "visible" : "hidden", row.visible);

    if (row.kind == "edit" || row.kind == "entry" || row.kind == "combo") {
      // The position in the form's component list is where the backward search for the label
      // begins.
      const int index = component->ComponentIndex();
      if (row.caption.empty()) {
        // Without a caption there must not even be a component under the name the label would have
        // had.
        EXPECT_EQ(form->FindComponent(LabelNameFor(row.name)), nullptr);
      } else {
        const TLabel* label = LabelBefore(*form, index, rows_, row.caption);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Caption(), row.caption);
        EXPECT_EQ(label->Parent(), control->Parent());
        // A label is greyed and hidden together with its control, so both states are compared with
        // the control and not with the fixture.
        EXPECT_EQ(label->Enabled(), control->Enabled());
        EXPECT_EQ(label->Visible(), control->Visible());
      }
    } else if (row.kind != "grid") {
      // Check boxes and radio groups carry their caption themselves. Grids are left out because
      // they show none.
      EXPECT_EQ(control->Caption(), row.caption);
    }

    if (row.kind == "edit") {
      EXPECT_EQ(control->Text(), row.value);
    } else if (row.kind == "entry") {
      auto& entry = dynamic_cast<TArgusDataEntry&>(*control);
      EXPECT_EQ(entry.Text(), row.value);
      EXPECT_EQ(DataTypeName(entry.DataType()), row.type);
      EXPECT_EQ(BoundsText(entry), row.bounds);
    } else if (row.kind == "check") {
      EXPECT_EQ(dynamic_cast<TCheckBox&>(*control).Checked() ? "checked" : "unchecked", row.value);
    } else if (row.kind == "radio") {
      auto& group = dynamic_cast<TRadioGroup&>(*control);
      EXPECT_EQ(std::to_string(group.ItemIndex()), row.value);
      EXPECT_EQ(Joined(group.Items()), row.items);
    } else if (row.kind == "combo") {
      auto& combo = dynamic_cast<TCustomComboBox&>(*control);
      // The value column holds the index of the chosen item, not its text.
      EXPECT_EQ(std::to_string(combo.ItemIndex()), row.value);
      EXPECT_EQ(Joined(combo.Items()), row.items);
      // The text shown must be the chosen item. The index is used directly, so every list in the
      // fixture needs a selection from 0 up.
      EXPECT_EQ(combo.Text(), combo.Items()[combo.ItemIndex()]);
    } else if (row.kind == "grid") {
      auto& grid = dynamic_cast<TStringGrid&>(*control);
      const std::string shape = std::to_string(grid.ColCount()) + "x" + std::to_string(grid.RowCount()) +
                                " fixed " + std::to_string(grid.FixedCols()) + "x" +
                                std::to_string(grid.FixedRows());
      // For a grid the items column holds its shape, columns before rows, as in "5x5 fixed 1x1".
      EXPECT_EQ(shape, row.items);
    }
  }
}

TEST_F(StoredControls, RealDefaultsTakeTheUsersDecimalMark) {
  // The mark is set before the form is made because the default texts are checked as they stand
  // after construction.
  desk_.platform.settings().SetDecimalSeparator(',');
  Owned<TVORAXForm> form = CreateOwned<TVORAXForm>();
  EXPECT_EQ(form->Control<TArgusDataEntry>("adeCompress").Text(), "4,4e-10");
  // The mark is replaced even where no digit follows it.
  EXPECT_EQ(form->Control<TArgusDataEntry>("adeFluidCoefExp").Text(), "2,e-4");
  EXPECT_EQ(form->Control<TArgusDataEntry>("adeFluidDensity").Text(), "998,23");
  // Text shows the user's mark, while Output gives the same number with a point.
  EXPECT_EQ(form->Control<TArgusDataEntry>("adeFluidDensity").Output(), "998.23");
  // Text entries and edits keep their points.
  EXPECT_EQ(form->Control<TEdit>("EdVersion").Text(), "1.73");
}

TEST_F(StoredControls, MakingThemRunsNoHandlerAndAsksNothing) {
  Owned<TVORAXForm> form = CreateOwned<TVORAXForm>();
  // The log is narrowed to the kinds that would show a handler at work or a question put to the
  // user; an empty result means that building the form caused none of them.
  EXPECT_TRUE(desk_.driver.Log({"beep", "message", "dialog", "help", "note"}).empty());
}

TEST(ControlTable, LabelNamesDropTheKindPrefix) {
  EXPECT_EQ(LabelNameFor("adeTime"), "lblTime");
  EXPECT_EQ(LabelNameFor("edMaxTimes"), "lblMaxTimes");
  EXPECT_EQ(LabelNameFor("comboIORDER"), "lblIORDER");
  EXPECT_EQ(LabelNameFor("adeTALVENTitle1"), "lblTALVENTitle1");
}

TEST(ControlTable, NamesAreUniqueAndParentsComeFirst) {
  std::vector<std::string> seen;
  for (const ControlSpec& spec : VORAXControlTable()) {
    SCOPED_TRACE(std::string(spec.name));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), spec.name), 0);
    if (!spec.parent.empty()) {
      // A parent is looked up among the names already seen, so it must stand earlier in the table.
      // An empty parent needs no entry.
      EXPECT_EQ(std::count(seen.begin(), seen.end(), spec.parent), 1);
    }
    seen.emplace_back(spec.name);
    // Label names join the list too, so a control further down cannot take the name of a label
    // made before it.
    if (MakesLabel(spec)) seen.push_back(LabelNameFor(spec.name));
  }
}

}  // namespace
}  // namespace vorax_gui
