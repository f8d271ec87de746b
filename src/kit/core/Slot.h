#pragma once
// A callback slot of the kit's interfaces: subscribers add themselves and remove themselves
// again with the token they got; the unit invokes whatever the slot holds. Invoke runs every
// subscriber even when one throws: the first failure is handed back to the caller afterwards
// so the guarded call sites can log it.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

template <class... Args>
class Slot {
 public:
  using Callback = std::function<void(Args...)>;
  using Token = uint64_t;

  Token Add(Callback callback) {
    entries_.push_back({++last_, std::move(callback)});
    return last_;
  }
  void Remove(Token token) {
    std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
  }
  bool empty() const { return entries_.empty(); }
  int count() const { return static_cast<int>(entries_.size()); }

  void Invoke(Args... args) const {
    const std::vector<Entry> copy = entries_;
    std::exception_ptr first;
    for (const Entry& e : copy) {
      try {
        e.callback(args...);
      } catch (...) {
        if (!first) first = std::current_exception();
      }
    }
    if (first) std::rethrow_exception(first);
  }

 private:
  struct Entry {
    Token token;
    Callback callback;
  };
  std::vector<Entry> entries_;
  Token last_ = 0;
};

// The exception's message, for the kit's error lines.
std::string ExceptionMessage(const std::exception_ptr& error);
