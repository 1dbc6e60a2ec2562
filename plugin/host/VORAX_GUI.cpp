/*
 * Builds the table of 52 entries through which the host reaches the plug-in's project type, export
 * template, expression functions and menu commands. GetANEFunctions runs fill, which takes one
 * Filler down a fixed list. Each step writes a descriptor into the static records, and append then
 * writes an entry pointing at it and puts that entry's address into the pointer array. The host
 * receives the array and the count and follows pointers from there, so everything it can reach has
 * to stay in static storage after the call returns.
 */
#include "plugin/host/VORAX_GUI.h"

#include <cassert>

#include "plugin/host/EntryCallbacks.h"
#include "plugin/host/ExpressionFunctions.h"

namespace vorax_gui {
namespace {

// Goes into each descriptor except the one rename_files fills, whose group stays null.
constexpr char kGroup[] = "Argus VORAX";

// One argument-name list per name, all with the one integer type list.
constexpr const char* kPeriod[] = {"Period", nullptr};
constexpr const char* kUnit[] = {"Unit", nullptr};
constexpr const char* kNodeLayer[] = {"NodeLayer", nullptr};
constexpr const char* kNode[] = {"Node", nullptr};
constexpr const char* kElementLayer[] = {"ElementLayer", nullptr};
constexpr const char* kTime[] = {"Time", nullptr};
// The 0 ends the type list as the null pointer ends a name list. argument_count leaves the
// terminators out: one argument means arrays of two elements.
constexpr std::int32_t kIntegerArgument[] = {ANE_TYPE_INTEGER, 0};
constexpr const char* kRenameNames[] = {"Old_File_Name", "New_File_Name", nullptr};
// For a text argument args[i] is the text itself, while for an integer it points to an int32_t.
// VORAX_RenameFiles casts its arguments straight to character pointers, so these types and the
// old-then-new order must stay in step with it.
constexpr std::int32_t kRenameTypes[] = {ANE_TYPE_STRING, ANE_TYPE_STRING, 0};

constexpr std::int32_t kProjectVersion = 2;
constexpr std::int32_t kProjectFlags = 14;
constexpr std::int32_t kFunctionVersion = 2;
constexpr std::int32_t kFunctionFlags = 9;  // flag values 1 and 8
constexpr std::int32_t kMenuVersion = 2;

// The records the host reads: static, filled at every call, never freed.
struct Records {
  // Entries and descriptors refer to each other by address, so these are plain arrays that never
  // move, not containers that could reallocate.
  ANE_Entry entries[kEntrySlots];
  ANE_ProjectDescriptor project;
  ANE_ExportDescriptor export_template;
  ANE_FunctionDescriptor functions[kEntrySlots];
  ANE_MenuDescriptor menus[kEntrySlots];
  // What the host walks. With 52 entries in 53 slots the last pointer is never written and stays
  // null from static initialization.
  ANE_Entry* slots[kEntrySlots];
};
Records records;

// Hands out the elements of records in order, keeping one running index for entries, one for
// functions and one for menus. Each public call takes one descriptor and appends exactly one
// entry.
class Filler {
 public:
  // Setting the caller's count to 0 makes a repeated fill overwrite the table from its first slot
  // instead of extending it.
  explicit Filler(std::int32_t& count) : count_(count) { count_ = 0; }

  void project() {
    // Filled by position, so the values must follow the member order of ANE_ProjectDescriptor:
    // version, group and flags, then the callbacks for new, edit, release, save and load.
    records.project = {kProjectVersion, kGroup,       kProjectFlags, ProjectNew,
                       ProjectEdit,     ProjectRelease, ProjectSave, ProjectLoad};
    append("New VORAX Project", ANE_KIND_PROJECT, &records.project);
  }

  void export_template() {
    // By position again: the zeros are the reserved members on either side, and 8 and 0x21 are
    // value1 and value2. Swapping those two would still compile.
    records.export_template = {0, "Run VORAX", 8, 0x21, RunExportTemplate, 0, 0, kGroup};
    append("Run VORAX", ANE_KIND_EXPORT_TEMPLATE, &records.export_template);
  }

  // Serves functions with one integer argument or, when argument_names is null, with none.
  // result_type tells the host what the callback writes through its result pointer, so the two
  // must agree.
  void function(const char* name, ANE_Function callback, std::int32_t result_type,
                const char* const* argument_names) {
    ANE_FunctionDescriptor& d = records.functions[functions_++];
    // Clears what an earlier call left. A function without arguments relies on this for its zero
    // argument_count and its null name and type arrays.
    d = {};
    d.version = kFunctionVersion;
    d.flags = kFunctionFlags;
    d.name = name;
    d.function = callback;
    d.result_type = result_type;
    if (argument_names != nullptr) {
      d.argument_count = 1;
      d.argument_names = argument_names;
      d.argument_types = kIntegerArgument;
    }
    d.group = kGroup;
    append(name, ANE_KIND_FUNCTION, &d);
  }

  // The one function without version, flags and group, and with texts for arguments.
  void rename_files() {
    // Draws on the same index as function(), so both kinds of function share one array without
    // overlapping.
    ANE_FunctionDescriptor& d = records.functions[functions_++];
    d = {};
    d.name = "VORAX_RenameFiles";
    d.function = VORAX_RenameFiles;
    d.result_type = ANE_TYPE_BOOLEAN;
    d.argument_count = 2;
    d.argument_names = kRenameNames;
    d.argument_types = kRenameTypes;
    append(d.name, ANE_KIND_FUNCTION, &d);
  }

  void menu(const char* text, ANE_MenuCommand command, std::int32_t flags, std::int32_t value1,
            std::int32_t value2) {
    // flags, value1 and value2 are all int32_t and follow the text in that order, so the compiler
    // cannot catch a mix-up in a call.
    ANE_MenuDescriptor& d = records.menus[menus_++];
    d = {kMenuVersion, text, flags, value1, value2, command, kGroup};
    append(text, ANE_KIND_MENU, &d);
  }

 private:
  // Adds the entry for a descriptor the caller has already filled. kind must match the
  // descriptor's real type, since the void pointer carries no type for the host to check.
  void append(const char* name, std::int32_t kind, void* descriptor) {
    assert(count_ < kEntrySlots && "entry table full");
    // With assertions compiled out, an entry beyond the last slot is dropped and the count stays
    // at 53.
    if (count_ >= kEntrySlots) return;
    ANE_Entry& entry = records.entries[count_];
    entry = {0, 0, 0, name, kind, descriptor};
    // The slot takes the address of the stored entry, and only then does the count grow, so count_
    // is both the next free index and the number of entries so far.
    records.slots[count_++] = &entry;
  }

  std::int32_t& count_;
  // Both indexes start at 0 in every Filler, which is why each fill needs a new one: the same
  // function lands in the same descriptor every time.
  int functions_ = 0;
  int menus_ = 0;
};

constexpr std::int32_t kBoolean = ANE_TYPE_BOOLEAN;
constexpr std::int32_t kInteger = ANE_TYPE_INTEGER;
constexpr std::int32_t kReal = ANE_TYPE_REAL;

// The order of the calls is the order of the table, and the trailing numbers count entries from 1:
// VORAX_Timchg is the 10th and sits in slots[9]. A new line shifts the numbers after it and must
// be matched in kEntryCount and kEntrySlots.
void fill(std::int32_t& count) {
  Filler f(count);
  f.project();                                                               // 1
  f.export_template();                                                       // 2
  f.function("VORAX_Autots", VORAX_Autots, kBoolean, kPeriod);               // 3
  f.function("VORAX_Deltim", VORAX_Deltim, kReal, kPeriod);
  f.function("VORAX_Dptas", VORAX_Dptas, kReal, kPeriod);
  f.function("VORAX_Dttas", VORAX_Dttas, kReal, kPeriod);
  f.function("VORAX_Dctas", VORAX_Dctas, kReal, kPeriod);
  f.function("VORAX_Dtimmn", VORAX_Dtimmn, kReal, kPeriod);
  f.function("VORAX_Dtimmx", VORAX_Dtimmx, kReal, kPeriod);
  f.function("VORAX_Timchg", VORAX_Timchg, kReal, kPeriod);                  // 10
  f.function("VORAX_MaxSolverTimes", VORAX_MaxSolverTimes, kInteger, nullptr);
  f.function("VORAX_UnitTop", VORAX_UnitTop, kReal, kUnit);
  f.function("VORAX_UnitBottom", VORAX_UnitBottom, kReal, kUnit);
  f.function("VORAX_CellTop", VORAX_CellTop, kReal, kNodeLayer);
  f.function("VORAX_CellBottom", VORAX_CellBottom, kReal, kNodeLayer);
  f.function("VORAX_HeatNodeLoc", VORAX_HeatNodeLoc, kReal, kNode);
  f.function("VORAX_InitHeatNodeLoc", VORAX_InitHeatNodeLoc, kReal, kNode);
  f.function("VORAX_InitHeatNodeTemp", VORAX_InitHeatNodeTemp, kReal, kNode);
  f.function("VORAX_Prislm", VORAX_Prislm, kInteger, kPeriod);
  f.function("VORAX_Prikd", VORAX_Prikd, kInteger, kPeriod);                 // 20
  f.function("VORAX_Priptc", VORAX_Priptc, kInteger, kPeriod);
  f.function("VORAX_Pridv", VORAX_Pridv, kInteger, kPeriod);
  f.function("VORAX_Privel", VORAX_Privel, kInteger, kPeriod);
  f.function("VORAX_Prigfb", VORAX_Prigfb, kInteger, kPeriod);
  f.function("VORAX_Pribcf", VORAX_Pribcf, kInteger, kPeriod);
  f.function("VORAX_Priwel", VORAX_Priwel, kInteger, kPeriod);
  f.function("VORAX_Iprptc", VORAX_Iprptc, kInteger, kPeriod);
  f.function("VORAX_Chkptd", VORAX_Chkptd, kBoolean, kPeriod);
  f.function("VORAX_Pricpd", VORAX_Pricpd, kInteger, kPeriod);
  f.function("VORAX_Savldo", VORAX_Savldo, kBoolean, kPeriod);               // 30
  f.function("VORAX_Cntmap", VORAX_Cntmap, kBoolean, kPeriod);
  f.function("VORAX_Vecmap", VORAX_Vecmap, kBoolean, kPeriod);
  f.function("VORAX_Primap", VORAX_Primap, kInteger, kPeriod);
  f.function("VORAX_GetZ", VORAX_GetZ, kReal, kNodeLayer);
  f.menu("VORAX Post-processing...", PostProcessCommand, 12, 65535, 0);     // 35
  f.menu("Import Monthly Data", ImportMonthlyCommand, 6, 4, 4);
  f.menu("Import Temporal Data", ImportTemporalCommand, 6, 4, 4);
  f.menu("VORAX Help", ShowHelpCommand, 8, 65535, 65535);
  f.function("VORAX_WellCompletion", VORAX_WellCompletion, kReal, kElementLayer);
  f.function("VORAX_WellSkinFactor", VORAX_WellSkinFactor, kReal, kElementLayer);  // 40
  f.function("VORAX_WellTime", VORAX_WellTime, kReal, kTime);
  f.function("VORAX_WellFlow", VORAX_WellFlow, kReal, kTime);
  f.function("VORAX_WellSurfPres", VORAX_WellSurfPres, kReal, kTime);
  f.function("VORAX_WellDatumPres", VORAX_WellDatumPres, kReal, kTime);
  f.function("VORAX_WellTemperature", VORAX_WellTemperature, kReal, kTime);
  f.function("VORAX_WellMassFrac", VORAX_WellMassFrac, kReal, kTime);
  f.function("VORAX_WellTimeCount", VORAX_WellTimeCount, kInteger, nullptr);
  f.function("VORAX_WellElementCount", VORAX_WellElementCount, kInteger, nullptr);
  f.menu("Calculate Coordinate", CalculateCoordinateCommand, 12, 65535, 65535);
  f.menu("Create Observation Grid", CreateObservationGridCommand, 12, 65535, 65535);  // 50
  f.menu("VORAX Time Series...", TimeSeriesCommand, 12, 65535, 0);
  f.rename_files();                                                          // 52
}

}  // namespace
}  // namespace vorax_gui

// Either pointer may be null; the table is filled all the same and only the other value is handed
// out.
extern "C" void GetANEFunctions(std::int32_t* count, ANE_Entry*** entries) {
  // Counting in a local lets fill work when the caller passes no count.
  std::int32_t filled = 0;
  vorax_gui::fill(filled);
  if (count != nullptr) *count = filled;
  if (entries != nullptr) *entries = vorax_gui::records.slots;
}
