// Main menus and their items.
#include "forms/menu.h"

#include <algorithm>

namespace forms {
namespace {

void Remove(std::vector<MenuItem*>& items, MenuItem* item) {
  items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

// Tests an item before its submenu and the submenu before the next item, so when two items share a
// shortcut the earlier in menu order wins.
MenuItem* FindIn(const std::vector<MenuItem*>& items, ShortCut shortcut) {
  for (MenuItem* item : items) {
    if (item->ShortCut() == shortcut) return item;
    if (MenuItem* found = FindIn(item->Items(), shortcut)) return found;
  }
  return nullptr;
}

}  // namespace

MainMenu::~MainMenu() = default;

MenuItem* MainMenu::FindItem(forms::ShortCut shortcut) const {
  // Items without a shortcut hold key 0 too, so an undefined shortcut would otherwise match the
  // first of them.
  if (!shortcut.Defined()) return nullptr;
  return FindIn(items_, shortcut);
}

MenuItem::MenuItem(MainMenu* menu) : menu_(menu) { menu_->items_.push_back(this); }

// Takes the main menu from the parent, which must therefore be built first. The parent's peer is
// told, as its submenu has grown.
MenuItem::MenuItem(MenuItem* parent) : menu_(parent->menu_), parent_(parent) {
  parent_->items_.push_back(this);
  parent_->Notify(Property::kMenu);
}

MenuItem::~MenuItem() {
  if (peer_ != nullptr) peer_->Destroyed();
  // Children that outlive this item must not reach it through parent_. Their own destructors then
  // search the main menu's list, where they are not found, and remove nothing; the main menu must
  // still exist.
  for (MenuItem* child : items_) child->parent_ = nullptr;
  if (parent_ != nullptr) {
    Remove(parent_->items_, this);
  } else {
    Remove(menu_->items_, this);
  }
}

void MenuItem::SetCaption(std::string_view caption) { Update(caption_, caption, Property::kCaption); }

void MenuItem::SetShortCut(forms::ShortCut shortcut) { Update(shortcut_, shortcut, Property::kShortCut); }

void MenuItem::SetChecked(bool checked) { Update(checked_, checked, Property::kChecked); }

void MenuItem::SetEnabled(bool enabled) { Update(enabled_, enabled, Property::kEnabled); }

void MenuItem::SetVisible(bool visible) { Update(visible_, visible, Property::kVisible); }

bool MenuItem::EnabledWithParents() const {
  for (const MenuItem* item = this; item != nullptr; item = item->parent_) {
    if (!item->enabled_) return false;
  }
  return true;
}

bool MenuItem::VisibleWithParents() const {
  for (const MenuItem* item = this; item != nullptr; item = item->parent_) {
    if (!item->visible_) return false;
  }
  return true;
}

void MenuItem::Click() {
  if (OnClick) OnClick();
}

std::string StripHotkey(std::string_view caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      // Pairs are taken from the left: in "A&&&B" the first two give one "&", the third is dropped
      // as a marker, and "A&B" remains.
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        shown += '&';
        ++i;
      }
      continue;
    }
    shown += caption[i];
  }
  return shown;
}

char AccelChar(std::string_view caption) {
  // Stops before the last character, so a trailing "&" marks no letter and caption[i + 1] stays in
  // range.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return caption[i + 1];
  }
  return 0;
}

}  // namespace forms
