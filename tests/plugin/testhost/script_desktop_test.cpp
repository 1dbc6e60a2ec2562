/*
 * Checks the desktop that answers forms, message boxes, file dialogs and settings from a prepared
 * script instead of a user. Answers are used up as they are asked for, and each request is printed
 * to the stream given at construction, so the tests compare both the answers and the transcript.
 * When the script runs out, the desktop falls back to cancelling or to No. The last test covers
 * the parsers that turn command-line text into such answers.
 */
#include "plugin/testhost/script_desktop.h"

#include <sstream>

#include <gtest/gtest.h>

namespace vorax_gui::testhost {
namespace {

TEST(ScriptDesktop, AFormTakesTheFirstScriptOfItsClassAndAnUnscriptedOneCancels) {
  DesktopScript script;
  script.modals = {{"TRunForm", "set rgRunChoice 0; click btnRun"},
                   {"TPromptForm", "result OK"},
                   {"TRunForm", "result Cancel"}};
  std::ostringstream out;
  ScriptDesktop desktop(script, out);
  // The prompt's script is second in the list but is found by its class; the earlier TRunForm
  // entry stays for its own form.
  EXPECT_STREQ(desktop.next_modal("TPromptForm", "p"), "result OK");
  EXPECT_STREQ(desktop.next_modal("TRunForm", "r"), "set rgRunChoice 0; click btnRun");
  EXPECT_STREQ(desktop.next_modal("TRunForm", "r"), "result Cancel");
  // Both TRunForm scripts are used up. Null tells the caller to cancel, and the transcript says
  // so.
  EXPECT_EQ(desktop.next_modal("TRunForm", "r"), nullptr);
  EXPECT_EQ(out.str(),
            "modal TPromptForm: result OK\n"
            "modal TRunForm: set rgRunChoice 0; click btnRun\n"
            "modal TRunForm: result Cancel\n"
            "modal TRunForm: Cancel\n");
}

TEST(ScriptDesktop, QuestionsTakeTheQueuedAnswersAndPlainBoxesLeaveThem) {
  DesktopScript script;
  script.answers = {"No", "Yes"};
  std::ostringstream out;
  ScriptDesktop desktop(script, out);
  // A box with only an OK button asks nothing, so it must not use up the "No" queued for the first
  // real question.
  EXPECT_EQ(desktop.message_box("error", "c", "Bad value", VXD_BTN_OK), VXD_ANSWER_OK);
  EXPECT_EQ(desktop.message_box("confirmation", "c", "Save?", VXD_BTN_YES | VXD_BTN_NO), VXD_ANSWER_NO);
  EXPECT_EQ(desktop.message_box("confirmation", "c", "Sure?", VXD_BTN_YES | VXD_BTN_NO | VXD_BTN_CANCEL),
            VXD_ANSWER_YES);
  // The queue is empty from here on. The fallback is Cancel where the box offers it and No where
  // it has only Yes and No.
  EXPECT_EQ(desktop.message_box("confirmation", "c", "Again?", VXD_BTN_YES | VXD_BTN_NO | VXD_BTN_CANCEL),
            VXD_ANSWER_CANCEL);
  EXPECT_EQ(desktop.message_box("warning", "c", "Go on?", VXD_BTN_YES | VXD_BTN_NO), VXD_ANSWER_NO);
  EXPECT_EQ(out.str(),
            "message error: Bad value\nmessage confirmation: Save?\nmessage confirmation: Sure?\n"
            "message confirmation: Again?\nmessage warning: Go on?\n");
}

TEST(ScriptDesktop, DialogsShellBeepsNotesAndSettingsArePrintedOrAnswered) {
  DesktopScript script;
  // "-" stands for a dialog the user cancels. The third dialog finds the list empty and cancels
  // too.
  script.files = {"/data/a.map", "-"};
  script.decimal_separator = ",";
  script.executable_folder = "/opt/vorax";
  std::ostringstream out;
  ScriptDesktop desktop(script, out);
  EXPECT_STREQ(desktop.common_dialog("open", "Open", ""), "/data/a.map");
  EXPECT_EQ(desktop.common_dialog("save", "Save", ""), nullptr);
  EXPECT_EQ(desktop.common_dialog("open", "Open", ""), nullptr);
  EXPECT_EQ(desktop.shell_open("help.htm", "/opt/vorax/"), 1);
  desktop.beep();
  desktop.note("picture written");
  EXPECT_EQ(out.str(),
            "dialog open: /data/a.map\ndialog save: Cancel\ndialog open: Cancel\n"
            "shell open help.htm in /opt/vorax/\nbeep\nnote picture written\n");
  EXPECT_STREQ(desktop.setting("decimal-separator"), ",");
  // A slash is added to the folder given as "/opt/vorax". A setting that the script leaves out
  // answers null.
  EXPECT_STREQ(desktop.setting("executable-folder"), "/opt/vorax/");
  EXPECT_EQ(desktop.setting("short-date-format"), nullptr);
  // Null until something is set, which keeps an untouched clipboard apart from one holding text.
  EXPECT_EQ(desktop.clipboard_get(), nullptr);
  desktop.clipboard_set("1\t2");
  EXPECT_STREQ(desktop.clipboard_get(), "1\t2");
}

TEST(ScriptDesktop, ScriptsOnTheCommandLineAreReadStrictly) {
  const auto modal = parse_modal_answer("TRunForm: set rgRunChoice 0; click btnRun");
  ASSERT_TRUE(modal);
  EXPECT_EQ(modal->form_class, "TRunForm");
  EXPECT_EQ(modal->script, "set rgRunChoice 0; click btnRun");
  EXPECT_FALSE(parse_modal_answer("set rgRunChoice 0"));
  // The colon alone is not enough: the form class before it may not be empty.
  EXPECT_FALSE(parse_modal_answer(": click btnRun"));
  EXPECT_EQ(parse_message_answer("Cancel"), std::optional<int32_t>(VXD_ANSWER_CANCEL));
  // Answers are matched by exact case, so "yes" is not taken for "Yes".
  EXPECT_FALSE(parse_message_answer("yes"));
}

}  // namespace
}  // namespace vorax_gui::testhost
