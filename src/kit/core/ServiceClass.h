#pragma once
// One entry of the container's registration table: what the injection descriptor of a service
// class says, whether the class is marked for start-up, and how to make an instance and test
// one. ServiceModule groups the classes of one code module in declaration order.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

struct InjectServiceAttribute {
  int32_t Order = 0;
  bool IsSceneComponent = false;  // not consulted by the container
  int32_t TargetPlatform = -1;    // -1: every platform
  bool SingleOnTop = false;       // not consulted by the container
  bool Enable = true;
  std::string Package;         // empty: always enabled
  std::string HostObjectName;  // empty: the class name
};

struct ServiceClass {
  std::string name;
  bool hasInject = false;
  InjectServiceAttribute inject;
  bool startup = false;  // carries the start-up mark
  bool sceneComponent = false;
  std::function<std::unique_ptr<engine::Object>()> makePlain;
  std::function<engine::Object*(engine::GameObject&)> attach;
  std::function<bool(const engine::Object*)> isInstance;
};

struct ServiceModule {
  std::string name;
  std::vector<ServiceClass> classes;
};

template <class T>
ServiceClass PlainServiceClass(std::string name, InjectServiceAttribute inject = {}, bool startup = false) {
  ServiceClass c;
  c.name = std::move(name);
  c.hasInject = true;
  c.inject = std::move(inject);
  c.startup = startup;
  c.makePlain = [] { return std::unique_ptr<engine::Object>(new T()); };
  c.isInstance = [](const engine::Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
  return c;
}

template <class T>
ServiceClass SceneServiceClass(std::string name, InjectServiceAttribute inject = {}, bool startup = false) {
  ServiceClass c;
  c.name = std::move(name);
  c.hasInject = true;
  c.inject = std::move(inject);
  c.startup = startup;
  c.sceneComponent = true;
  c.attach = [](engine::GameObject& host) -> engine::Object* { return host.AddComponent<T>(); };
  c.isInstance = [](const engine::Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
  return c;
}
