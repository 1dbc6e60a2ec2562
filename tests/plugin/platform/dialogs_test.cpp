/*
 * Checks message boxes and the file, font and colour dialogs against a scripted driver. A test
 * queues answers by dialog kind, runs the dialogs, then looks at the results, the requests the
 * driver kept and its log. Answers are used up in the order they were queued, so the Execute calls
 * must follow that order. One case runs on a bare Platform to show the answers given when there is
 * no desk at all.
 */
#include "plugin/platform/dialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "plugin/platform/forms.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

TEST(MessageDlgTest, BoxesAreCaptionedByKindAndQuestionsTakeTheScriptedAnswer) {
  TestDesk desk;
  // One answer is enough for three boxes: those with only an OK button answer themselves and take
  // nothing from the queue.
  desk.driver.AnswerMessage(mrNo);
  EXPECT_EQ(MessageDlg("Do you wish to accept your changes in chart format?", TMsgDlgType::mtConfirmation,
                       mbYesNoCancel),
            mrNo);
  EXPECT_EQ(MessageDlg("Unable to load vorax.met", TMsgDlgType::mtError, mbOK), mrOk);
  ShowMessage("Done");
  ASSERT_EQ(desk.driver.Messages().size(), 3u);
  EXPECT_EQ(desk.driver.Messages()[0].caption, "Confirm");
  EXPECT_EQ(desk.driver.Messages()[1].caption, "Error");
  EXPECT_EQ(desk.driver.Messages()[2].caption, desk.platform.application().Title);
  EXPECT_EQ(desk.driver.Log(),
            (std::vector<std::string>{"message confirmation: Do you wish to accept your changes in chart format? -> No",
                                      "message error: Unable to load vorax.met", "message message: Done"}));
}

TEST(MessageDlgTest, AnUnscriptedQuestionFailsTheTest) {
  // Requires exactly one failure, carrying this text. The comparison inside must therefore hold,
  // which shows that the unscripted question still answers No. The desk is created inside the
  // block so that its whole life falls under the check.
  EXPECT_NONFATAL_FAILURE(
      {
        TestDesk desk;
        EXPECT_EQ(MessageDlg("Delete?", TMsgDlgType::mtConfirmation, mbYesNo), mrNo);
      },
      "unscripted question: Delete?");
}

TEST(MessageDlgTest, WithoutADesktopQuestionsAnswerCancelOrNo) {
  Platform platform;
  ScopedPlatform scope(platform);
  EXPECT_EQ(MessageDlg("?", TMsgDlgType::mtConfirmation, mbYesNoCancel), mrCancel);
  EXPECT_EQ(MessageDlg("?", TMsgDlgType::mtConfirmation, mbYesNo), mrNo);
  EXPECT_EQ(MessageDlg("!", TMsgDlgType::mtWarning, mbOK), mrOk);
}

TEST(TOpenDialogTest, TheRequestCarriesTheDialogsStateAndTheAnswerGetsTheDefaultExtension) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* dialog = new TSaveDialog(form.get());
  dialog->Filter = "Val Files|*.val|All Files|*.*";
  dialog->DefaultExt = "val";
  dialog->InitialDir = "/work";
  // This answer has no extension and gets .val; /work/run.txt below already has one and keeps it.
  desk.driver.AnswerDialog(CommonDialogKind::Save, "/work/VoraxCartesian");
  desk.driver.AnswerDialog(CommonDialogKind::Save, std::nullopt);
  desk.driver.AnswerDialog(CommonDialogKind::Save, "/work/run.txt");
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->FileName, "/work/VoraxCartesian.val");
  EXPECT_FALSE(dialog->Execute());
  // A cancelled dialog leaves the earlier file name alone.
  EXPECT_EQ(dialog->FileName, "/work/VoraxCartesian.val");
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->FileName, "/work/run.txt");
  const auto& requests = desk.driver.Dialogs();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].initial, "/work");
  // Once there is a file name it is sent as the initial value in place of InitialDir.
  EXPECT_EQ(requests[1].initial, "/work/VoraxCartesian.val");
  EXPECT_EQ(requests[0].filter, "Val Files|*.val|All Files|*.*");
  EXPECT_EQ(requests[0].default_ext, "val");
  // The log shows the answers as scripted, before the default extension is added.
  EXPECT_EQ(desk.driver.Log({"dialog"}),
            (std::vector<std::string>{"dialog save: /work/VoraxCartesian", "dialog save: Cancel",
                                      "dialog save: /work/run.txt"}));
}

TEST(FontAndColorDialogTest, AnswersBecomeTheFontAndTheColour) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* fonts = new TFontDialog(form.get());
  auto* colors = new TColorDialog(form.get());
  colors->Color = clBlue;
  // The fields are name, height, styles and colour, separated by commas. An empty style field
  // means a plain font, as in the initial "Arial,11,,clWindowText".
  desk.driver.AnswerDialog(CommonDialogKind::Font, "Times New Roman,13,bold italic,clRed");
  desk.driver.AnswerDialog(CommonDialogKind::Font, "no font");
  desk.driver.AnswerDialog(CommonDialogKind::Color, "$00FFFF");
  ASSERT_TRUE(fonts->Execute());
  EXPECT_EQ(fonts->Font.Name, "Times New Roman");
  EXPECT_EQ(fonts->Font.Height, 13);
  EXPECT_EQ(fonts->Font.Style, fsBold | fsItalic);
  EXPECT_EQ(fonts->Font.Color, clRed);
  const TFont kept = fonts->Font;
  // The text "no font" can't be read as a font, so the one chosen before is kept.
  fonts->Execute();
  EXPECT_EQ(fonts->Font, kept);
  ASSERT_TRUE(colors->Execute());
  // Red is the lowest byte of a colour: $00FFFF has blue 00, green FF and red FF, which is
  // RGB(255, 255, 0).
  EXPECT_EQ(colors->Color, RGB(255, 255, 0));
  EXPECT_EQ(desk.driver.Dialogs()[0].initial, "Arial,11,,clWindowText");
  EXPECT_EQ(desk.driver.Dialogs()[2].initial, std::to_string(clBlue));
  EXPECT_EQ(FontFromText(FontToText(kept)), kept);
}

}  // namespace
}  // namespace vorax_gui
