/*
 * Forms the entry points through which the host's expressions query the project dialog. Two macros
 * expand each entry into a call of answer, one for getters that take an integer and one for
 * getters without an argument. The getter's return type is deduced from its member pointer and
 * picks the write overload, and with it the number of bytes stored. Binding, reading the argument
 * and asking the dialog all run inside one try block, so failures end in a single place.
 */
#include "plugin/host/ExpressionFunctions.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <string>

#include "plugin/host/PluginState.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/exceptions.h"

namespace vorax_gui {
namespace {

using Dialog = ProjectDialog;

// A bool is widened first, because the host reads 32 bits and a copied bool would set only one
// byte of them.
void write(void* result, bool value) {
  const std::int32_t word = value ? ANE_TRUE : ANE_FALSE;
  std::memcpy(result, &word, sizeof word);
}
// The copy goes through memcpy because the result is untyped host memory, which need not be
// aligned for the value.
void write(void* result, std::int32_t value) { std::memcpy(result, &value, sizeof value); }
void write(void* result, double value) { std::memcpy(result, &value, sizeof value); }

// Checks both the argument array and its first slot before reading 32 bits from it.
std::int32_t argument(const void* const* args) {
  if (args == nullptr || args[0] == nullptr) throw Exception("The function's argument is missing.");
  std::int32_t value;
  std::memcpy(&value, args[0], sizeof value);
  return value;
}

// Call it only from inside a catch block: the bare throw raises the exception being handled again
// to learn its type, and without one it ends the program.
std::string current_exception_message() {
  try {
    throw;
  } catch (const std::exception& e) {
    return ExceptionMessage(e);
  } catch (...) {
    return "Unknown error";
  }
}

void show_error(const std::string& message) noexcept {
  try {
    MessageDlg(message, TMsgDlgType::mtError, mbOK);
  } catch (...) {
    // The host must get control back even when no box can be shown.
  }
}

// The frame of every function: ask reads the argument and asks the dialog of
// the bound project.
template <class T, class Ask>
void answer(void* result, Ask ask) noexcept {
  try {
    // The value is complete before anything is stored, so a getter that throws halfway cannot
    // leave a partial result.
    const T value = ask();
    if (result != nullptr) write(result, value);
  } catch (...) {
    // Whatever the result memory held must not reach the export.
    if (result != nullptr) write(result, T{});
    // Shown after the zero has been stored, so the result is settled before the box opens.
    show_error(current_exception_message());
  }
}

// Reads the argument before binding, so a missing one is reported without touching the project.
// Binding on every call makes the answer come from the model of the passed host, not from the one
// used last.
template <class T>
void answer(const void* const* args, ANE_HANDLE host, void* result, T (Dialog::*getter)(std::int32_t)) {
  answer<T>(result, [&] {
    const std::int32_t value = argument(args);
    return (BindProjectOfModel(host).VORAXForm().*getter)(value);
  });
}

template <class T>
void answer(ANE_HANDLE host, void* result, T (Dialog::*getter)()) {
  answer<T>(result, [&] { return (BindProjectOfModel(host).VORAXForm().*getter)(); });
}

}  // namespace

// The getter must be a member of ProjectDialog that takes one 32-bit integer.
#define VORAX_FUNCTION(name, getter)                                                    \
  void name(void*, void*, void*, const void* const* args, ANE_HANDLE host, void* result) { \
    answer(args, host, result, &Dialog::getter);                                        \
  }
// The argument array is ignored, so a null one is no error here.
#define VORAX_COUNT_FUNCTION(name, getter)                                             \
  void name(void*, void*, void*, const void* const*, ANE_HANDLE host, void* result) { \
    answer(host, result, &Dialog::getter);                                             \
  }

// The size of the result follows the getter: changing its return type from an integer to a double
// makes the entry write 8 bytes instead of 4, so the type declared to the host has to change with
// it.
VORAX_FUNCTION(VORAX_Autots, GetAutots)
VORAX_FUNCTION(VORAX_Deltim, GetDeltim)
VORAX_FUNCTION(VORAX_Dptas, GetDptas)
VORAX_FUNCTION(VORAX_Dttas, GetDttas)
VORAX_FUNCTION(VORAX_Dctas, GetDctas)
VORAX_FUNCTION(VORAX_Dtimmn, GetDtimmn)
VORAX_FUNCTION(VORAX_Dtimmx, GetDtimmx)
VORAX_FUNCTION(VORAX_Timchg, GetTimchg)
VORAX_COUNT_FUNCTION(VORAX_MaxSolverTimes, GetMaxSolverTimes)
VORAX_FUNCTION(VORAX_Prislm, GetPrislm)
VORAX_FUNCTION(VORAX_Prikd, GetPrikd)
VORAX_FUNCTION(VORAX_Priptc, GetPriptc)
VORAX_FUNCTION(VORAX_Pridv, GetPridv)
VORAX_FUNCTION(VORAX_Privel, GetPrivel)
VORAX_FUNCTION(VORAX_Prigfb, GetPrigfb)
VORAX_FUNCTION(VORAX_Pribcf, GetPribcf)
VORAX_FUNCTION(VORAX_Priwel, GetPriwel)
VORAX_FUNCTION(VORAX_Iprptc, GetIprptc)
VORAX_FUNCTION(VORAX_Chkptd, GetChkptd)
VORAX_FUNCTION(VORAX_Pricpd, GetPricpd)
VORAX_FUNCTION(VORAX_Savldo, GetSavldo)
VORAX_FUNCTION(VORAX_Cntmap, GetCntmap)
VORAX_FUNCTION(VORAX_Vecmap, GetVecmap)
VORAX_FUNCTION(VORAX_Primap, GetPrimap)
VORAX_FUNCTION(VORAX_UnitTop, GetUnitTop)
VORAX_FUNCTION(VORAX_UnitBottom, GetUnitBottom)
VORAX_FUNCTION(VORAX_CellTop, GetCellTop)
VORAX_FUNCTION(VORAX_CellBottom, GetCellBottom)
VORAX_FUNCTION(VORAX_HeatNodeLoc, GetHeatNodeLoc)
VORAX_FUNCTION(VORAX_InitHeatNodeLoc, GetInitHeatNodeLoc)
VORAX_FUNCTION(VORAX_InitHeatNodeTemp, GetInitHeatNodeTemp)
VORAX_FUNCTION(VORAX_GetZ, GetZ)
VORAX_FUNCTION(VORAX_WellCompletion, GetWellCompletion)
VORAX_FUNCTION(VORAX_WellSkinFactor, GetWellSkinFactor)
VORAX_FUNCTION(VORAX_WellTime, GetWellTime)
VORAX_FUNCTION(VORAX_WellFlow, GetWellFlow)
VORAX_FUNCTION(VORAX_WellSurfPres, GetWellSurfPres)
VORAX_FUNCTION(VORAX_WellDatumPres, GetWellDatumPres)
VORAX_FUNCTION(VORAX_WellTemperature, GetWellTemperature)
VORAX_FUNCTION(VORAX_WellMassFrac, GetWellMassFrac)
VORAX_COUNT_FUNCTION(VORAX_WellTimeCount, GetWellTimeCount)
VORAX_COUNT_FUNCTION(VORAX_WellElementCount, GetWellElementCount)

}  // namespace vorax_gui
