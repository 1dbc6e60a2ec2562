/*
 * Opens the help pages through the desktop's shell, either a fixed start page or a chosen page
 * inside a frame set. Both ways get their folder from HelpFolder, which works from where the
 * running program lies. For a chosen page the frame set is first written to disk over the one from
 * the last call, so that way needs a writable help folder; the start page needs no writing.
 */
#include "plugin/host/ShowHelpUnit.h"

#include "plugin/host/CommandGuard.h"
#include "plugin/host/EntryCallbacks.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/platform.h"
#include "plugin/platform/services.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui {

namespace {

constexpr std::string_view kInstallationMark = "datfiles";
constexpr std::string_view kHelpSubfolder = "ArgusHelp/VORAX_Help";

// The help texts sit below the help folder; the side frame lists them.
TStringList FrameSet(std::string_view Page) {
  const std::string page = "vorax_text/" + std::string(Page);
  return {
      "<FRAMESET cols=\"20%,*\">",
      "   <FRAME src=\"vorax_text/side.htm\">",
      "   <FRAME src=\"" + page + "\" name=\"main\">",
      "<NOFRAMES>",
      "<a href=\"" + page + "\">Go to non-frames version</a>",
      "</NOFRAMES>",
      "</FRAMESET>",
  };
}

}  // namespace

// "/opt/app/DatFiles/bin" is cut to "/opt/app/" before the subfolder is added. The position found
// in the lower-case copy is used on the original, so both must have the same length.
std::string HelpFolder() {
  std::string folder = Platform::Current().ExecutableFolder();
  // Found ignoring case, cut in the original spelling: file names here are
  // case-sensitive.
  if (const auto at = LowerCase(folder).find(kInstallationMark); at != std::string::npos)
    folder.erase(at);
  // An empty folder gets no "/", which would turn the relative result into a path from the root.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + std::string(kHelpSubfolder);
}

void ShowHelpPage(std::string_view Page) {
  const std::string folder = HelpFolder();
  const std::string path = folder + "/lasthelp.htm";
  try {
    FrameSet(Page).SaveToFile(path);
  } catch (const EFCreateError&) {
    MessageDlg("Unable to write " + path + ".", TMsgDlgType::mtError, mbOK);
    return;
  }
  ShellOpen(path, folder);
}

void ShowHelpCommand(ANE_HANDLE, void*, ANE_HANDLE) {
  GuardCommand([] {
    const std::string folder = HelpFolder();
    ShellOpen(folder + "/vorax_pie.htm", folder);
  });
}

}  // namespace vorax_gui
