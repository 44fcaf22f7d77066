// Registration of non-visual components with their form.
#include "forms/component.h"

#include <algorithm>

#include "forms/form.h"

namespace forms {

Component::Component(Form* owner) : owner_(owner) { owner_->components_.push_back(this); }

Component::~Component() {
  auto& list = owner_->components_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Application& Component::App() const { return owner_->App(); }

}  // namespace forms
