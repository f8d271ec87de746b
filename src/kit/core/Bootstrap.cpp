/*
 * Fills and runs the service container. Awake claims the single instance slot, reads the
 * configuration and injects the classes; Start then adds the components of its own object and
 * children, runs the start-ups and loads the scene. Plain services are owned by owned_, while
 * components belong to their game objects, and m_Services only refers to both. Service changes
 * pass through OnServiceUpdate to the subscribed observers.
 */
#include "kit/core/Bootstrap.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "kit/core/IStartup.h"
#include "kit/core/KitResources.h"
#include "kit/core/RuntimePlatform.h"
#include "kit/core/Slot.h"

namespace {

engine::Ref<Bootstrap> instance;
// The engine generation that the instance belongs to. Once the engine has moved on to another one,
// Instance() returns null rather than the old container.
uint64_t instanceGeneration = 0;

std::string FullTypeName(const engine::Object& o) { return engine::TypeNameOf(typeid(o)); }

// The rfind call with position 0 tests only the start of the name: "KestruneAds" passes,
// "MyKestrune" does not.
bool Searched(const ServiceModule& module, const std::string& gameModule) {
  return module.name == gameModule || module.name.rfind("Kestrune", 0) == 0;
}

}  // namespace

Bootstrap::Bootstrap(std::vector<ServiceModule> modules, BootstrapSettings settings)
    : modules_(std::move(modules)), settings_(std::move(settings)) {}

Bootstrap::~Bootstrap() {
  // Plain services go first: they may still ask the container for each other while they go.
  owned_.clear();
}

Bootstrap* Bootstrap::Instance() {
  engine::Engine* current = engine::Engine::Current();
  if (!current) return nullptr;
  if (instanceGeneration != current->generation()) return nullptr;
  return instance.Get();
}

void Bootstrap::Awake() {
  // A duplicate leaves before live_ is set, so its Start does nothing even if it still runs.
  if (Instance()) {
    gameObject().Destroy();
    return;
  }
  instance.Reset(this);
  instanceGeneration = engine().generation();
  live_ = true;
  // The platform and the configuration must be in place before the loop below, because Inject
  // tests each class against both.
  platform_ = settings_.platform ? *settings_.platform : RuntimePlatform::FromSettings(engine());
  serviceConfigurations = ServiceConfigurations::Parse(KitResources::LoadText(engine(), "ServiceConfigurations"));
  for (const ServiceClass* type : Discover()) Inject(*type);
  for (auto& kept : dontDestroyObjects)
    if (auto* o = kept.Get()) o->DontDestroyOnLoad();
  gameObject().DontDestroyOnLoad();
}

std::vector<const ServiceClass*> Bootstrap::Discover() const {
  std::vector<const ServiceClass*> found;
  for (const ServiceModule& module : modules_) {
    if (!Searched(module, settings_.gameModule)) continue;
    for (const ServiceClass& type : module.classes)
      if (type.hasInject) found.push_back(&type);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const ServiceClass* a, const ServiceClass* b) { return a->inject.Order < b->inject.Order; });
  return found;
}

void Bootstrap::Inject(const ServiceClass& type) {
  const InjectServiceAttribute& attr = type.inject;
  if (!IsServiceEnable(attr.Package) || !attr.Enable) return;
  // A target of -1 fits every platform; another value must equal the current one.
  if (attr.TargetPlatform != -1 && attr.TargetPlatform != platform_) return;
  if (!type.sceneComponent) {
    if (!type.makePlain) return;
    auto made = type.makePlain();
    // The raw pointer stays valid after the move below, since moving a unique_ptr does not move
    // the object it owns.
    Append(made.get());
    owned_.push_back(std::move(made));
    return;
  }
  engine::GameObject* host = scene().CreateObject(type.name);
  if (!attr.HostObjectName.empty()) host->SetName(attr.HostObjectName);
  engine::Object* service = type.attach(*host);
  host->DontDestroyOnLoad();
  Append(service);
  engine::Log::Info("Inject " + type.name);
}

void Bootstrap::Append(engine::Object* service) {
  // The life token lets Live tell that a service has been destroyed without touching its pointer.
  if (service) m_Services.push_back({service, service->LifeToken()});
}

engine::Object* Bootstrap::AddService(const ServiceClass& type) {
  if (!type.makePlain) return nullptr;
  auto made = type.makePlain();
  engine::Object* raw = made.get();
  Append(raw);
  owned_.push_back(std::move(made));
  return raw;
}

// Returns the first live match in list order, so among injected services that fit, the one with
// the lowest Order wins.
engine::Object* Bootstrap::GetRequiredService(const ServiceClass& type) const {
  for (const Entry& e : m_Services)
    if (engine::Object* o = Live<engine::Object>(e); o && type.isInstance && type.isInstance(o)) return o;
  return nullptr;
}

std::vector<engine::Object*> Bootstrap::Services() const { return GetRequiredServices<engine::Object>(); }

void Bootstrap::Start() {
  if (!live_) return;
  // Must come before StartServices, which finds its instances in the list that this call
  // completes.
  AppendOwnComponents();
  StartServices();
  if (settings_.mainSceneIndex >= 0) engine().LoadScene(settings_.mainSceneIndex);
}

void Bootstrap::AppendOwnComponents() {
  std::vector<engine::Component*> own;
  // Transforms are left out because they only place objects. The container itself is a component
  // of this object, so it joins the list too.
  for (auto& c : gameObject().components())
    if (!dynamic_cast<engine::Transform*>(c.get())) own.push_back(c.get());
  for (engine::Transform* child : transform().children()) {
    if (!child->gameObject().activeInHierarchy()) continue;
    for (engine::Component* c : child->gameObject().GetComponentsInChildren<engine::Component>())
      if (!dynamic_cast<engine::Transform*>(c)) own.push_back(c);
  }
  for (engine::Component* c : own) Append(c);
}

void Bootstrap::StartServices() {
  // Start-ups run in the order of the registration table, not by inject.Order: a class with Order
  // 5 listed before one with Order 1 starts first.
  for (const ServiceModule& module : modules_) {
    if (!Searched(module, settings_.gameModule)) continue;
    for (const ServiceClass& type : module.classes) {
      if (!type.startup) continue;
      auto* startup = dynamic_cast<IStartup*>(GetRequiredService(type));
      if (!startup) continue;
      // A start-up that throws is logged, and the services after it still get their turn.
      try {
        startup->Startup();
      } catch (...) {
        engine::Log::Error("Failed startup service " + FullTypeName(*dynamic_cast<engine::Object*>(startup)) + "\n" +
                           ExceptionMessage(std::current_exception()));
      }
    }
  }
}

// Does nothing without a current container, so an observer has to subscribe after Awake has run.
void Bootstrap::Subscribe(IServiceObserver* observer) {
  if (Bootstrap* b = Instance()) b->SubscribeObserver(observer);
}

void Bootstrap::SubscribeObserver(IServiceObserver* observer) {
  if (!observer) return;
  ServiceObservers.push_back(observer);
  // Tells the new observer about every live service at once, so one that subscribes late still
  // hears of those already there.
  for (engine::Object* service : Services()) {
    try {
      observer->OnServiceUpdate(service);
    } catch (...) {
    }
  }
}

void Bootstrap::Unsubscribe(IServiceObserver* observer) {
  Bootstrap* b = Instance();
  if (!b) return;
  auto& list = b->ServiceObservers;
  // Removes one entry only, so an observer that subscribed twice has to unsubscribe twice.
  if (auto it = std::find(list.begin(), list.end(), observer); it != list.end()) list.erase(it);
}

void Bootstrap::OnServiceUpdate(engine::Object* service) {
  if (Bootstrap* b = Instance()) b->Broadcast(service);
}

void Bootstrap::Broadcast(engine::Object* service) {
  // Observers may subscribe or unsubscribe while being called, which would break a loop over the
  // list itself. One added during the broadcast is not in the copy and waits for the next.
  const std::vector<IServiceObserver*> copy = ServiceObservers;
  for (IServiceObserver* observer : copy) {
    // One that unsubscribed during the broadcast (and may be gone) is not called.
    if (std::find(ServiceObservers.begin(), ServiceObservers.end(), observer) == ServiceObservers.end()) continue;
    try {
      observer->OnServiceUpdate(service);
    } catch (...) {
      engine::Log::Error(ExceptionMessage(std::current_exception()));
    }
  }
}
