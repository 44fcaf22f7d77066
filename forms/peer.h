// How a drawing backend follows the model. Every drawable model object (a form, a control, a menu item)
// holds at most one Peer, attached by the backend; the object tells its peer which property changed after
// every change, and the peer reads the new state from the object. Line lists tell their control's peer of
// each line added or deleted, so that a long dialogue view is never redrawn whole. The model works the same
// with no peer attached (headless).
#pragma once

namespace forms {

// What changed. A peer reads the current value from the model object itself.
enum class Property {
  kBounds,  // Left, Top, Width, Height (for a form also its client size)
  kVisible,
  kEnabled,
  kCaption,    // caption of a form, button, label, group box, menu item
  kText,       // text of an edit, spin edit, combo box
  kSelection,  // caret and selection of an edit
  kColor,
  kFont,
  kCursor,
  kHint,  // Hint or ShowHint
  kReadOnly,
  kMaxLength,
  kChecked,  // check box, radio button, menu item check mark, speed button Down
  kItemIndex,
  kItems,        // a whole line list replaced (also sent after LinesReset)
  kFocus,        // the form's focused control
  kDefault,      // a button's Default
  kShortCut,     // a menu item's shortcut
  kPanels,       // a status bar's panels (count, text, width)
  kPicture,      // an image's picture or Stretch
  kAlignment,    // a rich view's paragraph alignment
  kScrollBars,   // scroll bars, word wrap
  kWindowState,  // a form's normal or maximised state
  kBorder,       // a form's border style or border icons, a bevel's shape or style
  kMenu,         // a form's main menu, or a menu item's children
  kActive,       // a form became the active window
  kTabOrder,
  kOther,
};

class Peer {
 public:
  virtual ~Peer() = default;
  // The property has changed; read the object for its new value.
  virtual void Changed(Property property) = 0;
  // The object is being destroyed; the peer must forget it and never touch it again.
  virtual void Destroyed() = 0;
  // A line was inserted at index of the control's line list (rich view, memo, list box, combo box items).
  virtual void LineAdded(int /*index*/) { Changed(Property::kItems); }
  // The line at index was removed.
  virtual void LineDeleted(int /*index*/) { Changed(Property::kItems); }
  // Every line may have changed.
  virtual void LinesReset() { Changed(Property::kItems); }
};

}  // namespace forms
