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

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

 private:
  struct Entry {
    uint64_t id;
    Listener listener;
  };
  struct List {
    uint64_t lastId = 0;
    std::vector<Entry> entries;
  };

 public:

  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& o) noexcept : list_(std::move(o.list_)), id_(std::exchange(o.id_, 0)) {}
    Subscription& operator=(Subscription&& o) noexcept {
      if (this != &o) {
        Reset();
        list_ = std::move(o.list_);
        id_ = std::exchange(o.id_, 0);
      }
      return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
      if (auto list = list_.lock()) std::erase_if(list->entries, [this](const Entry& e) { return e.id == id_; });
      list_.reset();
      id_ = 0;
    }

   private:
    friend class Signal;
    Subscription(std::weak_ptr<List> list, uint64_t id) : list_(std::move(list)), id_(id) {}
    std::weak_ptr<List> list_;
    uint64_t id_ = 0;
  };

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    const uint64_t id = ++list_->lastId;
    list_->entries.push_back({id, std::move(listener)});
    return Subscription(list_, id);
  }

  // A listener may subscribe or unsubscribe others while it runs: it tells those of the moment
  // it was called, skipping any that left since.
  void Publish(Args... args) const {
    const std::vector<Entry> snapshot = list_->entries;
    for (const Entry& entry : snapshot) {
      const bool stillThere = std::any_of(list_->entries.begin(), list_->entries.end(),
                                          [&entry](const Entry& e) { return e.id == entry.id; });
      if (stillThere) entry.listener(args...);
    }
  }

  size_t size() const { return list_->entries.size(); }

 private:
  std::shared_ptr<List> list_ = std::make_shared<List>();
};
