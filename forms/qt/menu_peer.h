// The main menu of a form as a QMenuBar: a QMenu for every item with a submenu, a QAction for every
// other item, a separator line for an item "-". Captions keep their "&" access letters; an item's
// shortcut is shown beside it but never given to Qt, because shortcuts are the model's (they reach it as
// key presses). Choosing an item with the mouse goes to Application::SelectMenuItem; the check marks
// are the model's and are shown again after every choice.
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
