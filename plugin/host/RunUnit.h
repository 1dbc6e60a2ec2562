// The form of the export command: what to export (the simulator's input, or
// the post-processor's, and whether to run the program), the programs'
// paths, and the project's parameters one click away.
#ifndef VORAX_PLUGIN_HOST_RUNUNIT_H
#define VORAX_PLUGIN_HOST_RUNUNIT_H

#include <functional>
#include <memory>

#include "plugin/platform/ane_abi.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/forms.h"
#include "plugin/platform/stdctrls.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui {

class TRunForm : public TForm {
 public:
  explicit TRunForm(TComponent* owner);
  std::string_view ClassName() const override { return "TRunForm"; }

  // rgRunChoice's items.
  static constexpr int kCreateVORAXInput = 0;
  static constexpr int kRunVORAX = 1;
  static constexpr int kCreateTALVENInput = 2;
  static constexpr int kRunTALVEN = 3;

  TRadioGroup* rgRunChoice;
  TLabel* lblRunPath;
  TEdit* edRunPath;
  TButton* btnBrowse;
  TLabel* lblTALVENPath;
  TEdit* edTALVENPath;
  TButton* btnBrowseTALVEN;
  TCheckBox* cbPauseDos;
  TButton* btnEdParam;
  TButton* btnRun;
  TBitBtn* BitBtn1;
  TBitBtn* BitBtn2;
  TOpenDialog* OpenDialog1;

  // The lines of the export template loaded last; the form's own.
  std::unique_ptr<TStringList> TemplateLines;

  // The host model the export serves.
  ANE_HANDLE Host = 0;
  // Edits the project's parameters in its dialog and applies or discards
  // the changes; null: the button does nothing.
  std::function<void()> EditParameters;

  // The project dialog, whose choice of export, program paths, pause box
  // and post-processor option the form shares; the form takes its paths and
  // pause box at once. Null: none.
  TCustomForm* Dialog() const { return dialog_; }
  void SetDialog(TCustomForm* dialog);

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormMouseMove(TObject* Sender);
  void rgRunChoiceClick(TObject* Sender);
  void btnRunClick(TObject* Sender);
  void btnBrowseClick(TObject* Sender);
  void btnBrowseTALVENClick(TObject* Sender);
  void edRunPathChange(TObject* Sender);
  void edTALVENPathChange(TObject* Sender);
  void cbPauseDosClick(TObject* Sender);
  void btnEdParamClick(TObject* Sender);
  void BitBtn2Click(TObject* Sender);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  // A component of the dialog by name and class; null without one.
  template <class T>
  T* DialogControl(std::string_view name) const;
  void CopyTextToDialog(const TEdit& edit, std::string_view name) const;
  void Browse(TEdit& path);

  TCustomForm* dialog_ = nullptr;
};

}  // namespace vorax_gui

#endif
