// The menu bar.
#include "forms/qt/menu_peer.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>

#include "forms/application.h"
#include "forms/qt/conversions.h"
#include "forms/qt/qt_backend.h"
#include "textfiles/text.h"

namespace forms::qt {

// Ties one MenuItem to the QAction that shows it. The peer outlives its action: Rebuild clears and
// makes the action again on the same peer, while Release cuts the tie to the item for good.
class MenuBarPeer::ItemPeer : public Peer {
 public:
  ItemPeer(MenuBarPeer& owner, MenuItem& item) : owner_(owner), item_(&item) { item.SetPeer(this); }
  ~ItemPeer() override {
    Release();
    Clear();
  }
  MenuItem* Item() const { return item_; }
  QAction* Action() const { return action_; }
  QMenu* Submenu() const { return submenu_; }
  void Release() {
    // The item may have been given another peer since, and that one must stay attached. With item_
    // null, later Changed and Chosen calls do nothing.
    if (item_ != nullptr && item_->GetPeer() == this) item_->SetPeer(nullptr);
    item_ = nullptr;
  }
  void Clear() {
    // A submenu owns its menuAction, so deleting the menu also nulls action_. What is left for the
    // next line is a plain action, recognised by having the bar as its parent. The QPointers also
    // cover a submenu already deleted along with its parent menu.
    delete submenu_.data();
    if (action_ != nullptr && action_->parent() == owner_.bar_) delete action_.data();
    submenu_ = nullptr;
    action_ = nullptr;
  }
  // Makes the action (and the submenu, for an item with items) inside into.
  void Make(QWidget* into) {
    Clear();
    if (!item_->Items().empty()) {
      submenu_ = new QMenu(into);
      // Qt by default hides separators at the ends of a menu and merges neighbouring ones, but a
      // line here must be drawn wherever the model has it.
      submenu_->setSeparatorsCollapsible(false);
      submenu_->setFont(into->font());
      action_ = submenu_->menuAction();
    } else {
      action_ = new QAction(owner_.bar_);
      action_->setShortcutContext(Qt::WidgetShortcut);
      // Only items without a submenu are connected. With action_ as the context, the connection
      // ends when the action is deleted.
      QObject::connect(action_, &QAction::triggered, action_, [this] { Chosen(); });
    }
    into->addAction(action_);
    // Brings the new action up to the model's state. kMenu must stay out of this list: it calls
    // Rebuild, which would come back into Make without end.
    for (Property p : {Property::kCaption, Property::kChecked, Property::kEnabled, Property::kVisible})
      Changed(p);
  }
  void Changed(Property property) override {
    if (item_ == nullptr || action_ == nullptr) return;
    switch (property) {
      case Property::kCaption:
      case Property::kShortCut: {
        // A line is drawn as a bare line: a separator's text would be drawn beside it. Its
        // shortcut still acts through the model.
        action_->setSeparator(item_->IsLine());
        QString text;
        if (!item_->IsLine()) {
          text = ToQString(item_->Caption());
          const std::string shortcut = ShortCutToText(item_->ShortCut());
          // Qt draws the text after a tab in the shortcut column, so "Line" with Ctrl+Z becomes
          // "Line\tCtrl+Z". An item without a parent shows no shortcut.
          if (!shortcut.empty() && item_->Parent() != nullptr) text += '\t' + ToQString(shortcut);
        }
        action_->setText(text);
        if (submenu_ != nullptr) submenu_->setTitle(ToQString(item_->Caption()));
        break;
      }
      case Property::kChecked:
        // Checkable only while checked, so that Qt draws no empty check box beside plain items.
        action_->setCheckable(item_->Checked());
        action_->setChecked(item_->Checked());
        break;
      case Property::kEnabled:
        action_->setEnabled(item_->Enabled());
        break;
      case Property::kVisible:
        action_->setVisible(item_->Visible());
        break;
      case Property::kMenu:
        // This deletes and remakes the action of this peer as well, so nothing fetched from
        // action_ before the call may be used after it.
        owner_.Rebuild();
        break;
      default:
        break;
    }
  }
  // The item is going away, so the pointer is dropped without touching it. The action is only
  // hidden and is deleted by a later Clear.
  void Destroyed() override {
    item_ = nullptr;
    if (action_ != nullptr) action_->setVisible(false);
  }

 private:
  void Chosen() {
    MenuItem* item = item_;
    if (item == nullptr) return;
    if (Application* app = owner_.backend_.App()) app->SelectMenuItem(*item);
    // Qt flips a checkable action by itself when it is triggered, so the model's mark is put back.
    // item_ is tested again because the handler may have destroyed the item, and Destroyed then
    // nulls it.
    if (item_ != nullptr) Changed(Property::kChecked);
  }

  MenuBarPeer& owner_;
  MenuItem* item_;
  QPointer<QAction> action_;
  QPointer<QMenu> submenu_;
};

MenuBarPeer::MenuBarPeer(QtBackend& backend, QMenuBar& bar) : backend_(backend), bar_(&bar) {}

MenuBarPeer::~MenuBarPeer() { Release(); }

void MenuBarPeer::Release() {
  for (auto& [item, peer] : items_) peer->Release();
  items_.clear();
  menu_ = nullptr;
}

void MenuBarPeer::Show(MainMenu* menu) {
  // Showing the same menu again keeps the item peers and only rebuilds the actions; another menu,
  // or null, releases them first.
  if (menu != menu_) {
    for (auto& [item, peer] : items_) peer->Release();
    items_.clear();
    menu_ = menu;
  }
  Rebuild();
}

void MenuBarPeer::Rebuild() {
  if (bar_ == nullptr) return;
  // Peers delete their actions and submenus before the bar is emptied, and before the early
  // return, so a null menu leaves an empty bar.
  for (auto& [item, peer] : items_) peer->Clear();
  bar_->clear();
  if (menu_ == nullptr) return;
  for (MenuItem* item : menu_->Items()) Add(*item, bar_);
}

void MenuBarPeer::Add(MenuItem& item, QWidget* into) {
  // The first visit inserts a null entry that is filled at once; a rebuild finds the existing
  // peer. The reference stays valid while the recursion adds children, because std::map does not
  // move its elements.
  auto& peer = items_[&item];
  if (peer == nullptr) peer = std::make_unique<ItemPeer>(*this, item);
  peer->Make(into);
  if (QMenu* submenu = peer->Submenu()) {
    for (MenuItem* child : item.Items()) Add(*child, submenu);
  }
}

QAction* MenuBarPeer::ActionOf(const MenuItem& item) const {
  auto it = items_.find(&item);
  return it == items_.end() ? nullptr : it->second->Action();
}

bool MenuBarPeer::OpenByAccessLetter(char c) {
  if (menu_ == nullptr || bar_ == nullptr || !bar_->isVisible()) return false;
  for (MenuItem* item : menu_->Items()) {
    const char accel = AccelChar(item->Caption());
    // Both letters are upper-cased, so case does not matter; 0 means the caption has no access
    // letter.
    if (accel == 0 || AnsiUpperChar(accel) != AnsiUpperChar(c)) continue;
    // Goes on with the search, so a disabled or hidden menu does not block a later one with the
    // same letter.
    if (!item->Enabled() || !item->Visible()) continue;
    QAction* action = ActionOf(*item);
    if (action == nullptr) continue;
    bar_->setActiveAction(action);
    return true;
  }
  return false;
}

bool MenuBarPeer::SelectForKeyboard() {
  // Refuses when the bar is already selected, so a second call does not open and close a menu
  // again.
  if (menu_ == nullptr || bar_ == nullptr || !bar_->isVisible() || Selected()) return false;
  for (MenuItem* item : menu_->Items()) {
    if (!item->Enabled() || !item->Visible()) continue;
    QAction* action = ActionOf(*item);
    if (action == nullptr) continue;
    // The Qt menu bar's keyboard state is the one an open menu steps back to with Esc: open the first
    // menu and step back at once, before anything is drawn.
    bar_->setActiveAction(action);
    if (QMenu* popup = action->menu(); popup != nullptr && popup->isVisible()) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(popup, &escape);
    }
    // Reports the state actually reached, as the bar may not have kept its selection after Esc.
    return Selected();
  }
  return false;
}

bool MenuBarPeer::Selected() const {
  return bar_ != nullptr && bar_->isVisible() && (bar_->activeAction() != nullptr || bar_->hasFocus());
}

void MenuBarPeer::Leave() {
  if (bar_ == nullptr) return;
  if (QAction* active = bar_->activeAction()) {
    // The popup closes first; the Esc sent below then goes to the bar itself, which drops its
    // highlighted item and gives up the keyboard.
    if (QMenu* popup = active->menu(); popup != nullptr && popup->isVisible()) popup->hide();
  }
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(bar_, &escape);
}

}  // namespace forms::qt
