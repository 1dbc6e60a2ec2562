#include "plugin/platform/paths.h"

#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace vorax_gui {

std::string IncludeTrailingPathDelimiter(std::string_view path) {
  std::string result(path);
  if (result.empty() || result.back() != PathDelim) result += PathDelim;
  return result;
}

std::string ExcludeTrailingPathDelimiter(std::string_view path) {
  std::string result(path);
  while (result.size() > 1 && result.back() == PathDelim) result.pop_back();
  return result;
}

std::string ExtractFilePath(std::string_view path) {
  const size_t slash = path.rfind(PathDelim);
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string ExtractFileDir(std::string_view path) {
  const size_t slash = path.rfind(PathDelim);
  if (slash == std::string_view::npos) return std::string();
  return slash == 0 ? std::string(1, PathDelim) : std::string(path.substr(0, slash));
}

std::string ExtractFileName(std::string_view path) {
  const size_t slash = path.rfind(PathDelim);
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ExtractFileExt(std::string_view path) {
  const size_t slash = path.rfind(PathDelim);
  const size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return "";
  return std::string(path.substr(dot));
}

std::string ChangeFileExt(std::string_view path, std::string_view extension) {
  const std::string current = ExtractFileExt(path);
  return std::string(path.substr(0, path.size() - current.size())) + std::string(extension);
}

std::string ExtractShortPathName(std::string_view path) { return std::string(path); }

bool FileExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {
struct LibrarySearch {
  std::string_view file_name;
  std::optional<std::string> found;
};

int VisitLibrary(struct dl_phdr_info* info, size_t, void* data) {
  auto* search = static_cast<LibrarySearch*>(data);
  if (info->dlpi_name == nullptr || info->dlpi_name[0] == '\0') return 0;
  const std::string path = info->dlpi_name;
  if (ExtractFileName(path) != search->file_name) return 0;
  char resolved[PATH_MAX];
  search->found = realpath(path.c_str(), resolved) ? std::string(resolved) : path;
  return 1;
}
}  // namespace

std::optional<std::string> LibraryPathByFileName(std::string_view file_name) {
  LibrarySearch search{file_name, std::nullopt};
  dl_iterate_phdr(VisitLibrary, &search);
  if (search.found) return search.found;
  // The program itself has no name in the list.
  char exe[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (length > 0) {
    const std::string path(exe, static_cast<size_t>(length));
    if (ExtractFileName(path) == file_name) return path;
  }
  return std::nullopt;
}

std::string ProcessExecutableFolder() {
  std::vector<char> buffer(PATH_MAX);
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return "";
  return ExtractFileDir(std::string_view(buffer.data(), static_cast<size_t>(length)));
}

}  // namespace vorax_gui
