#include "plugin/platform/form_script.h"

#include <optional>

#include "plugin/platform/conversions.h"
#include "plugin/platform/user_input.h"

namespace vorax_gui {

namespace {

struct Action {
  std::string verb;
  std::string name;
  std::optional<std::string> index;  // what stood in [...]
  std::string value;
};

class ScriptRun {
 public:
  ScriptRun(TCustomForm& form, std::string action) : form_(form), action_(std::move(action)) {}

  [[noreturn]] void Fail(const std::string& why) const {
    throw EFormScriptError("Form script for " + std::string(form_.ClassName()) + ": " + why + " in \"" +
                           action_ + "\"");
  }

  Action Parse() const {
    Action action;
    size_t pos = 0;
    const std::string& text = action_;
    while (pos < text.size() && text[pos] != ' ' && text[pos] != '\t') ++pos;
    action.verb = LowerCase(text.substr(0, pos));
    std::string rest = Trim(std::string_view(text).substr(pos));
    if (action.verb == "result") {
      action.value = rest;
      return action;
    }
    if (action.verb != "set" && action.verb != "click") Fail("unknown action \"" + action.verb + "\"");
    size_t end = 0;
    while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t' && rest[end] != '[') ++end;
    action.name = rest.substr(0, end);
    if (action.name.empty()) Fail("no control named");
    if (end < rest.size() && rest[end] == '[') {
      const size_t close = rest.find(']', end);
      if (close == std::string::npos) Fail("no \"]\" after the index");
      action.index = Trim(std::string_view(rest).substr(end + 1, close - end - 1));
      end = close + 1;
    }
    action.value = Unquote(Trim(std::string_view(rest).substr(end)));
    if (action.verb == "click" && (!action.value.empty() || action.index)) Fail("click takes only a name");
    return action;
  }

  std::string Unquote(const std::string& value) const {
    if (value.empty() || value[0] != '"') return value;
    std::string text;
    size_t pos = 1;
    for (; pos < value.size() && value[pos] != '"'; ++pos) {
      if (value[pos] == '\\' && pos + 1 < value.size()) {
        ++pos;
        text += value[pos] == 'n' ? '\n' : value[pos];
      } else {
        text += value[pos];
      }
    }
    if (pos >= value.size()) Fail("no closing quote");
    if (!Trim(std::string_view(value).substr(pos + 1)).empty()) Fail("text after the closing quote");
    return text;
  }

  bool Truth(const std::string& value) const {
    for (const char* yes : {"1", "true", "yes", "checked", "on"}) {
      if (SameText(value, yes)) return true;
    }
    for (const char* no : {"0", "false", "no", "unchecked", "off"}) {
      if (SameText(value, no)) return false;
    }
    Fail("\"" + value + "\" is neither on nor off");
  }

  int Number(const std::string& value) const {
    int32_t number = 0;
    if (!TryStrToInt(value, number)) Fail("\"" + value + "\" is no index");
    return number;
  }

  // The item whose text (accelerator marks ignored) is value, else value as an index.
  int ItemOf(const TStringList& items, const std::string& value) const {
    auto plain = [](std::string_view text) {
      std::string shown;
      for (char c : text) {
        if (c != '&') shown += c;
      }
      return shown;
    };
    for (int i = 0; i < items.Count(); ++i) {
      if (SameText(plain(items[i]), plain(value))) return i;
    }
    return Number(value);
  }

  // Focus to control, or fail when the focused control keeps it.
  void FocusFor(TWinControl& control) const {
    user::Focus(control);
    for (TControl* up = form_.ActiveControl(); up; up = up->Parent()) {
      if (up == &control) return;
    }
    const TWinControl* active = form_.ActiveControl();
    Fail("the focus stayed on " + (active ? active->Name() : std::string("nothing")));
  }

  void TypeOver(TWinControl& control, const std::string& value) const {
    FocusFor(control);
    if (auto* edit = dynamic_cast<TCustomEdit*>(&control)) edit->SelectAll();
    if (auto* combo = dynamic_cast<TCustomComboBox*>(&control)) combo->SelectAll();
    if (value.empty()) {
      user::PressKey(control, VK_DELETE);
    } else {
      user::TypeText(control, value);
    }
  }

  void Set(TComponent& component, const Action& action) const {
    if (action.index) {
      const std::string& index = *action.index;
      if (auto* grid = dynamic_cast<TCustomGrid*>(&component)) {
        const size_t comma = index.find(',');
        if (comma == std::string::npos) Fail("a cell needs [COL,ROW]");
        user::EditCell(*grid, Number(Trim(index.substr(0, comma))), Number(Trim(index.substr(comma + 1))),
                       action.value);
        return;
      }
      if (auto* list = dynamic_cast<TCheckListBox*>(&component)) {
        const int item = Number(index);
        if (list->Checked(item) != Truth(action.value)) user::ToggleItem(*list, item);
        return;
      }
      Fail(action.name + " takes no index");
    }
    if (auto* combo = dynamic_cast<TCustomComboBox*>(&component)) {
      if (combo->Editable()) {
        TypeOver(*combo, action.value);
      } else {
        user::ChooseItem(*combo, ItemOf(combo->Items(), action.value));
      }
      return;
    }
    if (auto* edit = dynamic_cast<TCustomEdit*>(&component)) {
      TypeOver(*edit, action.value);
      return;
    }
    if (auto* box = dynamic_cast<TCheckBox*>(&component)) {
      if (box->Checked() != Truth(action.value)) user::Click(*box);
      return;
    }
    if (auto* radio = dynamic_cast<TRadioButton*>(&component)) {
      if (!Truth(action.value)) Fail("a radio button is unchecked by checking another");
      if (!radio->Checked()) user::Click(*radio);
      return;
    }
    if (auto* group = dynamic_cast<TRadioGroup*>(&component)) {
      user::ChooseItem(*group, ItemOf(group->Items(), action.value));
      return;
    }
    if (auto* list = dynamic_cast<TListBox*>(&component)) {
      user::ChooseItem(*list, ItemOf(list->Items(), action.value));
      return;
    }
    if (auto* pages = dynamic_cast<TPageControl*>(&component)) {
      for (int i = 0; i < pages->PageCount(); ++i) {
        TTabSheet* page = pages->Pages(i);
        if (SameText(page->Name(), action.value) || SameText(page->Caption(), action.value)) {
          user::SelectPage(*pages, *page);
          return;
        }
      }
      const int index = Number(action.value);
      if (index < 0 || index >= pages->PageCount()) Fail("no page " + action.value);
      user::SelectPage(*pages, *pages->Pages(index));
      return;
    }
    Fail(action.name + " (" + std::string(component.ClassName()) + ") takes no value");
  }

  void Run() const {
    const Action action = Parse();
    if (action.verb == "result") {
      const TModalResult result = ModalResultFromName(action.value);
      if (result == mrNone) Fail("\"" + action.value + "\" is no result");
      form_.SetModalResult(result);
      return;
    }
    TComponent* component = FindComponentDeep(form_, action.name);
    if (!component) Fail("no control named \"" + action.name + "\"");
    try {
      if (action.verb == "click") {
        if (auto* item = dynamic_cast<TMenuItem*>(component)) {
          user::ClickMenuItem(*item);
        } else if (auto* control = dynamic_cast<TControl*>(component)) {
          user::Click(*control);
        } else {
          Fail(action.name + " (" + std::string(component->ClassName()) + ") cannot be clicked");
        }
        return;
      }
      Set(*component, action);
    } catch (const user::EUserActionError& e) {
      Fail(e.Message());
    }
  }

 private:
  TCustomForm& form_;
  std::string action_;
};

}  // namespace

std::vector<std::string> SplitFormScript(std::string_view script) {
  std::vector<std::string> actions;
  std::string current;
  bool quoted = false;
  for (size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    if (quoted && c == '\\' && i + 1 < script.size()) {
      current += c;
      current += script[++i];
      continue;
    }
    if (c == '"') quoted = !quoted;
    if (c == ';' && !quoted) {
      if (std::string action = Trim(current); !action.empty()) actions.push_back(action);
      current.clear();
      continue;
    }
    current += c;
  }
  if (std::string action = Trim(current); !action.empty()) actions.push_back(action);
  return actions;
}

void RunFormScript(TCustomForm& form, std::string_view script) {
  const std::vector<std::string> actions = SplitFormScript(script);
  for (size_t i = 0; i < actions.size(); ++i) {
    ScriptRun(form, actions[i]).Run();
    if (form.ModalResult() != mrNone && form.ModalCanEnd()) {
      if (i + 1 < actions.size()) {
        throw EFormScriptError("Form script for " + std::string(form.ClassName()) +
                               ": the form was closed before \"" + actions[i + 1] + "\"");
      }
      return;
    }
  }
}

TComponent* FindComponentDeep(const TComponent& owner, std::string_view name) {
  if (TComponent* direct = owner.FindComponent(name)) return direct;
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    if (TComponent* deeper = FindComponentDeep(*owner.Components(i), name)) return deeper;
  }
  return nullptr;
}

}  // namespace vorax_gui
