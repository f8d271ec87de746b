#pragma once
// A service the container starts once, on its first frame.
class IStartup {
 public:
  virtual ~IStartup() = default;
  virtual void Startup() = 0;
};
