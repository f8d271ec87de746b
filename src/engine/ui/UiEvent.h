#pragma once
// A list of callbacks (onClick, onValueChanged). Invoking works on a copy, so a listener may
// add or remove listeners, or destroy the widget, while it runs.
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  void Invoke(Args... args) const {
    std::vector<Listener> copy = listeners_;
    for (const Listener& listener : copy) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine::ui
