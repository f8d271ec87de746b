// One engine frame over 1,000 objects, each with an Update and a running routine.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestHost.h"

namespace {

// Each Spinner has two small jobs per frame: Update turns an angle by the elapsed time, and a
// coroutine begun in Start counts a tick, then waits for the next frame. The benchmark creates the
// objects and steps the host twice before it times Tick alone.
class Spinner : public engine::Component {
 public:
  float angle = 0;
  int ticks = 0;

 protected:
  void Start() override { StartRoutine(Count()); }
  void Update() override { angle += 90 * engine().time().deltaTime; }

 private:
  engine::Routine Count() {
    // Endless by design: co_await is the only point where control leaves the loop.
    for (;;) {
      ++ticks;
      co_await engine::NextFrame{};
    }
  }
};

void BM_FrameThousandObjects(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  engine::TestHost host;
  for (int i = 0; i < 1000; ++i)
    host.scene().CreateObject("Spinner" + std::to_string(i))->AddComponent<Spinner>();
  host.Step(2);
  for (auto _ : state) host.engine().Tick(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
