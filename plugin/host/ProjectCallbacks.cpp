/*
 * Implements the calls by which the host creates, edits, saves, loads, releases and exports a
 * project. The host keeps the project as an untyped pointer to a TPIE_Data and hands it back on
 * later calls, where BindProject makes it the current one in the shared Plugin() state. Texts for
 * the host live in buffers of that state, so a pointer given out holds only until its buffer is
 * next changed. Exceptions are caught in the callbacks: some report them in a box, others only
 * return a refusal.
 */
#include "plugin/host/ProjectCallbacks.h"

#include <exception>
#include <memory>
#include <string>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/host/CoordUnit.h"
#include "plugin/host/EntryCallbacks.h"
#include "plugin/host/OldProjectMigration.h"
#include "plugin/host/RunUnit.h"
#include "plugin/host/UtilityFunctions.h"
#include "plugin/host/VORAX_GUI.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/paths.h"
#include "plugin/platform/platform.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui {

namespace {

// Item index of rgCoord that selects the cylindrical defaults file in ProjectNew.
constexpr int kCylindrical = 1;

TVORAXForm& DialogOf(TPIE_Data& Project) {
  TVORAXForm* dialog = Project.Dialog();
  if (dialog == nullptr) throw Exception("The project has no dialog.");
  return *dialog;
}

ProjectDialogServices& Services() { return Plugin().DialogServices; }

TLayerStructure& StructureOf(TVORAXForm& Dialog) { return Services().LayerStructure(Dialog); }

// The cast relies on the pointer being one that ProjectNew or ProjectLoad gave to the host. A null
// pointer is refused before any shared state changes.
TPIE_Data& BindProject(ANE_HANDLE Host, void* Project) {
  if (Project == nullptr) throw Exception("No VORAX project in this model.");
  auto* data = static_cast<TPIE_Data*>(Project);
  Plugin().PIEData = data;
  data->SetModelHandle(Host);
  return *data;
}

void ShowError(const std::string& text) noexcept {
  try {
    MessageDlg(text, TMsgDlgType::mtError, mbOK);
  } catch (...) {
    // The host gets control back even when no box can be shown.
  }
}

// Rethrows the stored exception to find its type again, which lets a plain catch (...) handler
// still obtain the message.
std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return ExceptionMessage(e);
  } catch (...) {
    return "Unknown error";
  }
}

// Clears the busy flag on every way out of a command that set it.
struct BusyScope {
  // Sets the flag without looking at it, and the destructor clears it regardless. Callers
  // therefore test PIEBusy first; a nested scope would clear the flag too early.
  BusyScope() { Plugin().PIEBusy = true; }
  ~BusyScope() { Plugin().PIEBusy = false; }
};

// The structure after a stored text was applied: what it marked for removal
// is gone, everything else counts as present in the host, indexes are the
// host's.
void SettleRestoredStructure(TLayerStructure& Structure) {
  // Removal has to come first: SetStatus would overwrite the very marks FreeByStatus looks for.
  // Indexes are renumbered after it, so that they close the gaps, and then committed.
  Structure.FreeByStatus(kMarkedForRemoval);
  Structure.SetStatus(kPresent);
  Structure.RenumberIndexedLists();
  Structure.CommitIndexes();
}

}  // namespace

std::optional<std::string> PluginFolder() {
  // A folder set in the plugin state takes precedence; otherwise the folder is looked up anew on
  // each call, and nothing is returned when that fails.
  if (Plugin().PluginFolder) return Plugin().PluginFolder;
  std::string folder;
  if (!GetModuleFolder(kLibraryFileName, folder)) return std::nullopt;
  return folder;
}

bool EditProjectInDialog(TPIE_Data& Project, bool KeepSnapshotForHost) {
  TVORAXForm& dialog = DialogOf(Project);
  // Taken before the dialog opens, as it is the only way back to the old values after a cancel.
  std::string snapshot = Services().WriteValues(dialog);
  if (KeepSnapshotForHost) Plugin().ProjectTextBuffer = snapshot;
  const bool accepted = dialog.ShowModal() == mrOk;
  TCursorGuard wait(dialog.platform());
  TLayerStructure& structure = StructureOf(dialog);
  if (accepted) {
    structure.UpdateHost(dialog.CurrentModelHandle);
    return true;
  }
  // Cancelling undoes the structure's changes first, then reads the old values back. The status is
  // set last, so whatever ReadValues touched counts as present in the host again.
  structure.DiscardChanges();
  Services().ReadValues(dialog, snapshot);
  structure.SetStatus(kPresent);
  return false;
}

// The project belongs to data until the user accepts and the template is written; only then is it
// released to the host. A cancel or an exception at any earlier step falls through to the end,
// which deletes it and returns ANE_FALSE.
ANE_BOOL ProjectNew(ANE_HANDLE host, void** project, const char** layer_template) {
  PluginState& state = Plugin();
  if (state.PIEBusy) return ANE_FALSE;
  std::unique_ptr<TPIE_Data> data;
  try {
    // One owner each, freed once on every way out.
    Owned<TCoordForm> coord(Create<TCoordForm>(nullptr));
    data = std::make_unique<TPIE_Data>();
    state.PIEData = data.get();
    data->SetModelHandle(host);
    TVORAXForm& dialog = DialogOf(*data);
    TLayerStructure& structure = Services().CreateLayerStructure(dialog);

    const std::optional<std::string> folder = PluginFolder();
    if (folder) {
      dialog.Control<TEdit>("edPath").SetText(*folder + "/vorax");
      dialog.Control<TEdit>("edTALVENPath").SetText(*folder + "/talven");
    } else {
      ShowMessage(std::string("File ") + kLibraryFileName + " not found");
    }

    // Points the small form at the dialog's own radio group, which is why the choice can be read
    // from rgCoord once ShowModal returns. The form is freed before the main dialog opens and
    // never outlives data.
    coord->DialogCoord = &dialog.Control<TRadioGroup>("rgCoord");
    coord->ShowModal();
    // Without the plug-in's folder there is no defaults file to look for.
    if (folder) {
      const bool cylindrical = dialog.Control<TRadioGroup>("rgCoord").ItemIndex() == kCylindrical;
      const std::string defaults =
          *folder + (cylindrical ? "/VoraxCylindrical.val" : "/VoraxCartesian.val");
      // The defaults file is optional: without it the dialog keeps the values it was created with.
      if (FileExists(defaults)) {
        TStringList lines;
        lines.LoadFromFile(defaults);
        Services().LoadValues(dialog, lines.Text());
      }
    }
    coord.reset();

    if (dialog.ShowModal() == mrOk) {
      state.ProjectTextBuffer = structure.WriteTemplate(host);
      structure.SetStatus(kPresent);
      *project = data.release();
      *layer_template = state.ProjectTextBuffer.c_str();
      return ANE_TRUE;
    }
  } catch (...) {
    // A project that could not be made leaves nothing behind, and says nothing.
  }
  data.reset();
  state.PIEData = nullptr;
  return ANE_FALSE;
}

// A failure is not reported; like a cancel it returns ANE_FALSE. The buffer then holds the values
// from before the edit, if the snapshot was reached.
ANE_BOOL ProjectEdit(ANE_HANDLE host, void* project) {
  if (Plugin().PIEBusy) return ANE_FALSE;
  try {
    BusyScope busy;
    return EditProjectInDialog(BindProject(host, project), true) ? ANE_TRUE : ANE_FALSE;
  } catch (...) {
    return ANE_FALSE;
  }
}

void ProjectSave(ANE_HANDLE host, void* project, const char** project_text) {
  PluginState& state = Plugin();
  try {
    state.ProjectTextBuffer = Services().WriteValues(DialogOf(BindProject(host, project)));
  } catch (...) {
    // After a failure the host receives an empty text and not the remains of an earlier one.
    state.ProjectTextBuffer.clear();
    ShowError(MessageOf(std::current_exception()));
  }
  if (project_text != nullptr) *project_text = state.ProjectTextBuffer.c_str();
}

void ProjectLoad(ANE_HANDLE host, void** project, const char* project_text) {
  PluginState& state = Plugin();
  TPIE_Data* data = nullptr;
  try {
    data = new TPIE_Data();
  } catch (...) {
    ShowError(MessageOf(std::current_exception()));
  }
  // Handed over before anything is read, so the host holds the project, and can release it, even
  // if a later step fails.
  if (project != nullptr) *project = data;
  if (data == nullptr) return;
  state.PIEData = data;
  try {
    data->SetModelHandle(host);
    TVORAXForm& dialog = DialogOf(*data);
    TLayerStructure& structure = Services().CreateLayerStructure(dialog);
    structure.SetStatus(kPresent);
    // A text the dialog cannot read is reported once; the project stays
    // usable with what the dialog took from it.
    bool read = true;
    try {
      // Has its own handler so that a text that fails still reaches SettleRestoredStructure. A
      // null text is read as an empty one.
      Services().LoadValues(dialog, project_text != nullptr ? project_text : "");
    } catch (...) {
      read = false;
      ShowError(MessageOf(std::current_exception()));
    }
    SettleRestoredStructure(structure);
    // Migration relies on the restored values, among them the number of layers, so it is skipped
    // when the text could not be read.
    if (read)
      MigrateOldProject(host, structure, StrToInt(Trim(dialog.Control<TEdit>("edNumLayers").Text())));
  } catch (...) {
    ShowError(MessageOf(std::current_exception()));
  }
}

void ProjectRelease(ANE_HANDLE host, void* project) {
  PluginState& state = Plugin();
  try {
    TPIE_Data* data = &BindProject(host, project);
    // Cleared before the deletion, so code running in the destructor does not find the project
    // through the plugin state.
    state.PIEData = nullptr;
    delete data;
  } catch (...) {
    state.PIEData = nullptr;
    ShowError(MessageOf(std::current_exception()));
  }
}

void RunExportTemplate(ANE_HANDLE host, const char** export_text) {
  PluginState& state = Plugin();
  // Stays null unless the export runs to its end, so busy, cancelled and failed calls all give the
  // host a null text.
  const char* result = nullptr;
  if (!state.PIEBusy) {
    try {
      BusyScope busy;
      TPIE_Data& data = BindProjectOfModel(host);
      TVORAXForm& dialog = DialogOf(data);
      TRunForm* run = data.RunForm();
      if (run == nullptr) throw Exception("The project has no run form.");
      if (run->ShowModal() == mrOk) {
        TCursorGuard wait(dialog.platform());
        const int choice = run->rgRunChoice->ItemIndex();
        // Creating the input and running share one template per program, so both TALVEN choices
        // lead to talven.met and the others to vorax.met.
        const bool talven = choice == TRunForm::kCreateTALVENInput || choice == TRunForm::kRunTALVEN;
        const std::string name = talven ? "talven.met" : "vorax.met";
        const std::optional<std::string> folder = PluginFolder();
        const std::string path = folder.value_or("") + "/" + name;
        // Never the lines of an earlier export in place of a missing template.
        TStringList& lines = *run->TemplateLines;
        // run keeps its lines between exports. With a missing template the list stays empty, the
        // user is told, and the export goes on.
        lines.Clear();
        if (folder && FileExists(path)) lines.LoadFromFile(path);
        else ShowMessage("Unable to load " + name);
        state.ExportTextBuffer = Services().FillTemplate(dialog, lines);
        const std::string last = folder.value_or("") + "/LastTemplate.met";
        try {
          // Sends a missing folder down the same path as a file that cannot be created. Either way
          // the user sees a message and the export text is still returned.
          if (!folder) throw EFCreateError("no folder");
          lines.SaveToFile(last);
        } catch (const EFCreateError&) {
          ShowError("Unable to write " + last + ".");
        }
        result = state.ExportTextBuffer.c_str();
      }
    } catch (...) {
      // The export is refused without a word, as the host expects.
      result = nullptr;
    }
  }
  if (export_text != nullptr) *export_text = result;
}

}  // namespace vorax_gui
