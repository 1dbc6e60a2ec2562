/*
 * Looks up loaded libraries by file name and turns number and flag texts into values and back,
 * reading the user's decimal mark from the platform settings on each call.
 */
#include "plugin/host/UtilityFunctions.h"

#include "plugin/platform/conversions.h"
#include "plugin/platform/paths.h"
#include "plugin/platform/platform.h"

namespace vorax_gui {

bool GetModulePath(std::string_view ModuleName, std::string& Path) {
  const auto found = LibraryPathByFileName(ModuleName);
  Path = found.value_or("");
  return found.has_value();
}

bool GetModuleFolder(std::string_view ModuleName, std::string& Folder) {
  std::string path;
  const bool found = GetModulePath(ModuleName, path);
  // Without a library the path is empty, so no delimiter is found and Folder ends up empty too.
  const auto slash = path.rfind(PathDelim);
  Folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  return found;
}

char LocaleDecimalSeparator() { return Platform::Current().settings().DecimalSeparator(); }

double InternationalStrToFloat(std::string_view Text) {
  const char mark = LocaleDecimalSeparator();
  std::string text(Text);
  const char other = mark == '.' ? ',' : '.';
  // With "," as the user's mark "1.5" becomes "1,5"; a second "." would stay and make the
  // conversion fail.
  if (const auto at = text.find(other); at != std::string::npos) text[at] = mark;
  return StrToFloat(text, mark);
}

std::string YesNoText(bool Flag) { return Flag ? "Yes" : "No"; }

}  // namespace vorax_gui
