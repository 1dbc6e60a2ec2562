/*
 * Checks how paths are split and rebuilt, how a loaded library is located, and which folder counts
 * as the program's own. The name functions work on the text alone, while the other two tests
 * depend on the running process and its files.
 */
#include "plugin/platform/paths.h"

#include <gtest/gtest.h>

#include "plugin/platform/platform.h"

namespace vorax_gui {
namespace {

TEST(PathsTest, NamePartsTable) {
  struct Row {
    const char* path;
    const char* file_path;
    const char* dir;
    const char* name;
    const char* ext;
  };
  // The edge cases are a dot in a folder name, which is no extension, the root, whose folder keeps
  // its slash, and a path ending in a slash, which has an empty file name.
  const Row rows[] = {
      {"/a/b/run.val", "/a/b/", "/a/b", "run.val", ".val"},
      {"run", "", "", "run", ""},
      {"/a.b/run", "/a.b/", "/a.b", "run", ""},
      {"/top", "/", "/", "top", ""},
      {"dir/", "dir/", "dir", "", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ExtractFilePath(row.path), row.file_path) << row.path;
    EXPECT_EQ(ExtractFileDir(row.path), row.dir) << row.path;
    EXPECT_EQ(ExtractFileName(row.path), row.name) << row.path;
    EXPECT_EQ(ExtractFileExt(row.path), row.ext) << row.path;
  }
  EXPECT_EQ(ChangeFileExt("/a.b/run.met", ".txt"), "/a.b/run.txt");
  EXPECT_EQ(ChangeFileExt("/a.b/run", ".txt"), "/a.b/run.txt");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a/"), "/a/");
  EXPECT_EQ(ExtractShortPathName("/long name/x"), "/long name/x");
}

TEST(PathsTest, LoadedLibraryIsFoundByItsExactFileName) {
  // The test program has this library loaded itself, so it must be found. Case matters, and an
  // empty name matches nothing.
  const std::optional<std::string> libstdcxx = LibraryPathByFileName("libstdc++.so.6");
  ASSERT_TRUE(libstdcxx.has_value());
  EXPECT_EQ(libstdcxx->front(), '/');
  EXPECT_TRUE(FileExists(*libstdcxx));
  EXPECT_FALSE(LibraryPathByFileName("LIBSTDC++.SO.6").has_value());
  EXPECT_FALSE(LibraryPathByFileName("libnot-loaded.so").has_value());
  EXPECT_FALSE(LibraryPathByFileName("").has_value());
}

TEST(PathsTest, ExecutableFolderOverrideWinsOverTheProgramsFolder) {
  Platform platform;
  const std::string own = platform.ExecutableFolder();
  EXPECT_TRUE(DirectoryExists(own));
  EXPECT_EQ(own.back(), '/');
  EXPECT_TRUE(FileExists(own + "vorax_gui_platform_test"));
  platform.SetExecutableFolder("/opt/host");
  // The override was given without a closing slash; one is added, so callers can append a file
  // name directly.
  EXPECT_EQ(platform.ExecutableFolder(), "/opt/host/");
}

}  // namespace
}  // namespace vorax_gui
