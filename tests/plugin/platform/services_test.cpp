/*
 * Checks the clipboard, shell, beeper, printer and canvas services. The first group passes
 * requests to the current platform's driver, whose log shows what arrived, while the canvas
 * records its drawing operations so that they can be compared as text.
 */
#include "plugin/platform/services.h"

#include <gtest/gtest.h>

#include "plugin/platform/controls.h"
#include "plugin/platform/platform.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

TEST(ServicesTest, ClipboardShellAndSpeakerGoToTheDriver) {
  TestDesk desk;
  EXPECT_FALSE(Clipboard().HasText());
  EXPECT_EQ(Clipboard().AsText(), "");
  Clipboard().SetAsText("4\t1.5");
  EXPECT_EQ(Clipboard().AsText(), "4\t1.5");
  // The driver's clipboard receives the picture's data as text, and a separate note names its
  // format.
  Clipboard().SetPicture({600, 400, "svg", "<svg/>"});
  EXPECT_EQ(desk.driver.Clipboard(), "<svg/>");
  EXPECT_TRUE(ShellOpen("mailto:infoexample.org"));
  // The driver now reports failure. The request is still logged, but ShellOpen returns false.
  desk.driver.SetShellResult(false);
  EXPECT_FALSE(ShellOpen("/work/help/project.htm", "/work/help"));
  Beep();
  EXPECT_EQ(desk.driver.Log(),
            (std::vector<std::string>{"clipboard 4\t1.5", "clipboard <svg/>", "note clipboard picture svg",
                                      "shell open mailto:infoexample.org in ",
                                      "shell open /work/help/project.htm in /work/help", "beep"}));
}

TEST(ServicesTest, WithoutADesktopNothingIsOpenedOrKept) {
  // This platform keeps its default driver, which opens nothing and drops clipboard text.
  Platform platform;
  ScopedPlatform scope(platform);
  EXPECT_FALSE(ShellOpen("https://example.org"));
  Clipboard().SetAsText("x");
  EXPECT_FALSE(Clipboard().HasText());
}

TEST(TPrinterTest, PagesAreRecordedAndTheJobIsNoted) {
  TestDesk desk;
  TPrinter& printer = Printer();
  EXPECT_EQ(printer.PageWidth, 2480);
  EXPECT_EQ(printer.PageHeight, 3508);
  // There is a page to draw on only between BeginDoc and the end of the job.
  EXPECT_THROW(printer.Canvas(), EInvalidOperation);
  printer.Title = "VORAX Time Series Plots";
  printer.BeginDoc();
  printer.Canvas().Rectangle(Rect(100, 100, 2379, 1619));
  printer.NewPage();
  printer.Canvas().TextOut(0, 0, "page 2");
  EXPECT_EQ(printer.PageNumber(), 2);
  printer.EndDoc();
  ASSERT_EQ(printer.PrintedPages().size(), 2u);
  EXPECT_EQ(printer.PrintedPages()[0].Ops()[0].rect, Rect(100, 100, 2379, 1619));
  EXPECT_EQ(desk.driver.Log(), (std::vector<std::string>{"note print VORAX Time Series Plots: 2 pages"}));
  printer.BeginDoc();
  printer.Abort();
  EXPECT_FALSE(printer.Printing());
  // The aborted job leaves the two pages of the earlier one in place.
  EXPECT_EQ(printer.PrintedPages().size(), 2u);
}

TEST(TCanvasTest, TextIsMeasuredWithFixedMetricsAndLaidOutByTheFlags) {
  TCanvas canvas;
  canvas.Font.Height = 11;
  EXPECT_EQ(canvas.TextWidth("abcd"), 24);
  EXPECT_EQ(canvas.TextHeight("x"), 13);
  TRect measured = Rect(0, 0, 30, 0);
  // At this font height a character is 6 pixels wide, so 30 pixels hold five. Each word gets its
  // own line, and three lines of 13 make 39. DT_CALCRECT only measures: it sets the rectangle's
  // bottom and draws nothing.
  EXPECT_EQ(canvas.DrawText("one two three", measured, DT_WORDBREAK | DT_CALCRECT), 39);
  EXPECT_EQ(measured, Rect(0, 0, 30, 39));
  EXPECT_TRUE(canvas.Ops().empty());
  canvas.Brush.Style = TBrushStyle::bsClear;
  TRect box = Rect(10, 5, 70, 30);
  // The ampersand is dropped and the tab fills up to column 8, giving 9 characters or 54 pixels.
  // Aligned to the right edge at 70, the text starts at 16.
  canvas.DrawText("a&b\tc", box, DT_RIGHT | DT_EXPANDTABS);
  EXPECT_EQ(canvas.OpLines(), (std::vector<std::string>{"text (16,5) \"ab      c\" clWindowText"}));
}

}  // namespace
}  // namespace vorax_gui
