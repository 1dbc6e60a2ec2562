#include "plugin/dialog/ArgusDataEntry.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "plugin/platform/conversions.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/platform.h"
#include "plugin/platform/services.h"

namespace vorax_gui {

const long double MaxEntryReal = std::ldexp(static_cast<long double>((uint64_t{1} << 33) - 1), 991);

namespace {

// Values leave the entry as doubles: a real is within range when the double
// nearest to it is at most MaxEntryReal. Half a unit in the last place of
// that double (2^970) rounds down to it, the tie going to its even mantissa.
bool WithinEntryRange(long double value) {
  static const long double limit = MaxEntryReal + std::ldexp(1.0L, 970);
  return std::fabs(value) <= limit;
}

void ReplaceFirst(std::string& text, char from, char to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text[at] = to;
}

bool EndsWithAny(const std::string& text, std::string_view endings) {
  return !text.empty() && endings.find(text.back()) != std::string_view::npos;
}

}  // namespace

TArgusDataEntry::TArgusDataEntry(TComponent* owner) : TCustomComboBox(owner) {
  TCustomComboBox::SetStyle(TComboBoxStyle::csSimple);
  SetHeight(22);
  enabled_color_ = Color();
  seen_decimal_separator_ = DecimalMark();
  setting_events_ = Create<TApplicationEvents>(this);
  setting_events_->OnSettingChange = [this](TObject* sender) { HandleSettingChange(sender); };
}

char TArgusDataEntry::DecimalMark() const { return platform().settings().DecimalSeparator(); }

void TArgusDataEntry::Beep() { vorax_gui::Beep(platform()); }

void TArgusDataEntry::CaretToEnd() { SetSelStart(static_cast<int>(Text().size())); }

// ---------------------------------------------------------------- texts

void TArgusDataEntry::SetText(const std::string& value) {
  std::string text = value;
  if (data_type_ == TDataType::dtReal) {
    const char mark = DecimalMark();
    if (mark == '.') ReplaceFirst(text, ',', '.');
    else if (mark == ',') ReplaceFirst(text, '.', ',');
  }
  if (text == Text()) return;
  TCustomComboBox::SetText(text);
  Change();
}

void TArgusDataEntry::SwapDecimalSeparator(std::string& text) const {
  const char mark = DecimalMark();
  if (mark == '.') ReplaceFirst(text, ',', '.');
  else ReplaceFirst(text, '.', mark);
}

std::string TArgusDataEntry::Output() const {
  std::string text = Text();
  if (data_type_ == TDataType::dtInteger) {
    // Templates read decimal integers: "$1F" is handed on as "31".
    const IntegerScan scan = ScanInteger(text);
    if (scan.ok) return IntToStr(scan.value);
  }
  if (Numeric()) {
    const char mark = DecimalMark();
    if (mark != '.') ReplaceFirst(text, mark, '.');
  }
  if (data_type_ == TDataType::dtReal) {
    // A blank would split the value into two items of the simulator's input.
    text = Trim(text);
    if (text.find_first_of(".eE") == std::string::npos) text += '.';
  }
  return text;
}

long double TArgusDataEntry::TextToValue(std::string_view text) const {
  const char mark = DecimalMark();
  std::string local(text);
  const size_t dot = text.find('.');
  const size_t comma = text.find(',');
  if (dot != std::string_view::npos && mark != '.') local[dot] = mark;
  if (comma != std::string_view::npos && mark != ',') local[comma] = mark;
  // The syntax the typing check accepts, so that every text it lets stand
  // ("." or "1e") has a value.
  long double value = 0;
  if (!TryTextToExtended(local, mark, RealSyntax::Entry, value)) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  }
  return value;
}

// ---------------------------------------------------------------- typing check

void TArgusDataEntry::Change() {
  CheckText();
  TCustomComboBox::Change();
}

void TArgusDataEntry::CheckText() {
  switch (data_type_) {
    case TDataType::dtCustom:
    case TDataType::dtString: last_valid_text_ = Text(); break;
    case TDataType::dtInteger:
    case TDataType::dtReal: {
      last_valid_text_ = data_type_ == TDataType::dtInteger ? IntegerText() : RealText();
      const std::string text = Text();
      if (text != last_valid_text_ && text != "-" && !text.empty()) {
        SetText(last_valid_text_);
        Beep();
        CaretToEnd();
      }
      break;
    }
    case TDataType::dtBoolean: {
      const std::string text = Text();
      last_valid_text_ = BooleanText();
      SetItemIndex(last_valid_text_ == "0" ? 0 : 1);
      const std::string lower = LowerCase(text);
      if (text != last_valid_text_ && lower != "true" && lower != "false") {
        Beep();
        CaretToEnd();
      }
      break;
    }
  }
  Invalidate();
}

void TArgusDataEntry::WriteBack(const std::string& text) {
  // Only a mark changes here: the caret stays where the user types, unless
  // the typing check run by this change moved it.
  const int caret = SelStart();
  SetText(text);
  if (Text() == text) buffer_.MoveCaret(caret);
}

std::string TArgusDataEntry::IntegerText() {
  std::string text = Text();
  SwapDecimalSeparator(text);
  WriteBack(text);
  while (true) {
    const IntegerScan scan = ScanInteger(text);
    if (scan.ok || text == "+" || text == "-") break;
    if (text.empty()) {
      text = "0";
      continue;
    }
    // A start that only lacks its digits ("$", "0x", "-") is kept as typed.
    if (scan.failed_at >= text.size()) break;
    text.resize(scan.failed_at);
  }
  return text;
}

std::string TArgusDataEntry::RealText() {
  std::string text = Text();
  SwapDecimalSeparator(text);
  WriteBack(text);
  const char mark = DecimalMark();
  while (true) {
    long double value = 0;
    if (TryTextToExtended(text, mark, RealSyntax::Entry, value) && WithinEntryRange(value)) break;
    if (!text.empty()) text.pop_back();
    if (text.empty()) text = "0";
  }
  return text;
}

std::string TArgusDataEntry::BooleanText() {
  const std::string text = LowerCase(Text());
  return text.empty() || text == "0" || text == "false" ? "0" : "1";
}

// ---------------------------------------------------------------- bounds

bool TArgusDataEntry::Unfinished(const std::string& text) const {
  if (EndsWithAny(text, "-+")) return true;
  if (data_type_ == TDataType::dtReal) return EndsWithAny(text, "eE");
  // Integer texts the typing check keeps without a value ("$", "0x", blanks).
  return data_type_ == TDataType::dtInteger && !ScanInteger(text).ok;
}

long double TArgusDataEntry::Value(const std::string& text) const {
  if (data_type_ == TDataType::dtInteger) {
    // Hexadecimal texts are integers too; the real syntax would refuse them.
    const IntegerScan scan = ScanInteger(text);
    if (scan.ok) return scan.value;
  }
  return TextToValue(text);
}

std::string TArgusDataEntry::BoundText(long double bound, bool upper) const {
  if (data_type_ == TDataType::dtInteger) {
    // The nearest integer may lie outside a bound that is not whole: take
    // the one inside, held to the 32 bits an integer text has.
    long double whole = upper ? std::floor(bound) : std::ceil(bound);
    whole = std::fmax(std::fmin(whole, static_cast<long double>(INT32_MAX)), static_cast<long double>(INT32_MIN));
    return IntToStr(static_cast<long long>(whole));
  }
  return FloatToStr(bound, DecimalMark());
}

bool TArgusDataEntry::CheckBound(bool upper) {
  const bool& check = upper ? check_max_ : check_min_;
  const long double& bound = upper ? max_ : min_;
  auto outside = [&] {
    const std::string text = Text();
    // The clamped text stands even when its 15 digits read a hair outside.
    if (text == BoundText(bound, upper)) return false;
    const long double value = Value(text);
    return upper ? value > bound : value < bound;
  };
  if (!check || !outside()) return false;
  DoExceedingBounds();
  if (!check || !outside()) return false;
  TCustomComboBox::SetText(BoundText(bound, upper));
  Change();
  last_valid_text_ = Text();
  Beep();
  CaretToEnd();
  DoExceededBounds();
  return true;
}

bool TArgusDataEntry::CheckBounds() {
  // An empty text holds no value yet; leaving the field makes it "0".
  if (!Numeric() || Text().empty()) return false;
  if (Unfinished(Text())) {
    if (!Loading() && CanFocus()) SetFocus();
    CaretToEnd();
    return false;
  }
  const bool above = CheckBound(true);
  const bool below = CheckBound(false);
  return above || below;
}

void TArgusDataEntry::CheckRange() {
  // A second pass sees what the clamps wrote; it ends there, so bounds that
  // leave no integer between them cannot clamp forever.
  if (CheckBounds()) CheckBounds();
}

void TArgusDataEntry::SetMax(long double value) {
  if (value == max_) return;
  if (value < min_) {
    max_ = min_ = value;
    if (check_max_ || check_min_) CheckRange();
  } else {
    max_ = value;
    if (check_max_) CheckRange();
  }
}

void TArgusDataEntry::SetMin(long double value) {
  if (value == min_) return;
  if (value > max_) {
    max_ = min_ = value;
    if (check_max_ || check_min_) CheckRange();
  } else {
    min_ = value;
    if (check_min_) CheckRange();
  }
}

void TArgusDataEntry::SetCheckMax(bool value) {
  check_max_ = value;
  if (value) CheckRange();
}

void TArgusDataEntry::SetCheckMin(bool value) {
  check_min_ = value;
  if (value) CheckRange();
}

// ---------------------------------------------------------------- type and style

void TArgusDataEntry::SetDataType(TDataType value) {
  if (value == data_type_) return;
  data_type_ = value;
  switch (value) {
    case TDataType::dtCustom: last_valid_text_ = Text(); break;
    case TDataType::dtString:
      SetStyle(TComboBoxStyle::csSimple);
      last_valid_text_ = Text();
      break;
    case TDataType::dtInteger:
    case TDataType::dtReal: {
      SetStyle(TComboBoxStyle::csSimple);
      last_valid_text_ = value == TDataType::dtInteger ? IntegerText() : RealText();
      const bool changed = Text() != last_valid_text_;
      if (changed) Beep();
      SetItemIndex(-1);
      TCustomComboBox::SetText(last_valid_text_);
      if (changed) CaretToEnd();
      Change();
      CheckRange();
      break;
    }
    case TDataType::dtBoolean: {
      // The value is read before the list style leaves only item texts.
      last_valid_text_ = BooleanText();
      SetStyle(TComboBoxStyle::csDropDownList);
      Items().Clear();
      Items().Add("False");
      Items().Add("True");
      SetItemIndex(last_valid_text_ == "0" ? 0 : 1);
      Change();
      break;
    }
  }
  Invalidate();
  DoDataTypeChanged();
}

void TArgusDataEntry::SetStyle(TComboBoxStyle value) {
  TCustomComboBox::SetStyle(value);
  if (value != last_style_) {
    last_style_ = value;
    switch (value) {
      case TComboBoxStyle::csDropDown:
      case TComboBoxStyle::csOwnerDrawFixed:
      case TComboBoxStyle::csOwnerDrawVariable: SetDataType(TDataType::dtCustom); break;
      case TComboBoxStyle::csSimple:
        if (data_type_ == TDataType::dtBoolean) SetDataType(TDataType::dtCustom);
        break;
      case TComboBoxStyle::csDropDownList:
        if (data_type_ != TDataType::dtBoolean && data_type_ != TDataType::dtCustom) {
          SetDataType(TDataType::dtCustom);
        }
        break;
    }
    DoStyleChanged();
  }
  Invalidate();
  DoStyleChanged();
}

// ---------------------------------------------------------------- focus, colour, settings

void TArgusDataEntry::DoExit() {
  if (Numeric() && Text().empty()) SetText("0");
  CheckRange();
  if (Numeric() && Unfinished(Text())) {
    if (!Loading()) {
      if (CanFocus()) SetFocus();
      Beep();
    }
    CaretToEnd();
  }
  TCustomComboBox::DoExit();
}

void TArgusDataEntry::SetEnabled(bool value) {
  TCustomComboBox::SetEnabled(value);
  UpdateColor();
}

void TArgusDataEntry::SetDisabledColor(TColor value) {
  if (value == disabled_color_) return;
  disabled_color_ = value;
  UpdateColor();
}

void TArgusDataEntry::SetEnabledColor(TColor value) {
  if (value == enabled_color_) return;
  enabled_color_ = value;
  UpdateColor();
}

void TArgusDataEntry::UpdateColor() {
  if (Destroying() || !change_disabled_color_) return;
  SetColor(Enabled() ? enabled_color_ : disabled_color_);
}

void TArgusDataEntry::HandleSettingChange(TObject*) {
  const char mark = DecimalMark();
  if (mark == seen_decimal_separator_) return;
  if (data_type_ == TDataType::dtReal) {
    std::string text = Text();
    for (char& c : text) {
      if (c == seen_decimal_separator_) c = mark;
    }
    SetText(text);
  }
  seen_decimal_separator_ = mark;
}

}  // namespace vorax_gui
