#pragma once
// A list of subscribers that a value's owner tells about each change, the value travelling with
// the call. A subscription lives as long as its token: a screen that goes away stops listening
// by itself, and a token may outlive the signal.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The token of one subscription to any signal; leaving it (or Reset) ends the subscription.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      cancel_ = std::exchange(o.cancel_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
  }

 private:
  std::function<void()> cancel_;
};

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    const uint64_t id = ++list_->lastId;
    list_->entries.push_back({id, std::move(listener)});
    std::weak_ptr<List> list = list_;
    return Subscription([list, id] {
      if (auto alive = list.lock()) std::erase_if(alive->entries, [id](const Entry& e) { return e.id == id; });
    });
  }

  // A listener may subscribe or unsubscribe others while it runs: it tells those of the moment
  // it was called, skipping any that left since.
  void Publish(Args... args) const {
    const std::vector<Entry> snapshot = list_->entries;
    for (const Entry& entry : snapshot) {
      const auto& now = list_->entries;
      if (std::any_of(now.begin(), now.end(), [&entry](const Entry& e) { return e.id == entry.id; }))
        entry.listener(args...);
    }
  }

  size_t size() const { return list_->entries.size(); }

 private:
  struct Entry {
    uint64_t id;
    Listener listener;
  };
  struct List {
    uint64_t lastId = 0;
    std::vector<Entry> entries;
  };
  std::shared_ptr<List> list_ = std::make_shared<List>();
};
