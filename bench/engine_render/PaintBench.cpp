// A finger wiping a 512 x 512 paintable surface: each frame the brush moves a little along its
// row, the mask turns what it newly covers, and the view uploads only the rectangle that
// changed. The window variant measures it with the real texture upload (under xvfb-run); the
// headless one the CPU side alone. `uploaded` is the pixels sent per frame.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "BenchHosts.h"
#include "engine/platform/RunLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/PaintableSurface.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

constexpr int kSide = 512;
constexpr float kBrush = 24;  // texels
constexpr int kFramesPerRow = 60;

void WipeFrames(benchmark::State& state, Platform& platform, TestHost& host, RenderSystem& render) {
  GameObject* eye = host.scene().CreateObject("Camera");
  eye->transform().SetPosition({0, 4, -3});
  eye->transform().LookAt({0, 0, 0});
  eye->AddComponent<Camera>()->SetMain(true);
  GameObject* o = host.scene().CreateObject("Surface");
  o->transform().SetLocalScale({4, 0.2f, 4});
  auto* surface = o->AddComponent<PaintableSurface>();
  surface->Setup(kSide, kSide, Color::Hex(0x5D4037), Color::Hex(0xE0F7FA));
  RunOneFrame(host.engine(), platform, 1.0 / 60);
  int frame = 0;
  const int64_t updatesBefore = render.stats().textureUpdates;
  for (auto _ : state) {
    const int row = (frame / kFramesPerRow) % (kSide / 32);
    const float u = static_cast<float>(frame % kFramesPerRow) / (kFramesPerRow - 1);
    if (frame % kFramesPerRow == 0) surface->EndStroke();
    surface->PaintTo({u, (static_cast<float>(row) * 32 + 16) / kSide}, kBrush);
    // Once the whole surface is clean the wipe starts again on a dirty one.
    if (surface->DirtyCount() == 0) surface->Setup(kSide, kSide, surface->dirtyColor, surface->cleanColor);
    RunOneFrame(host.engine(), platform, 1.0 / 60);
    platform.Present();
    ++frame;
  }
  state.counters["textureUpdates"] =
      benchmark::Counter(static_cast<double>(render.stats().textureUpdates - updatesBefore), benchmark::Counter::kAvgIterations);
  if (auto* null = dynamic_cast<NullRenderDevice*>(&render.device()))
    state.counters["uploaded"] = benchmark::Counter(static_cast<double>(null->regionPixels()), benchmark::Counter::kAvgIterations);
}

void BM_WindowWipe(benchmark::State& state) { RunInWindow(state, WipeFrames); }
// Wall time: the GPU work (llvmpipe threads under Xvfb) is not on this thread's CPU clock.
BENCHMARK(BM_WindowWipe)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_HeadlessWipe(benchmark::State& state) { RunHeadless(state, WipeFrames); }
BENCHMARK(BM_HeadlessWipe)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
