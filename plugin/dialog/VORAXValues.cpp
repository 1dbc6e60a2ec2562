// The project dialog's state text: what the host stores in its project, what
// Cancel puts back, and the ".val" defaults files.
#include <cstdint>
#include <string>
#include <string_view>

#include "plugin/dialog/VORAXStoredKinds.h"
#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/ProjectCallbacks.h"
#include "plugin/host/UtilityFunctions.h"
#include "plugin/host/VORAXLayerStructure.h"
#include "plugin/host/VORAXLayers.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/paths.h"
#include "plugin/platform/services.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kVersionName = "EdVersion";
// A key of older projects that names no control; its value goes with it.
constexpr std::string_view kDroppedName = "cbWatTableInitial";
constexpr std::string_view kLaterVersionMessage =
    "Attempting to read data from a later version of the VORAX PIE.";
constexpr std::string_view kUnreadDataWarning =
    "Unable to read some data from this file. If you save this file, the extra data will be lost. "
    "Contact PIE developer for assistance.";
constexpr int kCylindrical = 1;

void AppendLine(std::string& text, std::string_view line) {
  text += line;
  text += kLineEnd;
}

// The lines of a state text in order. Only lines with an end count: what
// follows the last line end is never read, and a value asked for when none
// is left is empty.
class TextLines {
 public:
  explicit TextLines(std::string_view text) : text_(text) {}

  bool AtEnd() const { return text_.find('\n', at_) == std::string_view::npos; }
  std::string Next() {
    const size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos) return {};
    std::string_view line = text_.substr(at_, end - at_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    at_ = end + 1;
    return std::string(line);
  }
  int64_t Remaining() const {
    int64_t count = 0;
    for (size_t i = at_; i < text_.size(); ++i) count += text_[i] == '\n';
    return count;
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

int LiveListCount(const T_ANE_ListOfIndexedParameterLists& lists) {
  int live = 0;
  for (int i = 0; i < lists.Count(); ++i) live += lists.GetItem(i)->Status != kMarkedForRemoval;
  return live;
}

}  // namespace

std::string TVORAXForm::WriteValues() const {
  std::string text;
  AppendLine(text, kVersionName);
  AppendLine(text, Control<TEdit>(kVersionName).Text());
  for (int i = 0; i < ComponentCount(); ++i) {
    const TComponent& c = *Components(i);
    switch (StoredKindOf(c)) {
      case StoredKind::None: continue;
      case StoredKind::Edit:
        if (c.Name() == kVersionName) continue;
        AppendLine(text, c.Name());
        AppendLine(text, static_cast<const TEdit&>(c).Text());
        break;
      case StoredKind::Entry:
        AppendLine(text, c.Name());
        AppendLine(text, static_cast<const TArgusDataEntry&>(c).Text());
        break;
      case StoredKind::RadioGroup:
        AppendLine(text, c.Name());
        AppendLine(text, IntToStr(static_cast<const TRadioGroup&>(c).ItemIndex()));
        break;
      case StoredKind::CheckBox:
        AppendLine(text, c.Name());
        AppendLine(text, static_cast<const TCheckBox&>(c).Checked() ? "1" : "0");
        break;
      case StoredKind::ComboBox:
        AppendLine(text, c.Name());
        AppendLine(text, IntToStr(static_cast<const TCustomComboBox&>(c).ItemIndex()));
        break;
      case StoredKind::StringGrid: {
        const auto& grid = static_cast<const TStringGrid&>(c);
        AppendLine(text, c.Name());
        AppendLine(text, IntToStr(grid.RowCount()));
        AppendLine(text, IntToStr(grid.ColCount()));
        for (int row = 0; row < grid.RowCount(); ++row)
          for (int col = 0; col < grid.ColCount(); ++col) AppendLine(text, grid.Cells(col, row));
        break;
      }
    }
  }
  return text;
}

void TVORAXForm::ReadValues(std::string_view Text) {
  TextLines lines(Text);
  // A project stored without any state keeps the dialog as it is.
  if (lines.AtEnd()) return;
  lines.Next();  // the version's name
  const std::string stored_version = lines.Next();
  // The dialog keeps its own version.
  if (InternationalStrToFloat(Control<TEdit>(kVersionName).Text()) < InternationalStrToFloat(stored_version))
    ShowMessage(platform(), kLaterVersionMessage);

  TStringList& unread = Control<TMemo>("memoUnreadData").Lines();
  unread.Clear();
  auto& max_times = Control<TEdit>("edMaxTimes");
  while (!lines.AtEnd()) {
    const std::string name = lines.Next();
    if (name.empty()) continue;
    TComponent* c = FindComponent(name);
    const StoredKind kind = c ? StoredKindOf(*c) : StoredKind::None;
    switch (kind) {
      case StoredKind::None:
        if (name == kDroppedName) {
          lines.Next();
        } else {
          // Its values come next and are read as names in turn.
          unread.Add(name);
        }
        break;
      case StoredKind::Edit: {
        auto& edit = static_cast<TEdit&>(*c);
        const std::string value = lines.Next();
        if (&edit == &max_times) {
          edMaxTimesEnter(&edit);
          edit.SetText(value);
          edMaxTimesExit(&edit);
        } else if (edit.Name() != kVersionName) {
          edit.SetText(value);
        }
        break;
      }
      case StoredKind::Entry: static_cast<TArgusDataEntry&>(*c).SetText(lines.Next()); break;
      case StoredKind::RadioGroup: static_cast<TRadioGroup&>(*c).SetItemIndex(StrToInt(lines.Next())); break;
      case StoredKind::CheckBox: {
        auto& box = static_cast<TCheckBox&>(*c);
        const std::string value = lines.Next();
        if (value == "0") box.SetChecked(false);
        else if (value == "1") box.SetChecked(true);
        // Setting the box ran the handler only if the state changed; what
        // depends on the box follows it either way.
        if (box.OnClick) box.OnClick(&box);
        break;
      }
      case StoredKind::ComboBox:
        static_cast<TCustomComboBox&>(*c).SetItemIndex(StrToInt(lines.Next()));
        break;
      case StoredKind::StringGrid: {
        auto& grid = static_cast<TStringGrid&>(*c);
        const int32_t rows = StrToInt(lines.Next());
        const int32_t cols = StrToInt(lines.Next());
        // Nothing is sized from a count the text itself cannot back.
        if (rows < 1 || cols < 1 || int64_t{rows} * cols > lines.Remaining())
          throw Exception("The project text gives the table " + grid.Name() + " " + IntToStr(rows) +
                          " rows and " + IntToStr(cols) + " columns, more than it holds.");
        grid.SetRowCount(rows);
        grid.SetColCount(cols);
        if (grid.Name() == "sgSolver") {
          edMaxTimesEnter(&max_times);
          max_times.SetText(IntToStr(cols - 1));
          edMaxTimesExit(&max_times);
        }
        for (int row = 0; row < rows; ++row)
          for (int col = 0; col < cols; ++col) grid.SetCells(col, row, lines.Next());
        break;
      }
    }
  }

  if (unread.Count() > 0) {
    auto& problem = Control<TTabSheet>("tabProblem");
    problem.SetTabVisible(true);
    Control<TPageControl>("PageControl1").SetActivePage(&problem);
    Beep(platform());
    MessageDlg(platform(), kUnreadDataWarning, TMsgDlgType::mtWarning, mbOK);
  }
}

void TVORAXForm::LoadValues(std::string_view Text, TObject* /*Sender*/) {
  auto& count_edit = Control<TEdit>("edNumLayers");
  const int old_count = StrToInt(Trim(count_edit.Text()));
  ReadValues(Text);
  const int new_count = StrToInt(Trim(count_edit.Text()));

  if (LayerStructure) {
    TLayerStructure& structure = *LayerStructure;
    T_ANE_ListOfIndexedLayerLists& units = structure.UnitLayerLists();
    auto* grid = dynamic_cast<T_ANE_Layer*>(structure.PreUnitLayers().GetLayerByName(TVORAXGridLayer.LayerName()));
    auto* wells = dynamic_cast<T_ANE_Layer*>(structure.PreUnitLayers().GetLayerByName(TWellLayer.LayerName()));
    auto delete_list = [](T_ANE_ListOfIndexedParameterLists& lists, int position) {
      if (T_ANE_IndexedParameterList* list = lists.GetNonDeletedItem(position)) list->DeleteAll();
    };
    // From the last element layer up, each at its place among the lists not
    // marked for removal.
    for (int k = old_count; k > new_count && k >= 1; --k) {
      if (T_ANE_IndexedLayerList* list = units.GetNonDeletedItem(k - 1)) list->DeleteAll();
      if (grid) {
        delete_list(grid->UnitParamLists(), k - 1);
        delete_list(grid->TimeParamLists(), k - 1);
      }
      if (wells) delete_list(wells->UnitParamLists(), k - 1);
    }
    if (new_count > old_count) {
      for (int k = old_count; k < new_count; ++k) {
        // Before the bottom node layer's list, which stays last.
        TGeologicUnit.Create(&units, units.Count() - 1);
        if (grid) {
          TGridUnitParameters.Create(&grid->UnitParamLists());
          TGridNLParameters.Create(&grid->TimeParamLists());
        }
      }
      const bool wells_on = Control<TCheckBox>("cbWells").Checked() &&
                            Control<TRadioGroup>("rgCoord").ItemIndex() != kCylindrical;
      // Lists marked for removal do not count: an edit may have deleted
      // element layers before this text came.
      if (wells && wells_on)
        while (LiveListCount(wells->UnitParamLists()) < new_count)
          TWellUnitParameters.Create(&wells->UnitParamLists());
    }
    structure.RenumberIndexedLists();
  }
  SetGridLabels();
}

std::string TVORAXForm::DefaultValFileName() const {
  const bool cylindrical = Control<TRadioGroup>("rgCoord").ItemIndex() == kCylindrical;
  const std::string name = cylindrical ? "VoraxCylindrical.val" : "VoraxCartesian.val";
  // Without the library's folder the name alone: never the root folder.
  const std::optional<std::string> folder = PluginFolder();
  return folder ? *folder + PathDelim + name : name;
}

void TVORAXForm::btnSaveDefaultClick(TObject* /*Sender*/) {
  auto& dialog = Control<TSaveDialog>("SaveDialog1");
  dialog.FileName = DefaultValFileName();
  if (!dialog.Execute()) return;
  // Cut at CR LF only, so that the file holds the text byte for byte.
  const std::string text = WriteValues();
  TStringList lines;
  for (size_t at = 0, end; (end = text.find(kLineEnd, at)) != std::string::npos; at = end + kLineEnd.size())
    lines.Add(text.substr(at, end - at));
  lines.SaveToFile(dialog.FileName);
}

void TVORAXForm::btnLoadClick(TObject* Sender) {
  auto& dialog = Control<TOpenDialog>("OpenDialog1");
  if (!dialog.Execute()) return;
  TStringList lines;
  lines.LoadFromFile(dialog.FileName);
  LoadValues(lines.Text(), Sender);
}

}  // namespace vorax_gui
