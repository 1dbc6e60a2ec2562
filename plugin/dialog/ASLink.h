// A label that draws its caption with a shadow, takes the link colour while
// the mouse is over it and opens its caption as a link when clicked (the
// About tab's addresses).
#ifndef VORAX_PLUGIN_DIALOG_ASLINK_H
#define VORAX_PLUGIN_DIALOG_ASLINK_H

#include <cstdint>
#include <string>
#include <string_view>

#include "plugin/platform/controls.h"
#include "plugin/platform/graphics.h"

namespace vorax_gui {

enum class TURLType { utFile, utFtp, utGopher, utHttp, utHttps, utMailto, utNews, utTelnet, utWais };
enum class TShadowPosition { spLeftTop, spLeftBottom, spRightBottom, spRightTop };

// "mailto:", "https://", ...: what goes before a caption of that kind.
std::string_view URLPrefix(TURLType type);

class TASLink : public TGraphicControl {
 public:
  explicit TASLink(TComponent* owner);
  std::string_view ClassName() const override { return "TASLink"; }

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool value);
  TWinControl* FocusControl() const { return focus_control_; }
  void SetFocusControl(TWinControl* value);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout value);
  TColor ShadowColor() const { return shadow_color_; }
  void SetShadowColor(TColor value);
  uint8_t ShadowSize() const { return shadow_size_; }
  void SetShadowSize(uint8_t value);
  TShadowPosition ShadowPos() const { return shadow_pos_; }
  void SetShadowPos(TShadowPosition value);
  bool ShowAccelChar() const { return show_accel_char_; }
  void SetShowAccelChar(bool value);
  bool ShowFocus() const { return show_focus_; }
  void SetShowFocus(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);

  TColor LinkColor = clBlue;
  bool URLEnabled = true;
  bool URLTypeAdd = true;
  TURLType URLType = TURLType::utMailto;

  // The font colour kept while the mouse is over the label.
  TColor SavedFontColor() const { return saved_font_color_; }
  bool FocusControlFocused() const { return focus_control_focused_; }

  // OnClick, then the link is opened, then the label repaints.
  void Click() override;
  // Hands the caption (with its scheme prefix when URLTypeAdd) to the
  // desktop's shell; false when there is nothing to open or it failed.
  bool OpenLink();
  void MouseEnter() override;
  void MouseLeave() override;
  // Alt + the caption's accelerator: the focus control takes the focus.
  bool DialogChar(char key) override;
  // Notes whether the focus control has the focus (a repaint with ShowFocus).
  void FocusChanged(TWinControl* focused) override;

  // Writes the caption into rect by the DT_* flags, shadow first; with
  // DT_CALCRECT only measures. rect becomes the area of text and shadow.
  void DoDrawText(TRect& rect, int flags);
  // Fits the label to its caption when AutoSize is on.
  void AdjustBounds();

 protected:
  void Paint() override;
  void TextChanged() override;
  void FontChanged() override;
  void EnabledChanged() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void DrawTextOn(TCanvas& canvas, TRect& rect, int flags);
  int TextFlags() const;

  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool auto_size_ = true;
  TWinControl* focus_control_ = nullptr;
  TTextLayout layout_ = TTextLayout::tlTop;
  TColor shadow_color_ = clBtnHighlight;
  uint8_t shadow_size_ = 1;
  TShadowPosition shadow_pos_ = TShadowPosition::spLeftTop;
  bool show_accel_char_ = true;
  bool show_focus_ = false;
  bool transparent_ = true;
  bool word_wrap_ = false;
  TColor saved_font_color_ = clWindowText;
  bool focus_control_focused_ = false;
};

}  // namespace vorax_gui

#endif
