// A form's main menu: menus on the menu bar and their items, built as members of the form in menu
// order:
//   forms::MainMenu MainMenu1{this};
//   forms::MenuItem N1{&MainMenu1};   // "&Система" on the menu bar
//   forms::MenuItem N23{&N1};         // "-" with the shortcut F5
// A caption's "&" marks the access letter that follows it and "&&" shows one "&"; the caption "-" is a
// separator line, which the mouse cannot choose but whose shortcut still acts. A shortcut acts only while
// the form is the active, enabled window and the item and every menu above it are enabled. The check
// mark is a plain property: no item checks or unchecks itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/component.h"
#include "forms/keys.h"
#include "forms/peer.h"

namespace forms {

class MenuItem;

class MainMenu : public Component {
 public:
  explicit MainMenu(Form* owner) : Component(owner) {}
  ~MainMenu() override;

  // The menus of the menu bar, in order.
  const std::vector<MenuItem*>& Items() const { return items_; }
  // The first item (menu order, depth first) whose shortcut is this one, whatever its state; or null.
  MenuItem* FindItem(ShortCut shortcut) const;

 private:
  friend class MenuItem;
  std::vector<MenuItem*> items_;
};

class MenuItem {
 public:
  // A menu on the menu bar of menu.
  explicit MenuItem(MainMenu* menu);
  // An item of parent's submenu.
  explicit MenuItem(MenuItem* parent);
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  // Caption with its "&" access letter.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  // True for a separator line (caption "-").
  bool IsLine() const { return caption_ == "-"; }
  // The shortcut (none by default).
  forms::ShortCut ShortCut() const { return shortcut_; }
  void SetShortCut(forms::ShortCut shortcut);
  // The check mark.
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  // True when the item and every menu above it are enabled.
  bool EnabledWithParents() const;
  // True when the item and every menu above it are visible.
  bool VisibleWithParents() const;

  // The handler.
  std::function<void()> OnClick;
  // Runs OnClick, whatever the enabled state.
  void Click();

  // The menu above (null for a menu on the menu bar), the main menu, and the submenu's items.
  MenuItem* Parent() const { return parent_; }
  MainMenu& Menu() const { return *menu_; }
  const std::vector<MenuItem*>& Items() const { return items_; }

  Peer* GetPeer() const { return peer_; }
  void SetPeer(Peer* peer) { peer_ = peer; }

 private:
  void Notify(Property property) const {
    if (peer_ != nullptr) peer_->Changed(property);
  }
  template <class T, class V>
  void Update(T& field, const V& value, Property property) {
    if (field == value) return;
    field = T(value);
    Notify(property);
  }

  MainMenu* menu_;
  MenuItem* parent_ = nullptr;
  std::vector<MenuItem*> items_;
  std::string caption_;
  forms::ShortCut shortcut_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  int tag_ = 0;
  Peer* peer_ = nullptr;
};

// The caption as shown: each "&" that marks an access letter removed, "&&" as one "&".
std::string StripHotkey(std::string_view caption);
// The access letter of a caption (the character after a single "&"), or 0 when it has none.
char AccelChar(std::string_view caption);

}  // namespace forms
