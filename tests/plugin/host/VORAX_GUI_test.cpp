// The shipped library as the host sees it: loaded with dlopen, asked for its
// table through its one export.
#include "plugin/host/VORAX_GUI.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "plugin/anecb/vxd_desktop.h"
#include "plugin/host/UtilityFunctions.h"

namespace vorax_gui {
namespace {

// Holds the library open for its own lifetime. A failed dlopen records a test failure and leaves a
// null handle, which entry() answers with nullptr and the destructor skips. RTLD_NOW resolves
// undefined functions at loading, so a missing one fails here and not at a later call.
class Library {
 public:
  explicit Library(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) ADD_FAILURE() << dlerror();
  }
  ~Library() {
    if (handle_ != nullptr) dlclose(handle_);
  }
  ANE_GetFunctions entry() const {
    // dlsym gives nullptr if the name is not exported; ask() reports that case.
    return handle_ ? reinterpret_cast<ANE_GetFunctions>(dlsym(handle_, "GetANEFunctions"))
                   : nullptr;
  }

 private:
  void* handle_;
};

// The count starts at -1, so a table that was never filled fails the ASSERT on 52 before its null
// entries are read.
struct Table {
  std::int32_t count = -1;
  ANE_Entry** entries = nullptr;
};

// The returned pointers lead into the loaded library, so the Library object must outlive the Table
// and all descriptors reached through it. Each test therefore declares the Library first.
Table ask(const Library& library) {
  Table table;
  const ANE_GetFunctions get = library.entry();
  if (get == nullptr) {
    ADD_FAILURE() << "no GetANEFunctions";
    return table;
  }
  get(&table.count, &table.entries);
  return table;
}

// The descriptor is an untyped pointer, so the cast is right only for an entry whose kind is kFn;
// callers go by the kind or by a known place in the table.
const ANE_FunctionDescriptor& function_of(const ANE_Entry& e) {
  return *static_cast<const ANE_FunctionDescriptor*>(e.descriptor);
}
// As with functions, the entry's kind must be checked first, here for kMenu.
const ANE_MenuDescriptor& menu_of(const ANE_Entry& e) {
  return *static_cast<const ANE_MenuDescriptor*>(e.descriptor);
}

// Building a std::string from a null pointer is undefined, so null becomes a visible text and the
// comparison fails normally.
std::string text(const char* s) { return s ? s : "(null)"; }

// The list ends at a null pointer. A null list gives an empty vector too, so a test that cares
// about the difference must look at the pointer itself.
std::vector<std::string> names_of(const char* const* names) {
  std::vector<std::string> out;
  for (; names != nullptr && *names != nullptr; ++names) out.emplace_back(*names);
  return out;
}

// Zero ends this list, so a zero among the types would cut the result short and show up as a
// length mismatch.
std::vector<std::int32_t> types_of(const std::int32_t* types) {
  std::vector<std::int32_t> out;
  for (; types != nullptr && *types != 0; ++types) out.push_back(*types);
  return out;
}

TEST(VoraxGuiLibraryTest, ExportsOneTableOf52EntriesThatStaysTheSame) {
  Library library(VORAX_GUI_LIBRARY);
  const Table first = ask(library);
  ASSERT_EQ(first.count, 52);
  ASSERT_NE(first.entries, nullptr);
  // Copies the records by value, so that a change made in place by the second request would be
  // noticed.
  std::vector<ANE_Entry> records;
  for (int i = 0; i < 52; ++i) records.push_back(*first.entries[i]);
  // Reads one past the 52 counted entries: the array also has to end with a null pointer.
  EXPECT_EQ(first.entries[52], nullptr);

  const Table second = ask(library);
  EXPECT_EQ(second.count, 52);
  // Compares addresses: the second request must hand out the same array, not an equal copy.
  EXPECT_EQ(second.entries, first.entries);
  for (int i = 0; i < 52; ++i) {
    // A bytewise comparison also covers the pointers inside each record; i + 1 prints the entry's
    // number as used in the expected rows.
    EXPECT_EQ(std::memcmp(second.entries[i], &records[i], sizeof(ANE_Entry)), 0) << i + 1;
  }
}

// One expected entry. The number counts from 1, so row n is compared with entries[n - 1]. Fields
// that do not apply to the kind are 0 or empty and are not compared.
struct Row {
  int number;
  int kind;
  const char* name;
  int result_type;              // functions
  std::vector<std::string> arguments;
  int flags, value1, value2;    // menus
};

const char* const P = "Period";
constexpr int kBool = ANE_TYPE_BOOLEAN, kInt = ANE_TYPE_INTEGER, kReal = ANE_TYPE_REAL;
constexpr int kFn = ANE_KIND_FUNCTION, kMenu = ANE_KIND_MENU;

// Built once at the first call and shared by reference. The order of the rows is the order of the
// table, so a new entry also moves the numbers after it and the fixed indexes used in the tests
// below.
const std::vector<Row>& expected_rows() {
  static const std::vector<Row> rows = {
      {1, ANE_KIND_PROJECT, "New VORAX Project", 0, {}, 0, 0, 0},
      {2, ANE_KIND_EXPORT_TEMPLATE, "Run VORAX", 0, {}, 0, 0, 0},
      {3, kFn, "VORAX_Autots", kBool, {P}, 0, 0, 0},
      {4, kFn, "VORAX_Deltim", kReal, {P}, 0, 0, 0},
      {5, kFn, "VORAX_Dptas", kReal, {P}, 0, 0, 0},
      {6, kFn, "VORAX_Dttas", kReal, {P}, 0, 0, 0},
      {7, kFn, "VORAX_Dctas", kReal, {P}, 0, 0, 0},
      {8, kFn, "VORAX_Dtimmn", kReal, {P}, 0, 0, 0},
      {9, kFn, "VORAX_Dtimmx", kReal, {P}, 0, 0, 0},
      {10, kFn, "VORAX_Timchg", kReal, {P}, 0, 0, 0},
      {11, kFn, "VORAX_MaxSolverTimes", kInt, {}, 0, 0, 0},
      {12, kFn, "VORAX_UnitTop", kReal, {"Unit"}, 0, 0, 0},
      {13, kFn, "VORAX_UnitBottom", kReal, {"Unit"}, 0, 0, 0},
      {14, kFn, "VORAX_CellTop", kReal, {"NodeLayer"}, 0, 0, 0},
      {15, kFn, "VORAX_CellBottom", kReal, {"NodeLayer"}, 0, 0, 0},
      {16, kFn, "VORAX_HeatNodeLoc", kReal, {"Node"}, 0, 0, 0},
      {17, kFn, "VORAX_InitHeatNodeLoc", kReal, {"Node"}, 0, 0, 0},
      {18, kFn, "VORAX_InitHeatNodeTemp", kReal, {"Node"}, 0, 0, 0},
      {19, kFn, "VORAX_Prislm", kInt, {P}, 0, 0, 0},
      {20, kFn, "VORAX_Prikd", kInt, {P}, 0, 0, 0},
      {21, kFn, "VORAX_Priptc", kInt, {P}, 0, 0, 0},
      {22, kFn, "VORAX_Pridv", kInt, {P}, 0, 0, 0},
      {23, kFn, "VORAX_Privel", kInt, {P}, 0, 0, 0},
      {24, kFn, "VORAX_Prigfb", kInt, {P}, 0, 0, 0},
      {25, kFn, "VORAX_Pribcf", kInt, {P}, 0, 0, 0},
      {26, kFn, "VORAX_Priwel", kInt, {P}, 0, 0, 0},
      {27, kFn, "VORAX_Iprptc", kInt, {P}, 0, 0, 0},
      {28, kFn, "VORAX_Chkptd", kBool, {P}, 0, 0, 0},
      {29, kFn, "VORAX_Pricpd", kInt, {P}, 0, 0, 0},
      {30, kFn, "VORAX_Savldo", kBool, {P}, 0, 0, 0},
      {31, kFn, "VORAX_Cntmap", kBool, {P}, 0, 0, 0},
      {32, kFn, "VORAX_Vecmap", kBool, {P}, 0, 0, 0},
      {33, kFn, "VORAX_Primap", kInt, {P}, 0, 0, 0},
      {34, kFn, "VORAX_GetZ", kReal, {"NodeLayer"}, 0, 0, 0},
      {35, kMenu, "VORAX Post-processing...", 0, {}, 12, 65535, 0},
      {36, kMenu, "Import Monthly Data", 0, {}, 6, 4, 4},
      {37, kMenu, "Import Temporal Data", 0, {}, 6, 4, 4},
      {38, kMenu, "VORAX Help", 0, {}, 8, 65535, 65535},
      {39, kFn, "VORAX_WellCompletion", kReal, {"ElementLayer"}, 0, 0, 0},
      {40, kFn, "VORAX_WellSkinFactor", kReal, {"ElementLayer"}, 0, 0, 0},
      {41, kFn, "VORAX_WellTime", kReal, {"Time"}, 0, 0, 0},
      {42, kFn, "VORAX_WellFlow", kReal, {"Time"}, 0, 0, 0},
      {43, kFn, "VORAX_WellSurfPres", kReal, {"Time"}, 0, 0, 0},
      {44, kFn, "VORAX_WellDatumPres", kReal, {"Time"}, 0, 0, 0},
      {45, kFn, "VORAX_WellTemperature", kReal, {"Time"}, 0, 0, 0},
      {46, kFn, "VORAX_WellMassFrac", kReal, {"Time"}, 0, 0, 0},
      {47, kFn, "VORAX_WellTimeCount", kInt, {}, 0, 0, 0},
      {48, kFn, "VORAX_WellElementCount", kInt, {}, 0, 0, 0},
      {49, kMenu, "Calculate Coordinate", 0, {}, 12, 65535, 65535},
      {50, kMenu, "Create Observation Grid", 0, {}, 12, 65535, 65535},
      {51, kMenu, "VORAX Time Series...", 0, {}, 12, 65535, 0},
      {52, kFn, "VORAX_RenameFiles", kBool, {"Old_File_Name", "New_File_Name"}, 0, 0, 0},
  };
  return rows;
}

TEST(VoraxGuiLibraryTest, EveryEntryInTableOrder) {
  Library library(VORAX_GUI_LIBRARY);
  const Table table = ask(library);
  ASSERT_EQ(table.count, 52);
  const auto& rows = expected_rows();
  ASSERT_EQ(rows.size(), 52u);
  for (const Row& row : rows) {
    // Names the entry in each failure message, as all entries run through the same checks.
    SCOPED_TRACE("entry " + std::to_string(row.number) + " " + row.name);
    const ANE_Entry& e = *table.entries[row.number - 1];
    EXPECT_EQ(e.reserved0, 0);
    EXPECT_EQ(e.reserved4, 0);
    EXPECT_EQ(e.reserved8, 0);
    EXPECT_EQ(text(e.name), row.name);
    // Stops the test on a wrong kind, because the casts below would otherwise read the descriptor
    // as the wrong structure.
    ASSERT_EQ(e.kind, row.kind);
    ASSERT_NE(e.descriptor, nullptr);
    if (row.kind == kFn) {
      const ANE_FunctionDescriptor& f = function_of(e);
      // The last entry departs from the other functions: version and flags are 0, its arguments
      // are strings and it has no group.
      const bool rename = row.number == 52;
      EXPECT_EQ(f.version, rename ? 0 : 2);
      EXPECT_EQ(f.flags, rename ? 0 : 9);
      // Both are character pointers, so this asks for the same storage and not just the same text.
      EXPECT_EQ(f.name, e.name);
      EXPECT_NE(f.function, nullptr);
      EXPECT_EQ(f.result_type, row.result_type);
      EXPECT_EQ(f.argument_count, static_cast<int16_t>(row.arguments.size()));
      EXPECT_EQ(f.optional_count, 0);
      EXPECT_EQ(names_of(f.argument_names), row.arguments);
      // Repeats one type for each argument: entry 3 expects one integer, entry 52 two strings,
      // entry 11 nothing.
      const std::vector<std::int32_t> types(row.arguments.size(),
                                            rename ? ANE_TYPE_STRING : ANE_TYPE_INTEGER);
      EXPECT_EQ(types_of(f.argument_types), types);
      // names_of and types_of give an empty vector for a null list and for one holding just its
      // terminator; a function without arguments must have null.
      if (row.arguments.empty()) {
        EXPECT_EQ(f.argument_names, nullptr);
        EXPECT_EQ(f.argument_types, nullptr);
      }
      // The combined value is 0 only if each of the reserved fields is 0.
      EXPECT_EQ(f.reserved32 | f.reserved36 | f.reserved44 | f.reserved48 | f.reserved52, 0);
      if (rename) {
        EXPECT_EQ(f.group, nullptr);
      } else {
        EXPECT_EQ(text(f.group), "Argus VORAX");
      }
    } else if (row.kind == kMenu) {
      const ANE_MenuDescriptor& m = menu_of(e);
      EXPECT_EQ(m.version, 2);
      EXPECT_EQ(m.menu_text, e.name);
      EXPECT_EQ(m.flags, row.flags);
      EXPECT_EQ(m.value1, row.value1);
      EXPECT_EQ(m.value2, row.value2);
      EXPECT_NE(m.command, nullptr);
      EXPECT_EQ(text(m.group), "Argus VORAX");
    } else if (row.kind == ANE_KIND_PROJECT) {
      const auto& p = *static_cast<const ANE_ProjectDescriptor*>(e.descriptor);
      EXPECT_EQ(p.version, 2);
      EXPECT_EQ(text(p.group), "Argus VORAX");
      EXPECT_EQ(p.flags, 14);
      // Each of the five callbacks must be set; a single null one makes the condition false.
      EXPECT_TRUE(p.new_project && p.edit && p.release && p.save && p.load);
    } else {
      // Among the expected rows only entry 2, the export template, gets here.
      const auto& x = *static_cast<const ANE_ExportDescriptor*>(e.descriptor);
      EXPECT_EQ(x.reserved0, 0);
      EXPECT_EQ(text(x.menu_text), "Run VORAX");
      EXPECT_EQ(x.value1, 8);
      EXPECT_EQ(x.value2, 33);
      EXPECT_NE(x.export_template, nullptr);
      EXPECT_EQ(x.reserved20 | x.reserved24, 0);
      EXPECT_EQ(text(x.group), "Argus VORAX");
    }
  }
}

TEST(VoraxGuiLibraryTest, ArgumentListsAreSharedPerNameAndCallbacksAreDistinct) {
  Library library(VORAX_GUI_LIBRARY);
  const Table table = ask(library);
  ASSERT_EQ(table.count, 52);
  const auto& rows = expected_rows();
  // Entry 3 is the first function that takes a period, so its lists serve as the reference for the
  // others.
  const ANE_FunctionDescriptor& autots = function_of(*table.entries[2]);
  std::vector<ANE_Function> callbacks;
  for (const Row& row : rows) {
    if (row.kind != kFn) continue;
    const ANE_FunctionDescriptor& f = function_of(*table.entries[row.number - 1]);
    callbacks.push_back(f.function);
    // Compares the text, as the left side is a std::string, whereas the check inside compares the
    // addresses of the lists.
    if (!row.arguments.empty() && row.arguments[0] == P) {
      EXPECT_EQ(f.argument_names, autots.argument_names) << row.name;
    }
    // The functions with an integer argument share one type list whatever the argument is called.
    // Entry 52 is left out because it takes strings.
    if (row.number != 52 && !row.arguments.empty()) {
      EXPECT_EQ(f.argument_types, autots.argument_types) << row.name;
    }
  }
  // Entries 17 and 18 among them: each function has its own callback.
  ASSERT_EQ(callbacks.size(), 43u);
  // Compares each pair once. The 52 entries less 7 menus, the project and the export template
  // leave the 43 callbacks.
  for (std::size_t i = 0; i < callbacks.size(); ++i)
    for (std::size_t j = i + 1; j < callbacks.size(); ++j)
      EXPECT_NE(callbacks[i], callbacks[j]) << i << " " << j;
  EXPECT_NE(function_of(*table.entries[16]).function, function_of(*table.entries[17]).function);
}

// Records the boxes the library shows on the desktop the host installed.
std::vector<std::string> boxes;
// The desktop takes a plain function, so the boxes are collected in a variable outside it.
// Answering OK at once lets the library go on without a user.
int32_t record_box(void*, const char* kind, const char*, const char* text, int32_t) {
  boxes.push_back(std::string(kind) + ": " + text);
  return VXD_ANSWER_OK;
}

TEST(VoraxGuiLibraryTest, AFunctionCalledWithoutAProjectSaysSoAndAnswersZero) {
  Library library(VORAX_GUI_LIBRARY);
  const Table table = ask(library);
  ASSERT_EQ(table.count, 52);
  VXD_Desktop desktop{};
  // The structure carries its own size, which is set along with the one callback this test uses;
  // the other members stay zero.
  desktop.size = sizeof desktop;
  desktop.message_box = record_box;
  VXD_InstallDesktop(&desktop);
  boxes.clear();
  // Index 9 is entry 10, VORAX_Timchg, which gives a real, so the result must be a double.
  const ANE_FunctionDescriptor& timchg = function_of(*table.entries[9]);
  std::int32_t period = 1;
  // Arguments are passed by address, one pointer for each.
  const void* args[] = {&period};
  // Starts at a value other than zero, so the expected 0 shows that the callback wrote the result.
  double result = 123;
  timchg.function(nullptr, nullptr, nullptr, args, 1, &result);
  // The desktop is a local variable, so it is taken out before the test returns and its address
  // becomes invalid.
  VXD_InstallDesktop(nullptr);
  EXPECT_EQ(result, 0.0);
  EXPECT_EQ(boxes, std::vector<std::string>{"error: No VORAX project in this model."});
}

TEST(VoraxGuiLibraryTest, TheLibraryFindsTheFolderItWasLoadedFrom) {
  namespace fs = std::filesystem;
  // The process number keeps test processes running at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("vorax_gui_copy_" + std::to_string(getpid()));
  fs::create_directories(folder);
  // A name of its own, so that no other copy loaded into the process answers.
  const std::string name = "VORAX_GUI_copy.so";
  fs::copy_file(VORAX_GUI_LIBRARY, folder / name, fs::copy_options::overwrite_existing);
  {
    // The copy must be loaded while the two lookups run, since they find a module by its name. The
    // inner block closes it before the folder is removed.
    Library copy((folder / name).string());
    std::string found;
    EXPECT_TRUE(GetModuleFolder(name, found));
    EXPECT_EQ(found, folder.string());
    std::string path;
    EXPECT_TRUE(GetModulePath(name, path));
    EXPECT_EQ(path, (folder / name).string());
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vorax_gui
