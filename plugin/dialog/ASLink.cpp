/*
 * Draws a caption with a shadow, sizes the label to fit it and opens it as a link on a click.
 * Setters store a value and then ask for a repaint, a new fit or both, depending on what the value
 * affects. Painting and fitting share DrawTextOn, so the measured size includes the shadow exactly
 * as it is drawn; fitting runs it on a scratch canvas. The mouse handlers swap the font colour and
 * keep the old one meanwhile. The focus control belongs to someone else, so its pointer is held
 * under a free notification.
 */
#include "plugin/dialog/ASLink.h"

#include "plugin/platform/platform.h"
#include "plugin/platform/services.h"

namespace vorax_gui {

namespace {

// Stores value; true when it changed.
template <class T>
bool Store(T& field, const T& value) {
  // An unchanged value reports false, which spares the setters a needless repaint or resize.
  if (field == value) return false;
  field = value;
  return true;
}

int AlignmentFlag(TAlignment alignment) {
  return alignment == TAlignment::taRightJustify ? DT_RIGHT : alignment == TAlignment::taCenter ? DT_CENTER : DT_LEFT;
}

// The client area less one pixel left and right, where the caption goes.
TRect TextArea(const TRect& client) { return {client.Left + 1, client.Top, client.Right - 1, client.Bottom}; }

}  // namespace

std::string_view URLPrefix(TURLType type) {
  switch (type) {
    case TURLType::utFile: return "file://";
    case TURLType::utFtp: return "ftp://";
    case TURLType::utGopher: return "gopher://";
    case TURLType::utHttp: return "http://";
    case TURLType::utHttps: return "https://";
    case TURLType::utMailto: return "mailto:";
    case TURLType::utNews: return "news:";
    case TURLType::utTelnet: return "telnet:";
    case TURLType::utWais: return "wais:";
  }
  // Reached only by a value outside the enumerators; OpenLink would then use the bare caption.
  return "";
}

TASLink::TASLink(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(Left(), Top(), 65, 17);
  Cursor = crHandPoint;
  // Saved already here, so a MouseLeave with no MouseEnter before it restores a real colour.
  saved_font_color_ = Font().Color;
}

void TASLink::SetAlignment(TAlignment value) {
  if (Store(alignment_, value)) Invalidate();
}

void TASLink::SetAutoSize(bool value) {
  // Switching it off leaves the current size in place, because AdjustBounds returns at once.
  if (Store(auto_size_, value)) AdjustBounds();
}

void TASLink::SetFocusControl(TWinControl* value) {
  if (value == focus_control_) return;
  // The old control's notification is withdrawn before the new one is requested; Notification
  // depends on it to drop the pointer when the control goes away.
  if (focus_control_) focus_control_->RemoveFreeNotification(this);
  focus_control_ = value;
  if (focus_control_) focus_control_->FreeNotification(this);
  if (show_focus_) Invalidate();
}

void TASLink::SetLayout(TTextLayout value) {
  if (Store(layout_, value)) Invalidate();
}

void TASLink::SetShadowColor(TColor value) {
  if (Store(shadow_color_, value)) Invalidate();
}

void TASLink::SetShadowSize(uint8_t value) {
  if (!Store(shadow_size_, value)) return;
  AdjustBounds();
  Invalidate();
}

void TASLink::SetShadowPos(TShadowPosition value) {
  // No new fit is needed: in all four positions text and shadow together are larger than the text
  // by the shadow size in each direction.
  if (Store(shadow_pos_, value)) Invalidate();
}

void TASLink::SetShowAccelChar(bool value) {
  if (Store(show_accel_char_, value)) Invalidate();
}

void TASLink::SetShowFocus(bool value) {
  if (Store(show_focus_, value)) Invalidate();
}

void TASLink::SetTransparent(bool value) {
  if (Store(transparent_, value)) Invalidate();
}

void TASLink::SetWordWrap(bool value) {
  if (Store(word_wrap_, value)) AdjustBounds();
}

void TASLink::Click() {
  TGraphicControl::Click();
  OpenLink();
  Repaint();
}

// With the defaults, a caption "name" opens "mailto:name". An empty caption is refused before the
// prefix is added, so a bare "mailto:" is not opened.
bool TASLink::OpenLink() {
  const std::string caption = Caption();
  if (caption.empty() || !URLEnabled) return false;
  std::string target = URLTypeAdd ? std::string(URLPrefix(URLType)) : std::string();
  target += caption;
  // The whole target is one argument of the desktop's open operation; it is
  // never handed to a command interpreter.
  return ShellOpen(platform(), target);
}

void TASLink::MouseEnter() {
  TGraphicControl::MouseEnter();
  // Must come before the link colour is set, or MouseLeave would restore the link colour.
  saved_font_color_ = Font().Color;
  TFont font = Font();
  font.Color = LinkColor;
  SetFont(font);
  Repaint();
}

void TASLink::MouseLeave() {
  TGraphicControl::MouseLeave();
  TFont font = Font();
  font.Color = saved_font_color_;
  SetFont(font);
  Repaint();
}

bool TASLink::DialogChar(char key) {
  if (!focus_control_ || !Enabled() || !show_accel_char_ || !IsAccel(key, Caption())) return false;
  if (focus_control_->CanFocus()) focus_control_->SetFocus();
  // The key counts as handled even when the focus control cannot take the focus at the moment.
  return true;
}

void TASLink::FocusChanged(TWinControl* focused) {
  const bool now = focus_control_ != nullptr && focused == focus_control_;
  if (now == focus_control_focused_) return;
  // Tracked with ShowFocus off as well, so the state is right when ShowFocus is turned on later.
  focus_control_focused_ = now;
  if (show_focus_) Invalidate();
}

void TASLink::DoDrawText(TRect& rect, int flags) { DrawTextOn(Canvas(), rect, flags); }

void TASLink::DrawTextOn(TCanvas& canvas, TRect& rect, int flags) {
  std::string text = Caption();
  // An empty caption, or a lone "&" that only marks an accelerator, would measure as nothing; the
  // added space gives it the height of a line. Drawing is not affected.
  if ((flags & DT_CALCRECT) && (text.empty() || (show_accel_char_ && text == "&"))) text += ' ';
  canvas.Font = Font();
  TShadowPosition position = shadow_pos_;
  int size = shadow_size_;
  TColor shadow = shadow_color_;
  TColor color = canvas.Font.Color;
  // A disabled label is grey over a highlight shadow. Without a shadow of its own it gets one of 1
  // pixel at the lower right.
  if (!Enabled()) {
    color = clGrayText;
    shadow = clBtnHighlight;
    if (size == 0) {
      size = 1;
      position = TShadowPosition::spRightBottom;
    }
  }
  if (!show_accel_char_) flags |= DT_NOPREFIX;

  // Offsets go only right and down, so a shadow to the left or above is made by moving the text
  // instead. With size 2, spLeftTop moves the text by (2, 2) and leaves the shadow in place.
  TRect text_rect = rect;
  TRect shadow_rect = rect;
  switch (position) {
    case TShadowPosition::spLeftTop: text_rect = text_rect.Offset(size, size); break;
    case TShadowPosition::spLeftBottom:
      text_rect = text_rect.Offset(size, 0);
      shadow_rect = shadow_rect.Offset(0, size);
      break;
    case TShadowPosition::spRightBottom: shadow_rect = shadow_rect.Offset(size, size); break;
    case TShadowPosition::spRightTop:
      text_rect = text_rect.Offset(0, size);
      shadow_rect = shadow_rect.Offset(size, 0);
      break;
  }
  // The shadow goes first so that the text lies on top where they overlap.
  canvas.Font.Color = shadow;
  canvas.DrawText(text, shadow_rect, flags);
  canvas.Font.Color = color;
  canvas.DrawText(text, text_rect, flags);
  // When measuring, both rectangles have shrunk to the text. A 40 by 13 text at (1, 0) with a
  // spLeftTop shadow of 1 gives text 2 to 42 and shadow 1 to 41, so rect runs from 1 to 42 with
  // bottom 14.
  rect = UnionRect(text_rect, shadow_rect);
}

int TASLink::TextFlags() const {
  return AlignmentFlag(alignment_) | (word_wrap_ ? DT_WORDBREAK : 0) | DT_EXPANDTABS;
}

void TASLink::Paint() {
  TCanvas& canvas = Canvas();
  if (!transparent_) {
    canvas.Brush.Color = Color();
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.FillRect(ClientRect());
  }
  canvas.Brush.Style = TBrushStyle::bsClear;
  TRect rect = TextArea(ClientRect());
  const int flags = TextFlags();
  // The top layout needs no measuring. Otherwise the free height moves the text down: height 30
  // and a measured bottom of 14 leave 16, so tlBottom shifts by 16 and the centred layout by 8. A
  // caption taller than the label gives a negative room and moves up.
  if (layout_ != TTextLayout::tlTop) {
    TRect measured = rect;
    DoDrawText(measured, flags | DT_CALCRECT);
    const int room = Height() - measured.Bottom;
    rect = rect.Offset(0, layout_ == TTextLayout::tlBottom ? room : room / 2);
  }
  DoDrawText(rect, flags);
}

void TASLink::AdjustBounds() {
  if (!auto_size_ || Loading()) return;
  TCanvas screen;  // measuring only: the label's own canvas keeps what it drew
  TRect rect = TextArea(ClientRect());
  DrawTextOn(screen, rect, DT_CALCRECT | DT_EXPANDTABS | (word_wrap_ ? DT_WORDBREAK : 0));
  // Adds back the right margin that TextArea took off; the left one is already in rect.Right. A
  // right edge of 42 gives width 43.
  const int width = rect.Right + 1;
  int left = Left();
  // Keeps the right edge where it was: a label at 100 with width 65 that shrinks to 43 moves to
  // 122, and both end at 165.
  if (alignment_ == TAlignment::taRightJustify) left += Width() - width;
  SetBounds(left, Top(), width, rect.Bottom);
}

void TASLink::TextChanged() {
  TGraphicControl::TextChanged();
  AdjustBounds();
  Invalidate();
}

void TASLink::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustBounds();
  Invalidate();
}

void TASLink::EnabledChanged() {
  TGraphicControl::EnabledChanged();
  Invalidate();
}

void TASLink::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  // Without this, DialogChar and SetFocusControl would later call into a destroyed control.
  if (operation == TOperation::opRemove && component == focus_control_) focus_control_ = nullptr;
}

}  // namespace vorax_gui
