#pragma once
namespace engine {
class Object;
}

// Told about every service when it subscribes, and about every later change of state.
class IServiceObserver {
 public:
  virtual ~IServiceObserver() = default;
  virtual void OnServiceUpdate(engine::Object* service) = 0;
};
