// Small functions the whole plug-in shares: the folder of a loaded library,
// number input that accepts either decimal mark, the text of a flag.
#ifndef VORAX_PLUGIN_HOST_UTILITYFUNCTIONS_H
#define VORAX_PLUGIN_HOST_UTILITYFUNCTIONS_H

#include <string>
#include <string_view>

namespace vorax_gui {

// The full path of the loaded library whose file name is exactly ModuleName;
// false with Path empty when none is loaded.
bool GetModulePath(std::string_view ModuleName, std::string& Path);
// The folder of that library, without a closing "/".
bool GetModuleFolder(std::string_view ModuleName, std::string& Folder);

// The decimal mark of the user's number texts.
char LocaleDecimalSeparator();

// Reads 1.5 and 1,5 alike under either decimal mark: the first mark of the
// other kind is exchanged for the user's, then the text must be a number
// (EConvertError otherwise).
double InternationalStrToFloat(std::string_view Text);

// "Yes" or "No".
std::string YesNoText(bool Flag);

}  // namespace vorax_gui

#endif
