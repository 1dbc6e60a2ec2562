// The component and control tree of the headless forms: owners that free
// what they own, parents that lay out and paint their children, focus,
// keys and mouse. Nothing is shown; what a user would see is state that
// tests and form scripts read and change.
#ifndef VORAX_PLUGIN_PLATFORM_CONTROLS_H
#define VORAX_PLUGIN_PLATFORM_CONTROLS_H

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plugin/platform/exceptions.h"
#include "plugin/platform/graphics.h"

namespace vorax_gui {

class Platform;
class TComponent;
class TControl;
class TWinControl;
class TCustomForm;
class TPopupMenu;

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  virtual std::string_view ClassName() const { return "TObject"; }
  // Creation is finished (forms fire OnCreate here).
  virtual void AfterConstruction() {}
  // Destruction is about to begin (forms fire OnDestroy here).
  virtual void BeforeDestruction() {}
  // BeforeDestruction, then delete. Free objects this way, not with delete,
  // where the object's destruction events matter.
  void Free();
};

// Deleter for objects held by the caller: std::unique_ptr<TForm, TFree>.
struct TFree {
  void operator()(TObject* object) const {
    if (object) object->Free();
  }
};
template <class T>
using Owned = std::unique_ptr<T, TFree>;

// Constructs a component and finishes its creation (OnCreate of a form).
// With an owner the owner frees it; without one the caller does.
template <class T, class... Args>
T* Create(TComponent* owner, Args&&... args) {
  T* object = new T(owner, std::forward<Args>(args)...);
  object->AfterConstruction();
  return object;
}
template <class T, class... Args>
Owned<T> CreateOwned(Args&&... args) {
  return Owned<T>(Create<T>(nullptr, std::forward<Args>(args)...));
}

using TNotifyEvent = std::function<void(TObject* sender)>;
// Runs an event if one is assigned.
inline void Fire(const TNotifyEvent& event, TObject* sender) {
  if (event) event(sender);
}

class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

enum class TOperation { opInsert, opRemove };

class TComponent : public TObject {
 public:
  // The owner frees the component with itself; the component reaches the
  // platform through its owner (without one: the current platform).
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  std::string_view ClassName() const override { return "TComponent"; }
  void BeforeDestruction() override;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  // Names are unique among the components of one owner (case ignored);
  // a taken name raises "A component named X already exists".
  virtual void SetName(std::string name);

  // Owned components in creation order.
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  int ComponentIndex() const;
  // An owned component by name (case ignored), or null.
  TComponent* FindComponent(std::string_view name) const;
  template <class T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }

  Platform& platform() const { return *platform_; }

  int Tag = 0;

  bool Loading() const;
  bool Destroying() const { return destroying_; }

  // Asks to be told (Notification opRemove) when component is freed.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

 protected:
  // Another component is being freed: drop every reference to it.
  virtual void Notification(TComponent* component, TOperation operation);
  void SetLoading(bool loading) { loading_ = loading; }

 private:
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

  TComponent* owner_;
  Platform* platform_;
  std::string name_;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> free_notifies_;
  bool loading_ = false;
  bool destroying_ = false;
};

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };
enum class TMouseButton { mbLeft, mbRight, mbMiddle };

using TShiftState = int;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;
inline constexpr TShiftState ssLeft = 8;
inline constexpr TShiftState ssRight = 16;
inline constexpr TShiftState ssMiddle = 32;
inline constexpr TShiftState ssDouble = 64;


// Virtual keys.
using Word = uint16_t;
inline constexpr Word VK_BACK = 8;
inline constexpr Word VK_TAB = 9;
inline constexpr Word VK_RETURN = 13;
inline constexpr Word VK_ESCAPE = 27;
inline constexpr Word VK_SPACE = 32;
inline constexpr Word VK_PRIOR = 33;
inline constexpr Word VK_NEXT = 34;
inline constexpr Word VK_END = 35;
inline constexpr Word VK_HOME = 36;
inline constexpr Word VK_LEFT = 37;
inline constexpr Word VK_UP = 38;
inline constexpr Word VK_RIGHT = 39;
inline constexpr Word VK_DOWN = 40;
inline constexpr Word VK_INSERT = 45;
inline constexpr Word VK_DELETE = 46;
inline constexpr Word VK_F1 = 112;

using TKeyEvent = std::function<void(TObject* sender, Word& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;
  std::string_view ClassName() const override { return "TControl"; }

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  // The form the control sits on (itself for a form), or null.
  TCustomForm* ParentForm() const;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  // The area inside the control's frame, from (0, 0).
  virtual TRect ClientRect() const { return Rect(0, 0, width_, height_); }
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }
  void SetClientWidth(int width);
  void SetClientHeight(int height);

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  // Visible here and in every parent up to the form, whose own visibility
  // does not count (a sheet without its tab hides its controls).
  bool VisibleInParents() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  // Enabled here and in every parent.
  bool EnabledInParents() const;

  // The control's text: a label's or button's caption, an edit's content.
  virtual std::string Text() const { return text_; }
  virtual void SetText(const std::string& text);
  std::string Caption() const { return Text(); }
  void SetCaption(const std::string& caption) { SetText(caption); }

  std::string Hint;
  bool ShowHint = false;
  bool ParentShowHint = true;
  TCursor Cursor = crDefault;
  int HelpContext = 0;

  TColor Color() const { return color_; }
  virtual void SetColor(TColor color);
  bool ParentColor() const { return parent_color_; }
  void SetParentColor(bool parent_color);

  const TFont& Font() const { return font_; }
  virtual void SetFont(const TFont& font);
  bool ParentFont() const { return parent_font_; }
  void SetParentFont(bool parent_font);

  TPopupMenu* PopupMenu() const { return popup_menu_; }
  void SetPopupMenu(TPopupMenu* menu);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  // Fires OnClick (buttons first hand their modal result to the form).
  virtual void Click();
  // A user's click: what the control does then (a check box turns over,
  // a radio button becomes checked, others Click).
  virtual void UserClick() { Click(); }
  virtual void DblClick();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseEnter();
  virtual void MouseLeave();

  // The form's focus moved to focused (null: nowhere); every control of the form hears it.
  virtual void FocusChanged(TWinControl* focused) { (void)focused; }
  // Alt + key was pressed on the form: a control whose caption marks key as
  // its accelerator acts on it and returns true.
  virtual bool DialogChar(char key) { (void)key; return false; }

  // Marks the control for painting; Repaint paints it now (and tells the driver).
  void Invalidate() { ++invalidations_; }
  virtual void Repaint();
  int Invalidations() const { return invalidations_; }

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  // Hooks after a change of the named property.
  virtual void TextChanged() {}
  virtual void FontChanged() {}
  virtual void ColorChanged() {}
  virtual void EnabledChanged() {}
  virtual void VisibleChanged() {}
  virtual void Resize();
  // Whether children of this control can be seen while it is visible.
  virtual bool ShowsChildren() const { return true; }
  // The parent changed its font or colour: follow it when told to.
  void ParentFontChanged(const TFont& font);
  void ParentColorChanged(TColor color);
  // Frame thickness of a form: client size + frame = window size.
  virtual int FrameWidth() const { return 0; }
  virtual int FrameHeight() const { return 0; }
  std::string text_;

 private:
  friend class TWinControl;
  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = TAlign::alNone;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clBtnFace;
  bool parent_color_ = true;
  TFont font_;
  bool parent_font_ = true;
  TPopupMenu* popup_menu_ = nullptr;
  int invalidations_ = 0;
};

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  // Frees the child controls, last first.
  ~TWinControl() override;
  std::string_view ClassName() const override { return "TWinControl"; }

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;
  // Same as control->SetParent(this), SetParent(nullptr).
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);

  bool TabStop = false;
  // Reachable: visible and enabled up to the form.
  virtual bool CanFocus() const;
  bool Focused() const;
  // Moves the form's focus here: the focused control's exit handling runs
  // first and may keep the focus. EInvalidOperation when it cannot focus.
  virtual void SetFocus();
  // The windowed control exists (always, headless); kept for callers that ask.
  void HandleNeeded() {}

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  // Focus arrives, leaves; fire OnEnter, OnExit.
  virtual void DoEnter();
  virtual void DoExit();
  // A key goes down: fires OnKeyDown (which may consume it by setting key 0).
  virtual void KeyDown(Word& key, TShiftState shift);
  // The character of a key: fires OnKeyPress (which may consume it).
  virtual void KeyPress(char& key);
  virtual void KeyUp(Word& key, TShiftState shift);
  // What the control does with a key or character nobody consumed.
  virtual void DefaultKeyDown(Word key, TShiftState shift);
  virtual void DefaultKeyPress(char key);
  // Whether the control takes Tab, Enter or Esc itself instead of the form.
  virtual bool WantsKey(Word key, TShiftState shift) const;

  // Lays out the aligned children in the client area.
  virtual void Realign();
  // The area the aligned children share.
  virtual TRect AlignRect() const { return ClientRect(); }

  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void FontChanged() override;
  void ColorChanged() override;
  // A child arrived or left.
  virtual void ChildInserted(TControl* control) { (void)control; }
  virtual void ChildRemoved(TControl* control) { (void)control; }

 private:
  friend class TControl;
  void AddChild(TControl* control);
  void RemoveChild(TControl* control);
  std::vector<TControl*> controls_;
  bool realigning_ = false;
};

// A control without a window of its own that paints itself on a canvas.
class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner) : TControl(owner) {}
  std::string_view ClassName() const override { return "TGraphicControl"; }
  TCanvas& Canvas() { return canvas_; }
  void Repaint() override;

 protected:
  virtual void Paint() {}

 private:
  TCanvas canvas_;
};

// A windowed control that paints itself on a canvas.
class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* owner) : TWinControl(owner) {}
  std::string_view ClassName() const override { return "TCustomControl"; }
  TCanvas& Canvas() { return canvas_; }
  void Repaint() override;

 protected:
  virtual void Paint() {}

 private:
  TCanvas canvas_;
};

// Whether caption marks key as its accelerator ("&Help" and 'h').
bool IsAccel(char key, std::string_view caption);

// Every control of the tree below (and including) root, depth first in
// child order.
std::vector<TControl*> ControlTree(TWinControl* root);

}  // namespace vorax_gui

#endif
