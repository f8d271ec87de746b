#pragma once
// A client library's event: listeners subscribe and get a token to unsubscribe with. Invoking
// works on a copy, so a listener may unsubscribe (itself or others) while it runs.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace clients {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Token = uint64_t;

  Token Subscribe(Listener listener) {
    listeners_.push_back({++lastToken_, std::move(listener)});
    return lastToken_;
  }
  void Unsubscribe(Token token) {
    std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
  }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  void Invoke(Args... args) const {
    const std::vector<Entry> copy = listeners_;
    for (const Entry& e : copy) e.listener(args...);
  }

 private:
  struct Entry {
    Token token;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  Token lastToken_ = 0;
};

}  // namespace clients
