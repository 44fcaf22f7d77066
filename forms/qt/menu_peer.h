// The main menu of a form as a QMenuBar: a QMenu for every item with a submenu, a QAction for every
// other item, a separator line for an item "-". Captions keep their "&" access letters; an item's
// shortcut is shown beside it but never given to Qt, because shortcuts are the model's (they reach it as
// key presses). Choosing an item with the mouse or the keyboard goes to Application::SelectMenuItem; the
// check marks are the model's and are shown again after every choice.
//
// From the keyboard, as on the platform: F10 or Alt pressed and released alone selects the menu bar (its
// first menu highlighted); Left and Right move between the menus, also from an open menu; Down or Enter
// opens one, Enter chooses an item, an access letter chooses inside an open menu, Esc steps back, and F10
// or Alt again leaves the menu bar. While the menu bar is selected or a menu is open, keys are the menu's:
// they reach neither the model nor its message hook.
#pragma once

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <map>
#include <memory>

#include "forms/menu.h"
#include "forms/peer.h"

namespace forms::qt {

class QtBackend;

class MenuBarPeer {
 public:
  MenuBarPeer(QtBackend& backend, QMenuBar& bar);
  ~MenuBarPeer();
  MenuBarPeer(const MenuBarPeer&) = delete;
  MenuBarPeer& operator=(const MenuBarPeer&) = delete;

  // Shows menu (null: none) and attaches a peer to each of its items.
  void Show(MainMenu* menu);
  // Drops every item's peer (the form is being detached).
  void Release();
  // The action of an item; null when it has none.
  QAction* ActionOf(const MenuItem& item) const;
  // Opens the menu of the menu bar whose access letter is c (Windows-1251); true when one opened.
  bool OpenByAccessLetter(char c);
  // Selects the menu bar for the keyboard, its first enabled menu highlighted; true when it did.
  bool SelectForKeyboard();
  // True while the menu bar is selected or one of its menus is open.
  bool Selected() const;
  // Leaves the menu bar: closes an open menu and gives the keyboard back to the window.
  void Leave();

 private:
  class ItemPeer;
  void Rebuild();
  void Add(MenuItem& item, QWidget* into);

  QtBackend& backend_;
  QPointer<QMenuBar> bar_;
  MainMenu* menu_ = nullptr;
  std::map<const MenuItem*, std::unique_ptr<ItemPeer>> items_;
};

}  // namespace forms::qt
