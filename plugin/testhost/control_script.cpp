/*
 * Drives the plug-in's entry fields from a text script and prints what they show and which events
 * fire. run_control_script splits the scripts into actions and hands them in order to one Bench,
 * which holds the platform, the form and its fields. Bench::Run cuts an action into words, finds
 * the named field and performs the user gesture or property change; the field's handlers print
 * while that runs. BenchDriver keeps the beep count that show prints and resets. A field has to be
 * made by "entry" before another action names it, and a failing action ends the run with
 * CommandError.
 */
#include "plugin/testhost/control_script.h"

#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "plugin/dialog/ArgusDataEntry.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/desktop_driver.h"
#include "plugin/platform/form_script.h"
#include "plugin/platform/forms.h"
#include "plugin/platform/platform.h"
#include "plugin/platform/stdctrls.h"
#include "plugin/platform/user_input.h"

namespace vorax_gui::testhost {

namespace {

// The desktop's driver, counting the beeps and quiet while the bench sets
// up a control (that is no user's doing).
class BenchDriver : public UiDriver {
 public:
  void ShowModal(TCustomForm& form) override { desktop_.ShowModal(form); }
  TModalResult MessageBox(TMsgDlgType type, std::string_view caption, std::string_view text,
                          TMsgDlgButtons buttons) override {
    return desktop_.MessageBox(type, caption, text, buttons);
  }
  std::optional<std::string> CommonDialog(const CommonDialogRequest& request) override {
    return desktop_.CommonDialog(request);
  }
  bool ShellOpen(std::string_view target, std::string_view directory) override {
    return desktop_.ShellOpen(target, directory);
  }
  void Beep() override {
    // While quiet is set a beep is neither counted nor passed on, so setting up a field leaves no
    // trace in the number that show prints.
    if (quiet) return;
    ++beeps;
    desktop_.Beep();
  }
  std::optional<std::string> ClipboardText() override { return desktop_.ClipboardText(); }
  void SetClipboardText(std::string_view text) override { desktop_.SetClipboardText(text); }
  void Note(std::string_view line) override { desktop_.Note(line); }
  std::optional<std::string> Setting(std::string_view name) override { return desktop_.Setting(name); }

  int beeps = 0;
  bool quiet = false;

 private:
  DesktopDriver desktop_;
};

// Escapes the two characters that ParseAction unescapes, so a printed text reads back as the same
// text: a"b becomes "a\"b".
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The action's first count words and the rest: blanks around it dropped, a
// double-quoted rest unquoted (\" and \\ inside).
struct Action {
  // Holds fewer than the count asked for when the text runs out, which Run tests through size().
  std::vector<std::string> words;
  // Empty both when nothing follows the words and when the script gives an empty pair of quotes.
  std::string rest;
};

// With count 3, the text: set a Text " x " gives the words set, a and Text and the rest x with a
// blank on either side, because only blanks outside the quotes are trimmed.
Action ParseAction(std::string_view text, size_t count) {
  Action action;
  size_t pos = 0;
  while (action.words.size() < count) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos == text.size()) break;
    const size_t end = text.find(' ', pos);
    action.words.emplace_back(text.substr(pos, end - pos));
    // Without a further blank, end is npos; pos has to become the text's size instead, since the
    // substr(pos) after the loop throws for a position past the end.
    pos = end == std::string_view::npos ? text.size() : end;
  }
  const std::string rest = Trim(text.substr(pos));
  // The size test keeps a lone quote from counting as both the opening and the closing one; it
  // stays in the rest as it is.
  if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
    for (size_t i = 1; i + 1 < rest.size(); ++i) {
      // A backslash is dropped and the character after it taken as it stands. Directly before the
      // closing quote there is nothing left to escape, so the backslash itself is kept: "a\"
      // yields a\.
      if (rest[i] == '\\' && i + 2 < rest.size()) ++i;
      action.rest += rest[i];
    }
  } else {
    action.rest = rest;
  }
  return action;
}

// Values are held as int so that one Lookup serves data types, combo box styles and key codes
// alike; the caller casts the result back to its own type.
struct Named {
  std::string_view name;
  int value;
};

constexpr Named kDataTypes[] = {
    {"custom", static_cast<int>(TDataType::dtCustom)},   {"string", static_cast<int>(TDataType::dtString)},
    {"integer", static_cast<int>(TDataType::dtInteger)}, {"real", static_cast<int>(TDataType::dtReal)},
    {"boolean", static_cast<int>(TDataType::dtBoolean)},
};
constexpr Named kStyles[] = {
    {"csDropDown", static_cast<int>(TComboBoxStyle::csDropDown)},
    {"csSimple", static_cast<int>(TComboBoxStyle::csSimple)},
    {"csDropDownList", static_cast<int>(TComboBoxStyle::csDropDownList)},
    {"csOwnerDrawFixed", static_cast<int>(TComboBoxStyle::csOwnerDrawFixed)},
    {"csOwnerDrawVariable", static_cast<int>(TComboBoxStyle::csOwnerDrawVariable)},
};
constexpr Named kKeys[] = {
    {"Backspace", VK_BACK}, {"Delete", VK_DELETE}, {"Left", VK_LEFT},    {"Right", VK_RIGHT},
    {"Home", VK_HOME},      {"End", VK_END},       {"Enter", VK_RETURN}, {"Escape", VK_ESCAPE},
};

// Returns the value of the first row whose name matches, either in full or after the first two
// characters of the given name are dropped. Without a match the error lists the table's names,
// with what telling the reader which kind of word was expected.
template <size_t N>
int Lookup(const Named (&table)[N], std::string_view name, std::string_view what) {
  for (const Named& entry : table) {
    // "dtReal" reads as "real".
    if (SameText(entry.name, name) || (name.size() > 2 && SameText(entry.name, name.substr(2)))) {
      return entry.value;
    }
  }
  std::string known;
  for (const Named& entry : table) known += (known.empty() ? "" : ", ") + std::string(entry.name);
  throw CommandError("controls: unknown " + std::string(what) + " " + std::string(name) + " (" + known + ")");
}

bool ParseBool(std::string_view text) {
  if (text == "1" || SameText(text, "true")) return true;
  if (text == "0" || SameText(text, "false")) return false;
  throw CommandError("controls: " + std::string(text) + " is neither true nor false");
}

// The mark is fixed to '.', whatever "decimal" has set for the fields, so the bounds in a script
// keep their meaning after "decimal ,".
long double ParseNumber(std::string_view text) {
  long double value = 0;
  if (!TryTextToExtended(text, '.', RealSyntax::Strict, value)) {
    throw CommandError("controls: " + std::string(text) + " is not a number");
  }
  return value;
}

// The entry fields on a form of their own, with a control to leave them for.
class Bench {
 public:
  // The driver is installed before the form is created, so whatever the form and its fields ask of
  // the desktop goes through driver_. The extra edit gives "leave" a second control to focus.
  explicit Bench(std::ostream& out) : out_(out) {
    platform_.SetDriver(&driver_);
    form_ = CreateOwned<TForm>();
    elsewhere_ = Create<TEdit>(form_.get());
    elsewhere_->SetParent(form_.get());
    form_->Show();
  }

  // Parses the text twice: first for the verb alone, then with as many words as that verb takes,
  // since the words cut off decide where the free value begins. An action that cannot run throws
  // CommandError.
  void Run(std::string_view text) {
    const Action head = ParseAction(text, 1);
    const std::string verb = head.words.empty() ? "" : head.words[0];
    // Handled before the name check because this action has no field: "decimal ," leaves just the
    // comma as its rest.
    if (verb == "decimal") {
      if (head.rest.size() != 1) throw CommandError("controls: decimal wants one character");
      platform_.settings().SetDecimalSeparator(head.rest[0]);
      return;
    }
    const Action action = ParseAction(text, verb == "set" ? 3 : 2);
    if (action.words.size() < 2) throw CommandError("controls: " + std::string(text) + ": a name is missing");
    const std::string& name = action.words[1];
    // Has to come before Entry(), which throws for a name that is not on the form yet. For the
    // other verbs that lookup runs first, so an unknown verb with an unknown name is reported as a
    // missing field.
    if (verb == "entry") return MakeEntry(name, action.rest);
    TArgusDataEntry& entry = Entry(name);
    if (verb == "type") {
      user::TypeText(entry, action.rest);
    } else if (verb == "key") {
      user::PressKey(entry, static_cast<Word>(Lookup(kKeys, action.rest, "key")));
    } else if (verb == "leave") {
      // A field that does not have the focus cannot be left, so the action then does nothing.
      if (form_->ActiveControl() == &entry) user::Focus(*elsewhere_);
    } else if (verb == "show") {
      // A "set" without a property has two words only and falls through to the unknown action
      // error.
      Show(name, entry);
    } else if (verb == "set" && action.words.size() == 3) {
      Set(entry, action.words[2], action.rest);
    } else {
      throw CommandError("controls: unknown action " + std::string(text));
    }
  }

 private:
  // The field belongs to the form from creation on, so the raw pointer kept here and in the
  // OnChange handler needs no delete.
  void MakeEntry(const std::string& name, const std::string& type) {
    if (form_->FindComponent(name)) throw CommandError("controls: " + name + " already exists");
    auto* entry = Create<TArgusDataEntry>(form_.get());
    entry->SetName(name);
    entry->SetParent(form_.get());
    // The type and the empty text are set in silence and before any handler is attached, so a new
    // field starts without printed events or counted beeps.
    driver_.quiet = true;
    entry->SetDataType(static_cast<TDataType>(Lookup(kDataTypes, type, "data type")));
    entry->SetText("");
    driver_.quiet = false;
    // Builds a handler for the events that print nothing but their name. The field's name is
    // copied into it because the handler outlives this call.
    auto print = [this, name](const char* event) {
      return [this, name, event](TObject*) { out_ << "event " << name << " " << event << "\n"; };
    };
    // Prints the text as well, read when the event fires and not when the handler is made.
    entry->OnChange = [this, name, entry](TObject*) {
      out_ << "event " << name << " OnChange " << Quoted(entry->Text()) << "\n";
    };
    entry->OnExit = print("OnExit");
    entry->OnExceedingBounds = print("OnExceedingBounds");
    entry->OnExceededBounds = print("OnExceededBounds");
    entry->OnStyleChanged = print("OnStyleChanged");
    entry->OnDataTypeChanged = print("OnDataTypeChanged");
  }

  TArgusDataEntry& Entry(const std::string& name) {
    auto* entry = form_->Find<TArgusDataEntry>(name);
    if (!entry) throw CommandError("controls: no entry field " + name);
    return *entry;
  }

  // Text is passed on as written, while the other values are parsed first, so a malformed number,
  // truth value or name throws before the field is touched.
  void Set(TArgusDataEntry& entry, const std::string& property, const std::string& value) {
    if (SameText(property, "Text")) {
      entry.SetText(value);
    } else if (SameText(property, "Max")) {
      entry.SetMax(ParseNumber(value));
    } else if (SameText(property, "Min")) {
      entry.SetMin(ParseNumber(value));
    } else if (SameText(property, "CheckMax")) {
      entry.SetCheckMax(ParseBool(value));
    } else if (SameText(property, "CheckMin")) {
      entry.SetCheckMin(ParseBool(value));
    } else if (SameText(property, "DataType")) {
      entry.SetDataType(static_cast<TDataType>(Lookup(kDataTypes, value, "data type")));
    } else if (SameText(property, "Style")) {
      entry.SetStyle(static_cast<TComboBoxStyle>(Lookup(kStyles, value, "style")));
    } else if (SameText(property, "Enabled")) {
      entry.SetEnabled(ParseBool(value));
    } else {
      throw CommandError("controls: an entry field has no property " + property +
                         " (Text, Max, Min, CheckMax, CheckMin, DataType, Style, Enabled)");
    }
  }

  void Show(const std::string& name, const TArgusDataEntry& entry) {
    out_ << name << " text " << Quoted(entry.Text()) << " last " << Quoted(entry.LastValidText()) << " output "
         << Quoted(entry.Output()) << " beeps " << driver_.beeps;
    if (form_->ActiveControl() == &entry) out_ << " focused";
    out_ << "\n";
    // The count starts afresh here: after two beeps, two shows in a row print "beeps 2" and then
    // "beeps 0".
    driver_.beeps = 0;
  }

  std::ostream& out_;
  // Declared before platform_, which is given its address, and therefore destroyed after it.
  BenchDriver driver_;
  Platform platform_;
  // Sits between platform_ and form_ on purpose: members are destroyed in reverse order, so the
  // form and its fields go first, then the scope, then the platform.
  ScopedPlatform scope_{platform_};
  Owned<TForm> form_;
  TEdit* elsewhere_ = nullptr;
};

void controls_command(Session& session, const std::vector<std::string>& args) {
  run_control_script(args, session.out);
}

// At least one script is required; the largest size_t leaves the number of scripts open.
constexpr Command kControlCommands[] = {
    {"controls", "SCRIPT...", 1, std::numeric_limits<size_t>::max(), controls_command},
};

}  // namespace

std::span<const Command> control_commands() { return kControlCommands; }

void run_control_script(const std::vector<std::string>& scripts, std::ostream& out) {
  // One bench serves the whole call, so a field made in the first script can be used in the
  // second, and a changed decimal mark carries over too.
  Bench bench(out);
  for (const std::string& script : scripts) {
    for (const std::string& action : SplitFormScript(script)) bench.Run(action);
  }
}

}  // namespace vorax_gui::testhost
