#pragma once
// Live components of one kind, so the renderer finds cameras, renderers and lights without
// walking the scene. A component joins when it wakes and leaves when it is destroyed; whether
// it is drawn is decided each frame from its own active state.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class ComponentRegistry {
 public:
  static void Add(T* item) { items().push_back(item); }
  static void Remove(T* item) {
    auto& v = items();
    v.erase(std::remove(v.begin(), v.end(), item), v.end());
  }
  static const std::vector<T*>& All() { return items(); }

 private:
  static std::vector<T*>& items() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace engine
