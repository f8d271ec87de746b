/*
 * Boots the service container in a test engine and reads back what its services logged. The engine
 * is built by the first call to Host(), and booting, stepping, event reading and the network
 * switch all go through that method, so edits to the settings files belong before any of them.
 * Boot() then adds the container to the scene, stepping lets its services work, and the event
 * helpers read the log again on each call and narrow it by source and kind.
 */
#pragma once
// A test host whose asset folder is a scratch copy of the shipped Resources, so each test can
// change or remove a settings file before the container starts.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "clients/adnetwork/AdNetwork.h"
#include "clients/common/Device.h"
#include "clients/common/EventLog.h"
#include "engine/core/TypeName.h"
#include "engine/testing/TestHost.h"
#include "kit/KitServiceTable.h"
#include "kit/core/Bootstrap.h"

namespace fs = std::filesystem;

inline std::string TypeName(const engine::Object* o) { return engine::TypeNameOf(typeid(*o)); }

inline BootstrapSettings NoMainScene(std::optional<int32_t> platform = std::nullopt) {
  BootstrapSettings s;
  s.mainSceneIndex = -1;
  s.platform = platform;
  return s;
}

class KitTest : public ::testing::Test {
 protected:
  KitTest() {
    // The process id separates test programs running side by side, and the counter separates tests
    // within one program: the first test of process 4242 gets studio-kit-assets-4242-1.
    assets_ = fs::temp_directory_path() / ("studio-kit-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
    // Process ids come round again, and a folder left by an aborted run would make the copy below
    // throw on the first file that already exists.
    fs::remove_all(assets_);
    fs::create_directories(assets_);
    fs::copy(STUDIO_SHIPPED_RESOURCES, assets_ / "Resources", fs::copy_options::recursive);
  }
  ~KitTest() override {
    // The engine uses this folder for its assets, so it has to go before the folder does; left to
    // member destruction it would outlive it.
    host_.reset();
    fs::remove_all(assets_);
  }

  void WriteResource(const std::string& name, const std::string& text) {
    std::ofstream(assets_ / "Resources" / (name + ".json")) << text;
  }
  void RemoveResource(const std::string& name) { fs::remove(assets_ / "Resources" / (name + ".json")); }

  engine::TestHost& Host(std::function<void(engine::Engine&)> setup = {}) {
    // Only the call that builds the host uses `setup`; a later call ignores its argument, so a
    // test with its own setup must call Host() before the other helpers.
    if (!host_) {
      engine::TestHostOptions options;
      options.assetDir = assets_;
      options.setup = std::move(setup);
      host_ = std::make_unique<engine::TestHost>(std::move(options));
    }
    return *host_;
  }

  Bootstrap* Boot(BootstrapSettings settings = NoMainScene(), std::vector<ServiceModule> modules = KitServiceTable()) {
    engine::GameObject* o = Host().scene().CreateObject("Bootstrap");
    return o->AddComponent<Bootstrap>(std::move(modules), std::move(settings));
  }

  std::vector<std::string> ServiceNames(const Bootstrap& container) const {
    std::vector<std::string> names;
    for (engine::Object* s : container.Services()) names.push_back(TypeName(s));
    return names;
  }

  std::vector<nlohmann::json> Events(const std::string& source) {
    std::vector<nlohmann::json> out;
    for (auto& line : clients::EventLog::Read(clients::EventLog::PathFor(Host().engine())))
      if (line.value("source", "") == source) out.push_back(line);
    return out;
  }
  std::vector<std::string> EventNames(const std::string& source) {
    std::vector<std::string> out;
    for (auto& e : Events(source))
      if (e.value("kind", "") == "event") out.push_back(e.value("name", ""));
    return out;
  }

  // Steps frames while real time passes, for results that come from worker threads.
  bool StepUntil(const std::function<bool()>& done, double realSeconds = 5) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
      // The condition is tested before the deadline, so one that already holds succeeds without a
      // frame, and a timeout gives false.
      if (std::chrono::steady_clock::now() > until) return false;
      Host().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Boots the whole kit and waits until product analytics has enabled itself.
  Bootstrap* BootAndSettle(BootstrapSettings settings = NoMainScene());

  std::string LastEvent(const std::string& source) {
    auto names = EventNames(source);
    return names.empty() ? std::string{} : names.back();
  }
  clients::AdNetwork& Network() { return clients::AdNetwork::Of(Host().engine()); }
  void SetOnline(bool online) {
    clients::Device::Of(Host().engine())
        .SetReachability(online ? clients::Reachability::ReachableViaLocalAreaNetwork : clients::Reachability::NotReachable);
  }

  fs::path assets_;
  std::unique_ptr<engine::TestHost> host_;
  static inline int counter_ = 0;
};

#include "kit/analytics/FirebaseAnalyticsService.h"
#include "kit/core/DoOnMainThread.h"

inline Bootstrap* KitTest::BootAndSettle(BootstrapSettings settings) {
  Bootstrap* container = Boot(std::move(settings));
  Host().Step();
  // Any status other than None ends the wait, provided the main-thread queue is empty too. The
  // container is returned even if the wait times out.
  StepUntil([] {
    auto* fa = Bootstrap::GetService<FirebaseAnalyticsService>();
    return fa && fa->GetStatus() != ServiceStatus::None && DoOnMainThread::PendingCount() == 0;
  });
  return container;
}
