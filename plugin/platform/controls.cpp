/*
 * Implements the base classes of components and controls, which are linked in two separate ways.
 * The owner keeps a component in components_ and deletes it; the parent keeps a control in
 * controls_, lays it out and hands down its font and colour. A dying parent deletes its children
 * as well, so each destructor takes its object out of both lists to prevent a second delete.
 * Setters store the new value first, then call a hook that derived classes can override, and then
 * ask for repainting or a new layout.
 */
#include "plugin/platform/controls.h"

#include <algorithm>

#include "plugin/platform/conversions.h"
#include "plugin/platform/forms.h"
#include "plugin/platform/menus.h"
#include "plugin/platform/platform.h"

namespace vorax_gui {

void TObject::Free() {
  // Called while the object is still complete, so overrides in derived classes run; inside the
  // destructors they no longer would. The object must come from new.
  BeforeDestruction();
  delete this;
}

std::string CursorName(TCursor cursor) {
  switch (cursor) {
    case crDefault: return "crDefault";
    case crArrow: return "crArrow";
    case crIBeam: return "crIBeam";
    case crSizeWE: return "crSizeWE";
    case crHourGlass: return "crHourGlass";
    case crHSplit: return "crHSplit";
    case crHandPoint: return "crHandPoint";
    default: return std::to_string(cursor);
  }
}

// ---------------------------------------------------------------- TComponent

TComponent::TComponent(TComponent* owner)
    : owner_(owner), platform_(owner ? &owner->platform() : &Platform::Current()) {
  if (owner_) owner_->InsertComponent(this);
}

TComponent::~TComponent() {
  // Also covers objects deleted directly, without Free.
  destroying_ = true;
  // Others that asked to be told forget this component.
  const std::vector<TComponent*> notifies = free_notifies_;
  // Works from a copy with the list already empty, because the notified components may register or
  // remove entries.
  free_notifies_.clear();
  for (TComponent* other : notifies) {
    auto& theirs = other->free_notifies_;
    // Registrations are mutual, so the other's entry must go as well, or it would later notify a
    // destroyed component.
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
    other->Notification(this, TOperation::opRemove);
  }
  // Owned components go last first.
  while (!components_.empty()) {
    TComponent* last = components_.back();
    // Free has already called it when the flag is set. The delete that follows makes the component
    // remove itself from components_, which ends the loop.
    if (!last->destroying_) last->BeforeDestruction();
    delete last;
  }
  if (owner_) {
    // Removed before the owner is told, so the notification the owner passes down does not come
    // back here.
    owner_->RemoveComponent(this);
    owner_->Notification(this, TOperation::opRemove);
  }
}

void TComponent::BeforeDestruction() { destroying_ = true; }

void TComponent::InsertComponent(TComponent* component) { components_.push_back(component); }

void TComponent::RemoveComponent(TComponent* component) {
  components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
}

void TComponent::SetName(std::string name) {
  if (name == name_) return;
  // Unnamed siblings may be many, so an empty name is not compared.
  if (owner_ && !name.empty()) {
    for (const TComponent* sibling : owner_->components_) {
      // Letter case does not count, so Button1 and BUTTON1 collide. A component may still change
      // the case of its own name, as it is skipped.
      if (sibling != this && SameText(sibling->name_, name)) {
        throw Exception("A component named " + name + " already exists");
      }
    }
  }
  name_ = std::move(name);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) throw EListError::IndexOutOfBounds(index);
  return components_[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  const auto& list = owner_->components_;
  const auto found = std::find(list.begin(), list.end(), this);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  // Otherwise the first unnamed component would match.
  if (name.empty()) return nullptr;
  // Searches the directly owned components, not those that they own in turn.
  for (TComponent* component : components_) {
    if (SameText(component->name_, name)) return component;
  }
  return nullptr;
}

// A component counts as loading while any owner above it does.
bool TComponent::Loading() const { return loading_ || (owner_ && owner_->Loading()); }

// Enters each component in the other's list, so whichever is destroyed first tells the one that
// remains. The searches keep an entry single, and with it the notification.
void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  if (std::find(free_notifies_.begin(), free_notifies_.end(), component) == free_notifies_.end()) {
    free_notifies_.push_back(component);
  }
  auto& theirs = component->free_notifies_;
  if (std::find(theirs.begin(), theirs.end(), this) == theirs.end()) theirs.push_back(this);
}

// Undoes both entries and does nothing where there are none.
void TComponent::RemoveFreeNotification(TComponent* component) {
  if (!component) return;
  free_notifies_.erase(std::remove(free_notifies_.begin(), free_notifies_.end(), component),
                       free_notifies_.end());
  auto& theirs = component->free_notifies_;
  theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  if (operation != TOperation::opRemove) return;
  // Every owned component hears of a removal among its siblings.
  const std::vector<TComponent*> owned = components_;
  for (TComponent* child : owned) {
    // Each component passes the removal on to what it owns, so it travels down the whole ownership
    // tree. Those already being destroyed are left out.
    if (child != component && !child->destroying_) child->Notification(component, operation);
  }
}

// ------------------------------------------------------------------ TControl

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
  if (popup_menu_) RemoveFreeNotification(popup_menu_);
  popup_menu_ = nullptr;
  // The form is told while the control is still linked to its parent, since the way to the form
  // leads through the parent.
  if (TCustomForm* form = parent_ ? parent_->ParentForm() : nullptr) form->ControlDestroyed(this);
  if (parent_) parent_->RemoveChild(this);
  parent_ = nullptr;
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // Walks up from the new parent. Meeting this control would close a loop that the walks along
  // parent_ could never leave, so it throws before anything has changed.
  for (const TControl* up = parent; up; up = up->parent_) {
    if (up == this) throw EInvalidOperation("A control cannot have itself as its parent");
  }
  if (parent_) {
    // Even a move within one form counts as leaving it first.
    if (TCustomForm* form = parent_->ParentForm()) form->ControlDestroyed(this);
    parent_->RemoveChild(this);
  }
  parent_ = parent;
  if (!parent_) return;
  // The child must be in the list before Realign runs below, or it would get no place.
  parent_->AddChild(this);
  if (parent_font_) font_ = parent_->Font();
  if (parent_color_) color_ = parent_->Color();
  parent_->Realign();
}

TCustomForm* TControl::ParentForm() const {
  for (const TControl* control = this; control; control = control->parent_) {
    // The search starts with the control itself, so a form is its own ParentForm.
    if (auto* form = dynamic_cast<const TCustomForm*>(control)) return const_cast<TCustomForm*>(form);
  }
  return nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // Compared before the fields are overwritten.
  const bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Invalidate();
  if (resized) Resize();
  // An aligned control cannot keep bounds of its own choice, so the parent lays it out again. When
  // the parent's Realign made this call, its realigning_ flag ends the nested one at once.
  if (parent_ && align_ != TAlign::alNone) parent_->Realign();
}

void TControl::SetClientWidth(int width) { SetWidth(width + FrameWidth()); }
void TControl::SetClientHeight(int height) { SetHeight(height + FrameHeight()); }

void TControl::Resize() { Fire(OnResize, this); }

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->Realign();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  VisibleChanged();
  Invalidate();
  // A hidden control gives up its strip to its aligned siblings, and a shown one claims it again.
  if (parent_) parent_->Realign();
}

bool TControl::VisibleInParents() const {
  for (const TControl* control = this; control; control = control->parent_) {
    // A form counts as shown: headless forms are used without being shown.
    if (dynamic_cast<const TCustomForm*>(control)) break;
    if (!control->visible_) return false;
    // An ancestor can be visible and still hide its children, as a tab sheet without its tab does.
    // The control's own ShowsChildren says nothing about itself and is skipped.
    if (control != this && !control->ShowsChildren()) return false;
  }
  return true;
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  EnabledChanged();
  Invalidate();
}

bool TControl::EnabledInParents() const {
  // Goes up past a form to the topmost parent, whereas VisibleInParents ends at the form.
  for (const TControl* control = this; control; control = control->parent_) {
    if (!control->enabled_) return false;
  }
  return true;
}

void TControl::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  TextChanged();
  Invalidate();
}

void TControl::SetColor(TColor color) {
  // Choosing a colour ends the link to the parent's, even when the value stays the same.
  parent_color_ = false;
  if (color == color_) return;
  color_ = color;
  ColorChanged();
  Invalidate();
}

void TControl::SetParentColor(bool parent_color) {
  parent_color_ = parent_color;
  // Takes over the parent's colour at once, not at its next change.
  if (parent_color && parent_) ParentColorChanged(parent_->Color());
}

void TControl::ParentColorChanged(TColor color) {
  // The colour spreads down through ColorChanged of the window controls and stops at a control
  // with its own colour or one that already has this one. Fonts spread in the same way.
  if (!parent_color_ || color == color_) return;
  color_ = color;
  ColorChanged();
  Invalidate();
}

void TControl::SetFont(const TFont& font) {
  parent_font_ = false;
  if (font == font_) return;
  font_ = font;
  FontChanged();
  Invalidate();
}

void TControl::SetParentFont(bool parent_font) {
  parent_font_ = parent_font;
  if (parent_font && parent_) ParentFontChanged(parent_->Font());
}

void TControl::ParentFontChanged(const TFont& font) {
  if (!parent_font_ || font == font_) return;
  font_ = font;
  FontChanged();
  Invalidate();
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  if (menu == popup_menu_) return;
  if (popup_menu_) RemoveFreeNotification(popup_menu_);
  popup_menu_ = menu;
  // The menu may be destroyed before this control; Notification then clears popup_menu_.
  if (menu) FreeNotification(menu);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove && component == popup_menu_) popup_menu_ = nullptr;
}

void TControl::Click() { Fire(OnClick, this); }
void TControl::DblClick() { Fire(OnDblClick, this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseEnter() { Fire(OnMouseEnter, this); }
void TControl::MouseLeave() { Fire(OnMouseLeave, this); }

void TControl::Repaint() {
  Invalidate();
  platform().driver().Trace("repaint " + Name());
}

// --------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // The destructor of the child calls RemoveChild, which shortens controls_ until the loop ends.
  // Children are deleted here whoever owns them.
  while (!controls_.empty()) {
    TControl* last = controls_.back();
    if (!last->Destroying()) last->BeforeDestruction();
    delete last;
  }
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) throw EListError::IndexOutOfBounds(index);
  return controls_[static_cast<size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
  if (control) control->SetParent(this);
}

void TWinControl::RemoveControl(TControl* control) {
  // A control that sits on another parent is left where it is.
  if (control && control->Parent() == this) control->SetParent(nullptr);
}

void TWinControl::AddChild(TControl* control) {
  controls_.push_back(control);
  ChildInserted(control);
}

void TWinControl::RemoveChild(TControl* control) {
  const auto found = std::find(controls_.begin(), controls_.end(), control);
  if (found == controls_.end()) return;
  // Erased before the hook and the new layout, so neither finds the leaving control among the
  // children.
  controls_.erase(found);
  ChildRemoved(control);
  Realign();
}

bool TWinControl::CanFocus() const {
  return ParentForm() != nullptr && VisibleInParents() && EnabledInParents();
}

bool TWinControl::Focused() const {
  const TCustomForm* form = ParentForm();
  return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  TCustomForm* form = ParentForm();
  // CanFocus already requires a form, visible ancestors and enabled ancestors, so any of these
  // missing throws.
  if (!form || !CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  form->FocusControl(this);
}

void TWinControl::DoEnter() { Fire(OnEnter, this); }
void TWinControl::DoExit() { Fire(OnExit, this); }

void TWinControl::KeyDown(Word& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::KeyUp(Word& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

bool TWinControl::WantsKey(Word, TShiftState) const { return false; }

void TWinControl::DefaultKeyDown(Word key, TShiftState shift) {
  TCustomForm* form = ParentForm();
  // A control that wants the key for itself, such as Tab or Return, keeps it from the form.
  if (!form || WantsKey(key, shift)) return;
  if (key == VK_TAB) {
    // Shift reverses the direction.
    form->SelectNext(this, (shift & ssShift) == 0);
  } else if (key == VK_RETURN) {
    form->ClickDefaultButton();
  } else if (key == VK_ESCAPE) {
    form->ClickCancelButton();
  }
}

void TWinControl::DefaultKeyPress(char) {}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  // Read before the base call, after which Width and Height are already the new ones.
  const bool resized = width != Width() || height != Height();
  TControl::SetBounds(left, top, width, height);
  if (resized) Realign();
}

void TWinControl::FontChanged() {
  // Each child decides in ParentFontChanged whether it follows.
  for (TControl* control : controls_) control->ParentFontChanged(Font());
}

void TWinControl::ColorChanged() {
  for (TControl* control : controls_) control->ParentColorChanged(Color());
}

void TWinControl::Realign() {
  // Placing a child calls SetBounds, which calls back here for aligned children; the flag cuts
  // that off.
  if (realigning_) return;
  realigning_ = true;
  TRect area = AlignRect();
  // The order decides who gets the corners: top and bottom take the full width, left and right the
  // height that remains. In 100 by 100 with a top of 20 and a left of 30, the left one is 80 high
  // and the client gets 70 by 80 at 30, 20.
  const TAlign order[] = {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight,
                          TAlign::alClient};
  for (TAlign align : order) {
    for (TControl* control : controls_) {
      if (control->Align() != align || !control->Visible()) continue;
      switch (align) {
        case TAlign::alTop:
          control->SetBounds(area.Left, area.Top, area.Width(), control->Height());
          // The height is read back after SetBounds, so the strip taken off is the one the control
          // really has.
          area.Top += control->Height();
          break;
        case TAlign::alBottom:
          control->SetBounds(area.Left, area.Bottom - control->Height(), area.Width(), control->Height());
          area.Bottom -= control->Height();
          break;
        case TAlign::alLeft:
          control->SetBounds(area.Left, area.Top, control->Width(), area.Height());
          area.Left += control->Width();
          break;
        case TAlign::alRight:
          control->SetBounds(area.Right - control->Width(), area.Top, control->Width(), area.Height());
          area.Right -= control->Width();
          break;
        case TAlign::alClient:
          // The area is not reduced here, so several client controls lie on the same rectangle.
          // Strips larger than the parent can make the rest negative, which is raised to 0.
          control->SetBounds(area.Left, area.Top, std::max(0, area.Width()), std::max(0, area.Height()));
          break;
        case TAlign::alNone: break;
      }
    }
  }
  realigning_ = false;
}

void TGraphicControl::Repaint() {
  TControl::Repaint();
  Paint();
}

void TCustomControl::Repaint() {
  TControl::Repaint();
  Paint();
}

bool IsAccel(char key, std::string_view caption) {
  // Written as i + 1 so that an empty caption does not wrap around; a single ampersand at the very
  // end marks nothing.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      // A doubled ampersand is a literal one, so both are passed over: in "A && &B" the key is B.
      ++i;
      continue;
    }
    // The first marker decides, whatever follows, and letter case is ignored.
    return SameText(std::string(1, caption[i + 1]), std::string(1, key));
  }
  return false;
}

// Lists each parent before its children and a child's whole subtree before the next sibling. A
// null root gives an empty list.
std::vector<TControl*> ControlTree(TWinControl* root) {
  std::vector<TControl*> tree;
  if (!root) return tree;
  tree.push_back(root);
  // A std::function because the lambda has to call itself by name.
  std::function<void(TWinControl*)> walk = [&](TWinControl* parent) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      TControl* child = parent->Controls(i);
      tree.push_back(child);
      if (auto* win = dynamic_cast<TWinControl*>(child)) walk(win);
    }
  };
  walk(root);
  return tree;
}

}  // namespace vorax_gui
