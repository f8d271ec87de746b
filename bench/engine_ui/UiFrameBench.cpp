// Layout plus draw-list build of a busy screen, headless: 100 rows of a panel, an icon and a
// label of 20 visible characters: 300 elements and 2,000 glyphs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestHost.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;
using namespace engine::ui;

struct BusyScreen {
  TestHost host;
  UiSystem* ui = nullptr;
  std::vector<Text*> labels;

  BusyScreen() {
    Log::SetConsoleEnabled(false);
    ui = host.engine().AddSystem(std::make_unique<UiSystem>(host.engine()));
    Canvas* canvas = CreateCanvas(host.scene(), "Canvas");
    for (int i = 0; i < 100; ++i) {
      float x = (i % 4) * 180.0f - 270, y = (i / 4) * 50.0f - 600;
      ui::Image* panel = CreateImage(canvas->gameObject(), "Row" + std::to_string(i), Color::Hex(0xFFE0B2), {x, y},
                                     {170, 46}, 10);
      ui::Image* coin = CreateImage(panel->gameObject(), "Icon", Color::White(), {-70, 0}, {30, 30});
      coin->sprite = Sprite::Icon(7);
      labels.push_back(CreateText(panel->gameObject(), "Text", Label(i, 0), 16, {15, 0}, {140, 40}));
    }
  }
  static std::string Label(int row, int frame) {
    // No blanks, so every one of the 20 characters is a drawn glyph.
    std::string s = "Room" + std::to_string(100 + row) + "+" + std::to_string(1000 + frame % 9000) + "/s";
    s.resize(20, '.');
    return s;
  }
};

void BM_UiFrame_Static(benchmark::State& state) {
  BusyScreen screen;
  UiDrawList list;
  screen.ui->BuildDrawList(list);
  for (auto _ : state) {
    screen.ui->BuildDrawList(list);
    benchmark::DoNotOptimize(list.quads.data());
  }
  state.counters["quads"] = static_cast<double>(list.quads.size());
}
BENCHMARK(BM_UiFrame_Static)->Unit(benchmark::kMicrosecond);

// Every label changes every frame (money counters ticking), so every label is laid out again.
void BM_UiFrame_AllTextChanging(benchmark::State& state) {
  BusyScreen screen;
  UiDrawList list;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (size_t i = 0; i < screen.labels.size(); ++i) screen.labels[i]->text = BusyScreen::Label(static_cast<int>(i), frame);
    screen.ui->BuildDrawList(list);
    benchmark::DoNotOptimize(list.quads.data());
  }
  state.counters["quads"] = static_cast<double>(list.quads.size());
}
BENCHMARK(BM_UiFrame_AllTextChanging)->Unit(benchmark::kMicrosecond);

}  // namespace
