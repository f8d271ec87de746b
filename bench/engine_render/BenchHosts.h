#pragma once
// The two places the render benchmarks run their frame loop: a real window (under xvfb-run),
// which measures the drawing too, and the null device, which measures the CPU side alone.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "engine/platform/NullPlatform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestHost.h"

namespace engine {

using FrameLoop = std::function<void(benchmark::State&, Platform&, TestHost&, RenderSystem&)>;

inline void RunInWindow(benchmark::State& state, const FrameLoop& loop) {
  auto window = SdlPlatform::Create({});
  if (!window) {
    state.SkipWithError("no window: run under xvfb-run");
    return;
  }
  TestHost host;
  Platform* platform = host.engine().AddSystem<Platform>(std::move(window));
  RenderSystem* render = host.engine().AddSystem(RenderSystem::Create(host.engine(), *platform));
  loop(state, *platform, host, *render);
}

inline void RunHeadless(benchmark::State& state, const FrameLoop& loop) {
  TestHost host;
  Platform* platform = host.engine().AddSystem<Platform>(std::make_unique<NullPlatform>());
  RenderSystem* render = host.engine().AddSystem(RenderSystem::Create(host.engine(), *platform));
  loop(state, *platform, host, *render);
}

}  // namespace engine
