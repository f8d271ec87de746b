#pragma once
// The service container. Created on the first scene's container object, it reads the
// "ServiceConfigurations" list, injects the service classes of its registration table in
// their Order (stable, so equal ranks keep discovery order), starts the services marked for
// start-up on its first frame and then loads the main scene. It and its services live until
// the process ends; a second container removes itself at once.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "kit/core/IServiceObserver.h"
#include "kit/core/ServiceClass.h"
#include "kit/core/ServiceConfigurations.h"

struct BootstrapSettings {
  std::string gameModule = "Studio";   // searched besides the kit's "Kestrune..." modules
  std::optional<int32_t> platform;     // unset: the RuntimePlatform setting
  int mainSceneIndex = 1;              // negative: stay in the first scene
};

class Bootstrap : public engine::Component {
 public:
  // `modules`: every loaded code module, in load order.
  explicit Bootstrap(std::vector<ServiceModule> modules = {}, BootstrapSettings settings = {});
  ~Bootstrap() override;

  static Bootstrap* Instance();

  template <class T>
  static T* GetService() {
    Bootstrap* b = Instance();
    return b ? b->GetRequiredService<T>() : nullptr;
  }
  template <class T>
  T* GetRequiredService() const {
    for (const Entry& e : m_Services)
      if (T* t = Live<T>(e)) return t;
    return nullptr;
  }
  engine::Object* GetRequiredService(const ServiceClass& type) const;
  template <class T>
  std::vector<T*> GetRequiredServices() const {
    std::vector<T*> out;
    for (const Entry& e : m_Services)
      if (T* t = Live<T>(e)) out.push_back(t);
    return out;
  }
  template <class T>
  T* AddService() {
    auto made = std::make_unique<T>();
    T* raw = made.get();
    Append(raw);
    owned_.push_back(std::move(made));
    return raw;
  }
  engine::Object* AddService(const ServiceClass& type);

  bool IsServiceEnable(const std::string& serviceName) const { return serviceConfigurations.IsEnable(serviceName); }
  int32_t platform() const { return platform_; }
  // Every live service in list order (for dumps and tests).
  std::vector<engine::Object*> Services() const;

  static void Subscribe(IServiceObserver* observer);
  static void Unsubscribe(IServiceObserver* observer);
  static void OnServiceUpdate(engine::Object* service);

  std::vector<engine::Ref<engine::GameObject>> dontDestroyObjects;
  ServiceConfigurations serviceConfigurations;

 protected:
  void Awake() override;
  void Start() override;

 private:
  struct Entry {
    engine::Object* service;
    std::weak_ptr<bool> life;
  };
  template <class T>
  static T* Live(const Entry& e) {
    auto life = e.life.lock();
    return life && *life ? dynamic_cast<T*>(e.service) : nullptr;
  }
  void Append(engine::Object* service);
  std::vector<const ServiceClass*> Discover() const;
  void Inject(const ServiceClass& type);
  void AppendOwnComponents();
  void StartServices();
  void Broadcast(engine::Object* service);
  void SubscribeObserver(IServiceObserver* observer);

  std::vector<ServiceModule> modules_;
  BootstrapSettings settings_;
  int32_t platform_ = 0;
  bool live_ = false;  // this is the process's container (not a duplicate)
  std::vector<Entry> m_Services;
  std::vector<std::unique_ptr<engine::Object>> owned_;  // the plain-object services
  std::vector<IServiceObserver*> ServiceObservers;
};
