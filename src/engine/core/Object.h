#pragma once
// Base of everything that lives in a scene, and the weak handle that reads as null once its
// target is destroyed: nothing may keep a raw pointer that can dangle.
#include <memory>

namespace engine {

class Object {
 public:
  Object() : life_(std::make_shared<bool>(true)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // False once destruction has run (the object may still be in memory until the frame ends).
  bool IsAlive() const { return *life_; }
  std::weak_ptr<bool> LifeToken() const { return life_; }

 protected:
  void MarkDead() { *life_ = false; }

 private:
  std::shared_ptr<bool> life_;
};

// Weak handle: Get() is null once the target has been destroyed (or was never set).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  void Reset(T* target = nullptr) {
    ptr_ = target;
    token_ = target ? static_cast<const Object*>(target)->LifeToken() : std::weak_ptr<bool>{};
  }
  T* Get() const {
    auto life = token_.lock();
    return life && *life ? ptr_ : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<bool> token_;
};

}  // namespace engine
