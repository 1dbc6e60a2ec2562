/*
 * Runs the platform's services against a table of C callbacks, with InstalledDesktop playing the
 * desktop. A call such as MessageDlg or ShowModal ends up in a callback, which notes it in calls
 * and returns a canned answer that the service turns into its result. The desktop is installed
 * before the Platform is created and removed when the test ends. With no table, or with an empty
 * slot, the services answer as if the user had cancelled or said no.
 */
#include "plugin/platform/desktop_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/anecb/vxd_desktop.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/forms.h"
#include "plugin/platform/platform.h"
#include "plugin/platform/services.h"
#include "plugin/platform/stdctrls.h"

namespace vorax_gui {
namespace {

// A desktop table over a recorder, installed for the test's life.
struct InstalledDesktop {
  std::vector<std::string> calls;
  // Played on the modal form: the text goes into edName, then the click on btnOK closes the form
  // with mrOk.
  std::string script = "set edName run1; click btnOK";
  int32_t answer = VXD_ANSWER_YES;
  std::string buffer;  // the desktop's own text, overwritten at its next call
  std::string clipboard;

  // With full false only message_box is set; the other slots stay null from the value
  // initialisation of d.
  explicit InstalledDesktop(bool full = true) {
    VXD_Desktop d{};
    d.size = sizeof d;
    // The callbacks capture nothing, because they must convert to plain C function pointers. They
    // find this object through the context instead, so it must stay at the same address while
    // installed.
    d.context = this;
    d.message_box = [](void* c, const char* kind, const char*, const char* text, int32_t buttons) {
      auto& self = *static_cast<InstalledDesktop*>(c);
      self.calls.push_back(std::string("message ") + kind + ": " + text + " " + std::to_string(buttons));
      return self.answer;
    };
    if (full) {
      d.next_modal = [](void* c, const char* form_class, const char* name) -> const char* {
        auto& self = *static_cast<InstalledDesktop*>(c);
        self.calls.push_back(std::string("modal ") + form_class + " " + name);
        self.buffer = self.script;
        // Null tells the caller that there is no script for this form.
        return self.script.empty() ? nullptr : self.buffer.c_str();
      };
      d.common_dialog = [](void* c, const char* kind, const char* title, const char* initial) -> const char* {
        auto& self = *static_cast<InstalledDesktop*>(c);
        self.calls.push_back(std::string("dialog ") + kind + " \"" + title + "\" " + initial);
        self.buffer = "/work/chosen.val";
        return self.buffer.c_str();
      };
      d.shell_open = [](void* c, const char* target, const char* dir) {
        static_cast<InstalledDesktop*>(c)->calls.push_back(std::string("shell ") + target + " in " + dir);
        return int32_t{1};
      };
      d.beep = [](void* c) { static_cast<InstalledDesktop*>(c)->calls.push_back("beep"); };
      d.clipboard_get = [](void* c) -> const char* { return static_cast<InstalledDesktop*>(c)->clipboard.c_str(); };
      d.clipboard_set = [](void* c, const char* text) { static_cast<InstalledDesktop*>(c)->clipboard = text; };
      d.note = [](void* c, const char* line) {
        static_cast<InstalledDesktop*>(c)->calls.push_back(std::string("note ") + line);
      };
      d.setting = [](void*, const char* name) -> const char* {
        // Any other setting gets null, meaning that the desktop has no say in it.
        return std::string(name) == "decimal-separator" ? "," : nullptr;
      };
    }
    VXD_InstallDesktop(&d);
  }
  // Uninstalls, so that no later test calls into a destroyed object and the next one starts
  // without a desktop.
  ~InstalledDesktop() { VXD_InstallDesktop(nullptr); }
};

class TDeskForm : public TForm {
 public:
  explicit TDeskForm(TComponent* owner) : TForm(owner) {
    SetName("DeskForm");
    edName = new TEdit(this);
    edName->SetName("edName");
    edName->SetParent(this);
    auto* ok = new TButton(this);
    ok->SetName("btnOK");
    ok->SetParent(this);
    // A click on a button with a ModalResult ends the form's ShowModal with that result.
    ok->ModalResult = mrOk;
  }
  // This is the class name that next_modal receives, as in "modal TDeskForm DeskForm".
  std::string_view ClassName() const override { return "TDeskForm"; }
  TEdit* edName;
};

TEST(DesktopDriverTest, WithoutADesktopEverythingAnswersCancelOrNoAndNothingIsShown) {
  Platform platform;
  ScopedPlatform scope(platform);
  auto form = CreateOwned<TDeskForm>();
  EXPECT_EQ(form->ShowModal(), mrCancel);
  // The answer has to be one of the offered buttons. Yes/No has no Cancel, so the refusal is No.
  EXPECT_EQ(MessageDlg("Save?", TMsgDlgType::mtConfirmation, mbYesNo), mrNo);
  auto* open = new TOpenDialog(form.get());
  EXPECT_FALSE(open->Execute());
  EXPECT_FALSE(ShellOpen("https://example.org"));
  EXPECT_FALSE(Clipboard().HasText());
  EXPECT_EQ(platform.settings().DecimalSeparator(), '.');
  Beep();
}

TEST(DesktopDriverTest, ForwardsEveryServiceToTheInstalledDesktop) {
  InstalledDesktop desktop;
  Platform platform;
  ScopedPlatform scope(platform);
  auto form = CreateOwned<TDeskForm>();
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(form->edName->Text(), "run1");
  EXPECT_EQ(MessageDlg("Save?", TMsgDlgType::mtConfirmation, mbYesNo), mrYes);
  auto* save = new TSaveDialog(form.get());
  save->Title = "Save defaults";
  // The old name goes out as the dialog's initial value and is replaced by the answer.
  save->FileName = "/work/old.val";
  EXPECT_TRUE(save->Execute());
  EXPECT_EQ(save->FileName, "/work/chosen.val");
  EXPECT_TRUE(ShellOpen("mailto:infoexample.org", "/work"));
  Clipboard().SetAsText("4\t1.5");
  EXPECT_EQ(Clipboard().AsText(), "4\t1.5");
  Beep();
  // Printing has no slot of its own and arrives as a note. A document without a page break counts
  // as 1 page.
  Printer().Title = "chart";
  Printer().BeginDoc();
  Printer().EndDoc();
  EXPECT_EQ(platform.settings().DecimalSeparator(), ',');
  EXPECT_EQ(FloatToStr(2.5), "2,5");
  // The clipboard and setting callbacks record nothing, so those steps are missing from the list.
  // The 12 is the mbYesNo button set passed on as a number.
  EXPECT_EQ(desktop.calls,
            (std::vector<std::string>{"modal TDeskForm DeskForm", "message confirmation: Save? 12",
                                      "dialog save \"Save defaults\" /work/old.val",
                                      "shell mailto:infoexample.org in /work", "beep", "note print chart: 1 page"}));
}

TEST(DesktopDriverTest, AnAnswerThatIsNotOfferedAndMissingSlotsCountAsNobody) {
  InstalledDesktop desktop(false);
  // Retry is not among Yes, No and Cancel, so the answer is dropped and the box counts as
  // cancelled.
  desktop.answer = VXD_ANSWER_RETRY;
  Platform platform;
  ScopedPlatform scope(platform);
  EXPECT_EQ(MessageDlg("Save?", TMsgDlgType::mtConfirmation, mbYesNoCancel), mrCancel);
  auto form = CreateOwned<TDeskForm>();
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_FALSE(ShellOpen("x"));
  // The message box did reach the desktop; the form and ShellOpen met empty slots and left no
  // entry.
  EXPECT_EQ(desktop.calls.size(), 1u);
}

TEST(DesktopDriverTest, AFormTheDesktopDoesNotScriptAnswersCancel) {
  InstalledDesktop desktop;
  // An empty script makes next_modal return null, so the form is cancelled with its edit
  // untouched.
  desktop.script.clear();
  Platform platform;
  ScopedPlatform scope(platform);
  auto form = CreateOwned<TDeskForm>();
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(form->edName->Text(), "");
}

}  // namespace
}  // namespace vorax_gui
