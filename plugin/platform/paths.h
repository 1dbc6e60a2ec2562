// File names and the folders of the running program and its libraries.
#ifndef VORAX_PLUGIN_PLATFORM_PATHS_H
#define VORAX_PLUGIN_PLATFORM_PATHS_H

#include <optional>
#include <string>
#include <string_view>

namespace vorax_gui {

inline constexpr char PathDelim = '/';

std::string IncludeTrailingPathDelimiter(std::string_view path);
std::string ExcludeTrailingPathDelimiter(std::string_view path);
// "dir/name.ext": ExtractFilePath "dir/", ExtractFileDir "dir",
// ExtractFileName "name.ext", ExtractFileExt ".ext" ("" without one).
std::string ExtractFilePath(std::string_view path);
std::string ExtractFileDir(std::string_view path);
std::string ExtractFileName(std::string_view path);
std::string ExtractFileExt(std::string_view path);
// Replaces (or adds, or with "" removes) the extension of the file name.
std::string ChangeFileExt(std::string_view path, std::string_view extension);
// File systems here have no short names: the path itself.
std::string ExtractShortPathName(std::string_view path);

bool FileExists(const std::string& path);       // a file, not a folder
bool DirectoryExists(const std::string& path);

// The full path of the loaded library (or the program) whose file name is
// exactly file_name, nullopt when none is loaded.
std::optional<std::string> LibraryPathByFileName(std::string_view file_name);
// The folder of /proc/self/exe without a trailing "/" ("" when unreadable).
std::string ProcessExecutableFolder();

}  // namespace vorax_gui

#endif
