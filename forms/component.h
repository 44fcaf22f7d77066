// Non-visual components of a form (timers, menus, dialogs, media players). Each belongs to a form, which
// keeps them in creation order and tells each one when the form has been built (Loaded), the moment at
// which a media player with AutoOpen opens its file.
#pragma once

namespace forms {

class Application;
class Form;

class Component {
 public:
  // Registers the component with its form; the form must outlive it (declare it as a member of the form).
  explicit Component(Form* owner);
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The form that owns the component.
  Form& Owner() const { return *owner_; }
  // The application of the owning form.
  Application& App() const;
  // A free integer for the program's use.
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  // Called once after the whole form has been constructed, in creation order; may throw.
  virtual void Loaded() {}

 private:
  Form* owner_;
  int tag_ = 0;
};

}  // namespace forms
