#pragma once
// The one shared instance of a null role (it holds no state, so every part may share it). A
// test may derive from a null role to watch the one call it cares about.
template <class T>
struct NullRole {
  static T& Instance() {
    static T none;
    return none;
  }
};
