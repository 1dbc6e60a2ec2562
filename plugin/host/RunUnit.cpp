#include "plugin/host/RunUnit.h"

#include "plugin/host/FormParts.h"
#include "plugin/host/ShowHelpUnit.h"
#include "plugin/platform/form_script.h"
#include "plugin/platform/host_calls.h"
#include "plugin/platform/paths.h"

namespace vorax_gui {

namespace {

constexpr const char* kVORAXChoices[] = {"Create VORAX input files",
                                         "Create VORAX input files and run VORAX"};
constexpr const char* kTALVENChoices[] = {"Create TALVEN input files",
                                          "Create TALVEN input files and run TALVEN"};

TButton* AddButton(TRunForm* form, const char* name, const char* caption, int left, int top,
                   int width) {
  auto* button = AddControl<TButton>(form, form, name);
  button->SetCaption(caption);
  button->SetBounds(left, top, width, 25);
  return button;
}

TLabel* AddLabel(TRunForm* form, const char* name, const char* caption, int top) {
  auto* label = AddControl<TLabel>(form, form, name);
  label->SetCaption(caption);
  label->SetBounds(8, top, 70, 13);
  return label;
}

TEdit* AddPathEdit(TRunForm* form, const char* name, int top) {
  auto* edit = AddControl<TEdit>(form, form, name);
  edit->SetBounds(8, top, 329, 21);
  edit->TabStop = true;
  return edit;
}

}  // namespace

TRunForm::TRunForm(TComponent* owner) : TForm(owner) {
  SetName("RunForm");
  SetCaption("Run VORAX");
  BorderStyle = TBorderStyle::bsDialog;
  Position = TPosition::poScreenCenter;
  SetClientWidth(433);
  SetClientHeight(297);

  rgRunChoice = AddControl<TRadioGroup>(this, this, "rgRunChoice");
  rgRunChoice->SetCaption("Export Choice");
  rgRunChoice->SetBounds(8, 8, 417, 97);
  for (const char* choice : kVORAXChoices) rgRunChoice->Items().Add(choice);
  for (const char* choice : kTALVENChoices) rgRunChoice->Items().Add(choice);
  rgRunChoice->OnClick = [this](TObject* sender) { rgRunChoiceClick(sender); };

  lblRunPath = AddLabel(this, "lblRunPath", "VORAX Path", 112);
  edRunPath = AddPathEdit(this, "edRunPath", 128);
  edRunPath->OnChange = [this](TObject* sender) { edRunPathChange(sender); };
  btnBrowse = AddButton(this, "btnBrowse", "Browse", 344, 126, 81);
  btnBrowse->OnClick = [this](TObject* sender) { btnBrowseClick(sender); };
  lblTALVENPath = AddLabel(this, "lblTALVENPath", "TALVEN Path", 156);
  edTALVENPath = AddPathEdit(this, "edTALVENPath", 172);
  edTALVENPath->OnChange = [this](TObject* sender) { edTALVENPathChange(sender); };
  btnBrowseTALVEN = AddButton(this, "btnBrowseTALVEN", "Browse", 344, 170, 81);
  btnBrowseTALVEN->OnClick = [this](TObject* sender) { btnBrowseTALVENClick(sender); };

  cbPauseDos = AddControl<TCheckBox>(this, this, "cbPauseDos");
  cbPauseDos->SetCaption("Pause when done");
  cbPauseDos->SetBounds(8, 204, 161, 17);
  cbPauseDos->SetChecked(true);
  cbPauseDos->OnClick = [this](TObject* sender) { cbPauseDosClick(sender); };

  btnEdParam = AddButton(this, "btnEdParam", "Edit Parameters", 8, 260, 105);
  btnEdParam->OnClick = [this](TObject* sender) { btnEdParamClick(sender); };
  btnRun = AddButton(this, "btnRun", "Export", 120, 260, 89);
  btnRun->OnClick = [this](TObject* sender) { btnRunClick(sender); };
  BitBtn1 = AddControl<TBitBtn>(this, this, "BitBtn1");
  BitBtn1->SetKind(TBitBtnKind::bkCancel);
  BitBtn1->SetBounds(216, 260, 89, 25);
  BitBtn2 = AddControl<TBitBtn>(this, this, "BitBtn2");
  BitBtn2->SetKind(TBitBtnKind::bkHelp);
  BitBtn2->SetBounds(312, 260, 89, 25);
  BitBtn2->OnClick = [this](TObject* sender) { BitBtn2Click(sender); };

  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->SetName("OpenDialog1");
  OpenDialog1->Filter = "executables|*.exe|batch files|*.bat|All files|*.*";
  OpenDialog1->Options =
      ofHideReadOnly | ofNoChangeDir | ofFileMustExist | ofOldStyleDialog | ofEnableSizing;

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnMouseMove = [this](TObject* sender, TShiftState, int, int) { FormMouseMove(sender); };
}

template <class T>
T* TRunForm::DialogControl(std::string_view name) const {
  return dialog_ != nullptr ? dynamic_cast<T*>(FindComponentDeep(*dialog_, name)) : nullptr;
}

void TRunForm::SetDialog(TCustomForm* dialog) {
  if (dialog == dialog_) return;
  if (dialog_ != nullptr) RemoveFreeNotification(dialog_);
  dialog_ = dialog;
  if (dialog_ == nullptr) return;
  FreeNotification(dialog_);
  // The dialog tells the form of later changes only.
  if (const auto* path = DialogControl<TEdit>("edPath")) edRunPath->SetText(path->Text());
  if (const auto* path = DialogControl<TEdit>("edTALVENPath")) edTALVENPath->SetText(path->Text());
  if (const auto* pause = DialogControl<TCheckBox>("cbPauseDos"))
    cbPauseDos->SetChecked(pause->Checked());
}

void TRunForm::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  if (operation == TOperation::opRemove && component == dialog_) dialog_ = nullptr;
}

void TRunForm::FormCreate(TObject*) { TemplateLines = std::make_unique<TStringList>(); }

void TRunForm::FormDestroy(TObject*) { TemplateLines.reset(); }

void TRunForm::FormShow(TObject*) {
  // Dropped with the choices, so that choosing the item again is heard.
  rgRunChoice->SetItemIndex(-1);
  rgRunChoice->Items().Clear();
  for (const char* choice : kVORAXChoices) rgRunChoice->Items().Add(choice);
  const auto* use_talven = DialogControl<TCheckBox>("cbUseTALVEN");
  if (use_talven != nullptr && use_talven->Checked())
    for (const char* choice : kTALVENChoices) rgRunChoice->Items().Add(choice);
  rgRunChoice->SetItemIndex(kRunVORAX);
}

void TRunForm::FormMouseMove(TObject*) { ane::process_events(Host); }

void TRunForm::rgRunChoiceClick(TObject*) {
  if (auto* decision = DialogControl<TRadioGroup>("rgExportDecision"))
    decision->SetItemIndex(rgRunChoice->ItemIndex());
}

void TRunForm::btnRunClick(TObject*) {
  const TEdit* path = nullptr;
  switch (rgRunChoice->ItemIndex()) {
    case kCreateVORAXInput:
    case kRunVORAX: path = edRunPath; break;
    case kCreateTALVENInput:
    case kRunTALVEN: path = edTALVENPath; break;
    default: return;
  }
  if (FileExists(path->Text())) SetModalResult(mrOk);
  else MessageDlg(platform(), path->Text() + " does not exist.", TMsgDlgType::mtError, mbOK);
}

void TRunForm::Browse(TEdit& path) {
  const std::string text = path.Text();
  OpenDialog1->FileName.clear();
  if (FileExists(text)) OpenDialog1->FileName = text;
  else if (DirectoryExists(text)) OpenDialog1->InitialDir = text;
  else if (const std::string folder = ExtractFileDir(text); DirectoryExists(folder))
    OpenDialog1->InitialDir = folder;
  if (OpenDialog1->Execute()) path.SetText(ExtractShortPathName(OpenDialog1->FileName));
}

void TRunForm::btnBrowseClick(TObject*) { Browse(*edRunPath); }

void TRunForm::btnBrowseTALVENClick(TObject*) { Browse(*edTALVENPath); }

void TRunForm::CopyTextToDialog(const TEdit& edit, std::string_view name) const {
  if (auto* target = DialogControl<TEdit>(name)) target->SetText(edit.Text());
}

void TRunForm::edRunPathChange(TObject*) { CopyTextToDialog(*edRunPath, "edPath"); }

void TRunForm::edTALVENPathChange(TObject*) { CopyTextToDialog(*edTALVENPath, "edTALVENPath"); }

void TRunForm::cbPauseDosClick(TObject*) {
  if (auto* pause = DialogControl<TCheckBox>("cbPauseDos")) pause->SetChecked(cbPauseDos->Checked());
}

void TRunForm::btnEdParamClick(TObject*) {
  if (EditParameters) EditParameters();
  ane::process_events(Host);
}

void TRunForm::BitBtn2Click(TObject*) { ShowHelpPage("run.htm"); }

}  // namespace vorax_gui
