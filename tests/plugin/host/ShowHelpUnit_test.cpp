/*
 * Checks where the help is looked for and how a help page is opened. HelpFolder derives the folder
 * from the program's own folder, which the tests set on the scripted platform. ShowHelpPage writes
 * a frame set for the wanted page to lasthelp.htm in that folder and then has the shell open it,
 * while ShowHelpCommand opens the contents page directly. The outcome is read from the written
 * file and from the driver's log.
 */
#include "plugin/host/ShowHelpUnit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "plugin/host/EntryCallbacks.h"
#include "tests/common/io/temp_dir.h"
#include "tests/plugin/host/host_test_support.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

namespace fs = std::filesystem;
using vorax::testing::read_file;

// The DatFiles part is matched without regard to case, and the first match counts:
// "/Mixed/Case/datfiles/a/datfiles/b" is cut to "/Mixed/Case". What stands before the cut keeps
// its case.
TEST(HelpFolderTest, CutsAtTheInstallationFolderKeepingItsSpelling) {
  const struct {
    const char* executable_folder;
    const char* help_folder;
  } cases[] = {
      {"/opt/Argus/DatFiles/bin", "/opt/Argus/ArgusHelp/VORAX_Help"},
      {"/opt/Argus/DATFILES/", "/opt/Argus/ArgusHelp/VORAX_Help"},
      {"/Mixed/Case/datfiles/a/datfiles/b", "/Mixed/Case/ArgusHelp/VORAX_Help"},
      // Without the mark the help lies below the program's own folder.
      {"/usr/local/bin", "/usr/local/bin/ArgusHelp/VORAX_Help"},
      {"/", "/ArgusHelp/VORAX_Help"},
  };
  for (const auto& c : cases) {
    testdesk::TestDesk desk;
    desk.platform.SetExecutableFolder(c.executable_folder);
    EXPECT_EQ(HelpFolder(), c.help_folder) << c.executable_folder;
  }
}

// An installation in a fresh directory: the program in <tmp>/Argus/DatFiles/bin,
// the help folder made when the test asks for it.
class HelpPageTest : public vorax::testing::TempDirTest {
 protected:
  HelpPageTest() {
    desk_.platform.SetExecutableFolder((dir_.path() / "Argus/DatFiles/bin").string());
  }
  // Spelled out here instead of taken from HelpFolder(), so that a wrong folder shows up as a
  // difference.
  std::string help_folder() const { return (dir_.path() / "Argus/ArgusHelp/VORAX_Help").string(); }
  void make_help_folder() const { fs::create_directories(help_folder()); }

  testdesk::TestDesk desk_;
};

TEST_F(HelpPageTest, WritesTheFrameSetAroundThePageAndOpensIt) {
  make_help_folder();
  // The anchor has to survive in both the frame and the link for browsers without frames.
  ShowHelpPage("run.htm#x");
  EXPECT_EQ(read_file(help_folder() + "/lasthelp.htm"),
            "<FRAMESET cols=\"20%,*\">\r\n"
            "   <FRAME src=\"vorax_text/side.htm\">\r\n"
            "   <FRAME src=\"vorax_text/run.htm#x\" name=\"main\">\r\n"
            "<NOFRAMES>\r\n"
            "<a href=\"vorax_text/run.htm#x\">Go to non-frames version</a>\r\n"
            "</NOFRAMES>\r\n"
            "</FRAMESET>\r\n");
  // Asking for messages as well as shell calls also proves that no box was shown.
  EXPECT_EQ(desk_.driver.Log({"shell", "message"}),
            std::vector<std::string>{"shell open " + help_folder() + "/lasthelp.htm in " +
                                     help_folder()});
}

TEST_F(HelpPageTest, ThePreviousPageIsReplacedWhole) {
  make_help_folder();
  ShowHelpPage("a_much_longer_page_name.htm#with_an_anchor");
  // The second name is shorter, so a file that was overwritten without being cut would keep the
  // tail of the first page; the check of the ending catches that.
  ShowHelpPage("b.htm");
  const std::string text = read_file(help_folder() + "/lasthelp.htm");
  EXPECT_NE(text.find("\"vorax_text/b.htm\" name=\"main\""), std::string::npos);
  EXPECT_EQ(text.find("a_much_longer"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\"vorax_text/b.htm\">Go to non-frames version</a>\r\n"
                             "</NOFRAMES>\r\n</FRAMESET>\r\n"))
      << text;
}

TEST_F(HelpPageTest, APageThatCannotBeWrittenIsReportedAndNotOpened) {
  // ShowHelpPage does not create the folder, so the write fails and the shell must not be called
  // for a page that is not there.
  ShowHelpPage("run.htm");  // no help folder
  EXPECT_EQ(box_texts(desk_),
            std::vector<std::string>{"Unable to write " + help_folder() + "/lasthelp.htm."});
  EXPECT_EQ(desk_.driver.Messages().at(0).type, TMsgDlgType::mtError);
  EXPECT_TRUE(desk_.driver.Log({"shell"}).empty());
}

TEST_F(HelpPageTest, TheHelpCommandOpensTheContentsPage) {
  ShowHelpCommand(1, nullptr, 0);
  EXPECT_EQ(desk_.driver.Log({"shell", "message"}),
            std::vector<std::string>{"shell open " + help_folder() + "/vorax_pie.htm in " +
                                     help_folder()});
}

}  // namespace
}  // namespace vorax_gui
