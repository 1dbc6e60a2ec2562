// Menus: items in a tree, main menus and popup (context) menus.
#ifndef VORAX_PLUGIN_PLATFORM_MENUS_H
#define VORAX_PLUGIN_PLATFORM_MENUS_H

#include <string>
#include <string_view>
#include <vector>

#include "plugin/platform/controls.h"

namespace vorax_gui {

class TMenu;

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
  // Frees the sub-items still in it, last first.
  ~TMenuItem() override;
  std::string_view ClassName() const override { return "TMenuItem"; }

  std::string Caption;
  bool Enabled = true;
  bool Visible = true;
  bool Checked = false;
  int HelpContext = 0;

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const;
  TMenuItem* Parent() const { return parent_; }
  // The menu whose tree holds the item, or null.
  TMenu* Menu() const;
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  // A sub-item (at any depth) by caption, "&" ignored, or null.
  TMenuItem* FindByCaption(std::string_view caption) const;

  TNotifyEvent OnClick;
  // Fires OnClick.
  virtual void Click();

 private:
  friend class TMenu;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;
  std::vector<TMenuItem*> items_;
};

class TMenu : public TComponent {
 public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;
  std::string_view ClassName() const override { return "TMenu"; }
  // The invisible root whose sub-items are the menu's entries.
  TMenuItem* Items() const { return root_; }

 private:
  TMenuItem* root_;
};

class TMainMenu : public TMenu {
 public:
  explicit TMainMenu(TComponent* owner) : TMenu(owner) {}
  std::string_view ClassName() const override { return "TMainMenu"; }
};

class TPopupMenu : public TMenu {
 public:
  explicit TPopupMenu(TComponent* owner) : TMenu(owner) {}
  std::string_view ClassName() const override { return "TPopupMenu"; }

  bool AutoPopup = true;
  // The control the menu was last popped up over.
  TComponent* PopupComponent() const { return popup_component_; }
  void SetPopupComponent(TComponent* component);
  TNotifyEvent OnPopup;
  // Pops up at screen point (x, y): fires OnPopup.
  void Popup(int x, int y);
  TPoint PopupPoint() const { return popup_point_; }

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TComponent* popup_component_ = nullptr;
  TPoint popup_point_;
};

}  // namespace vorax_gui

#endif
