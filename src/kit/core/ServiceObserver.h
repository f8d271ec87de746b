#pragma once
// A scene component that hears about services: subscribed from creation to destruction.
#include "engine/core/Component.h"
#include "kit/core/IServiceObserver.h"

class ServiceObserver : public engine::Component, public IServiceObserver {
 public:
  void OnServiceUpdate(engine::Object*) override {}

 protected:
  void Awake() override { SubscribeSelf(); }
  void OnDestroy() override;

 private:
  void SubscribeSelf();
};
