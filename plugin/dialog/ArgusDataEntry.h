// The entry field of the plug-in's forms: a combo box whose text stays a
// valid value of its data type while the user types, that can hold the
// value between two bounds, and that hands export templates the value with
// "." as the decimal mark (Output).
#ifndef VORAX_PLUGIN_DIALOG_ARGUSDATAENTRY_H
#define VORAX_PLUGIN_DIALOG_ARGUSDATAENTRY_H

#include <string>
#include <string_view>

#include "plugin/platform/controls.h"
#include "plugin/platform/graphics.h"
#include "plugin/platform/stdctrls.h"

namespace vorax_gui {

enum class TDataType { dtCustom, dtString, dtInteger, dtReal, dtBoolean };

// The largest real an entry takes, (2^33 - 1) * 2^991 = 1.7976931346530369e308:
// the double whose 32 highest mantissa bits are set.
extern const long double MaxEntryReal;

class TArgusDataEntry : public TCustomComboBox {
 public:
  explicit TArgusDataEntry(TComponent* owner);
  std::string_view ClassName() const override { return "TArgusDataEntry"; }

  TDataType DataType() const { return data_type_; }
  virtual void SetDataType(TDataType value);
  long double Max() const { return max_; }
  virtual void SetMax(long double value);
  long double Min() const { return min_; }
  virtual void SetMin(long double value);
  bool CheckMax() const { return check_max_; }
  virtual void SetCheckMax(bool value);
  bool CheckMin() const { return check_min_; }
  virtual void SetCheckMin(bool value);

  // Real texts take the user's decimal mark; the text is set and the typing
  // check runs only when it changes.
  void SetText(const std::string& value) override;
  // The value for export templates: "." as the decimal mark, an integer in
  // decimal, a real always with ".", "e" or "E" so that it reads as a real.
  std::string Output() const;

  void SetStyle(TComboBoxStyle value) override;
  void SetEnabled(bool value) override;

  bool ChangeDisabledColor() const { return change_disabled_color_; }
  void SetChangeDisabledColor(bool value) { change_disabled_color_ = value; }
  TColor DisabledColor() const { return disabled_color_; }
  void SetDisabledColor(TColor value);
  TColor EnabledColor() const { return enabled_color_; }
  void SetEnabledColor(TColor value);

  TNotifyEvent OnStyleChanged;
  TNotifyEvent OnDataTypeChanged;
  TNotifyEvent OnExceedingBounds;
  TNotifyEvent OnExceededBounds;

  // The text of the last valid value, what the typing check falls back to.
  const std::string& LastValidText() const { return last_valid_text_; }
  // The decimal mark in force when the entry was made or last heard of a change.
  char SeenDecimalSeparator() const { return seen_decimal_separator_; }
  TApplicationEvents* SettingEvents() const { return setting_events_; }

  // The text as a real, "." or "," read as the user's mark; EConvertError
  // for a text that is no number.
  long double TextToValue(std::string_view text) const;
  // "," becomes "." under the mark "."; otherwise "." becomes the mark (first only).
  void SwapDecimalSeparator(std::string& text) const;

  // Runs on every change of the text, before OnChange.
  virtual void CheckText();
  // The longest start of the text that is a valid value ("0" for none).
  virtual std::string IntegerText();
  virtual std::string RealText();
  // "0" for an empty text, "0" and "false" (any case); "1" otherwise.
  virtual std::string BooleanText();
  // Holds the value within the bounds whose checks are on.
  virtual void CheckRange();

  void Change() override;
  void DoExit() override;
  // The user's decimal mark changed: a real entry's text takes the new mark.
  void HandleSettingChange(TObject* sender);
  void UpdateColor();

 protected:
  void DoStyleChanged() { Fire(OnStyleChanged, this); }
  void DoDataTypeChanged() { Fire(OnDataTypeChanged, this); }
  void DoExceedingBounds() { Fire(OnExceedingBounds, this); }
  void DoExceededBounds() { Fire(OnExceededBounds, this); }

 private:
  bool Numeric() const { return data_type_ == TDataType::dtInteger || data_type_ == TDataType::dtReal; }
  char DecimalMark() const;
  // A number still being typed ("-", "1e", "$"): no value yet.
  bool Unfinished(const std::string& text) const;
  // The value of a numeric text (integers in their own syntax).
  long double Value(const std::string& text) const;
  // The text a clamp to bound writes.
  std::string BoundText(long double bound, bool upper) const;
  // One pass over both bounds; true when a bound was exceeded.
  bool CheckBounds();
  bool CheckBound(bool upper);
  void Beep();
  void CaretToEnd();
  // Sets a text whose decimal mark was swapped, the caret kept.
  void WriteBack(const std::string& text);

  TDataType data_type_ = TDataType::dtString;
  long double max_ = 1;
  long double min_ = 0;
  bool check_max_ = false;
  bool check_min_ = false;
  std::string last_valid_text_ = "0";
  char seen_decimal_separator_ = '.';
  TApplicationEvents* setting_events_ = nullptr;
  TComboBoxStyle last_style_ = TComboBoxStyle::csSimple;
  bool change_disabled_color_ = true;
  TColor disabled_color_ = clBtnFace;
  TColor enabled_color_ = clWindow;
};

}  // namespace vorax_gui

#endif
