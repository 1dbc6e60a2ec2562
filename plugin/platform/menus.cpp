#include "plugin/platform/menus.h"

#include <algorithm>

#include "plugin/platform/conversions.h"

namespace vorax_gui {

namespace {
std::string WithoutPrefix(std::string_view caption) {
  std::string shown;
  for (char c : caption) {
    if (c != '&') shown += c;
  }
  return shown;
}
}  // namespace

TMenuItem::~TMenuItem() {
  while (!items_.empty()) {
    TMenuItem* last = items_.back();
    if (!last->Destroying()) last->BeforeDestruction();
    delete last;
  }
  if (parent_) parent_->Remove(this);
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError::IndexOutOfBounds(index);
  return items_[static_cast<size_t>(index)];
}

TMenu* TMenuItem::Menu() const {
  const TMenuItem* item = this;
  while (item->parent_) item = item->parent_;
  return item->menu_;
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  if (index < 0 || index > Count()) throw EListError::IndexOutOfBounds(index);
  for (const TMenuItem* up = this; up; up = up->parent_) {
    if (up == item) throw EInvalidOperation("A menu item cannot hold itself");
  }
  if (item->parent_) item->parent_->Remove(item);
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
  const auto found = std::find(items_.begin(), items_.end(), item);
  if (found == items_.end()) return;
  items_.erase(found);
  item->parent_ = nullptr;
}

TMenuItem* TMenuItem::FindByCaption(std::string_view caption) const {
  for (TMenuItem* item : items_) {
    if (SameText(WithoutPrefix(item->Caption), WithoutPrefix(caption))) return item;
    if (TMenuItem* deeper = item->FindByCaption(caption)) return deeper;
  }
  return nullptr;
}

void TMenuItem::Click() {
  if (Enabled) Fire(OnClick, this);
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), root_(new TMenuItem(nullptr)) { root_->menu_ = this; }

TMenu::~TMenu() { root_->Free(); }

void TPopupMenu::SetPopupComponent(TComponent* component) {
  if (component == popup_component_) return;
  if (popup_component_) RemoveFreeNotification(popup_component_);
  popup_component_ = component;
  if (component) FreeNotification(component);
}

void TPopupMenu::Popup(int x, int y) {
  popup_point_ = {x, y};
  Fire(OnPopup, this);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
  TMenu::Notification(component, operation);
  if (operation == TOperation::opRemove && component == popup_component_) popup_component_ = nullptr;
}

}  // namespace vorax_gui
