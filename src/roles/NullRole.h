#pragma once
// The one shared instance of a null role (it holds no state, so every part may share it).
template <class T>
struct NullRole {
  static T& Instance() {
    static T none;
    return none;
  }
};
