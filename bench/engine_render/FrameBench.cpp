// A whole frame of the sample scene with a UI layer: events, engine tick, scene gathering,
// drawing and presenting. The window variant needs a display (run it under xvfb-run); the
// headless one measures the CPU side alone.
#include <benchmark/benchmark.h>

#include "BenchHosts.h"
#include "engine/platform/RunLoop.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SampleScene.h"

namespace engine {
namespace {

// A panel grid like a menu screen: 200 rounded quads over the scene.
void FillUi(UiDrawList& ui) {
  ui.Clear();
  for (int i = 0; i < 200; ++i) {
    float x = 10.0f + static_cast<float>(i % 10) * 43, y = 10.0f + static_cast<float>(i / 10) * 39;
    UiQuad q;
    q.corners[0] = {x, y};
    q.corners[1] = {x + 38, y};
    q.corners[2] = {x + 38, y + 34};
    q.corners[3] = {x, y + 34};
    q.color = Color(1, 1, 1, 0.6f);
    q.cornerRadius = 8;
    ui.quads.push_back(q);
  }
}

void RunFrames(benchmark::State& state, Platform& platform, TestHost& host, RenderSystem& render) {
  render.SetQuality(static_cast<int>(state.range(0)));
  FillUi(render.uiDrawList());
  SampleScene sample = BuildSampleScene(host.scene());
  for (auto _ : state) {
    if (sample.burst->aliveCount() == 0) sample.burst->Emit();
    RunOneFrame(host.engine(), platform, 1.0 / 60);
    platform.Present();
  }
  state.counters["meshes"] = render.stats().meshes;
  state.counters["drawCalls"] = render.stats().drawCalls;
}

void BM_WindowFrame(benchmark::State& state) { RunInWindow(state, RunFrames); }
// Wall time: the GPU work (llvmpipe threads under Xvfb) is not on this thread's CPU clock.
BENCHMARK(BM_WindowFrame)->Arg(0)->Arg(1)->Arg(2)->ArgName("quality")->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_HeadlessFrame(benchmark::State& state) { RunHeadless(state, RunFrames); }
BENCHMARK(BM_HeadlessFrame)->Arg(2)->ArgName("quality")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
