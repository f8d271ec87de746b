#include "sim/EconomySim.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "driver/StudioSession.h"
#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Preferences.h"
#include "engine/core/WorkerPool.h"
#include "sim/ProgressBar.h"

namespace sim {

namespace fs = std::filesystem;

namespace {

// 2026-01-01T09:00:00Z: a fixed start, so stamps and offline income come out the same every run.
constexpr std::chrono::seconds kClockStart{1767258000};
constexpr double kRowSeconds = 60;
// The frame bound must let a whole payout interval through in one frame.
constexpr float kFrameBound = 1.1f;
constexpr float kLoadingFixedStep = 0.02f;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string HoursText(double seconds) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f h", seconds / 3600);
  return buffer;
}

}  // namespace

EconomySim::EconomySim(SimConfig config, std::ostream* progress)
    : config_(std::move(config)), progress_(progress), bot_(*config_.strategy) {}

EconomySim::~EconomySim() = default;

std::string EconomySim::PrepareDataFolder() const {
  const fs::path dir = DataDir();
  std::error_code ec;
  if (fs::exists(dir, ec) && !fs::exists(dir / kMarker, ec))
    return dir.string() + " exists and is not a simulator data folder; choose another --out";
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  if (ec) return "cannot make " + dir.string() + ": " + ec.message();
  std::ofstream(dir / kMarker) << "written by studio sim; rewritten by each run\n";
  engine::Preferences store(dir / engine::Preferences::kFileName);
  engine::PlayerPrefs::Bind(&store);
  // Where the first-run tutorial leaves a player: the vocal studio open and upgraded once for free.
  UserData record;
  record.tutorial = false;
  record.upgradeVocal = 2;
  record.Save();
  record.SaveBigInteger();
  const bool written = store.Flush();
  engine::PlayerPrefs::Bind(nullptr);
  return written ? "" : "cannot write the starting save in " + dir.string();
}

void EconomySim::AfterLaunch() {
  engine::Engine& engine = session_->engine();
  engine.prefs().HoldSaves(true);
  engine.time().maximumDeltaTime = kFrameBound;
  bot_.Relaunched();
  visitStart_ = -1;
}

std::string EconomySim::Run() {
  if (!config_.strategy) return "no strategy";
  const double cpuStart = CpuSeconds();
  if (std::string why = PrepareDataFolder(); !why.empty()) return why;
  driver::StudioSessionOptions options;
  options.dataDir = DataDir();
  options.assetDir = config_.assetDir;
  options.seed = config_.seed;
  options.headless = true;
  options.clockStart.kind = driver::ClockStart::Kind::At;
  options.clockStart.at = engine::WallClock::TimePoint(kClockStart);
  session_ = std::make_unique<driver::StudioSession>(options);
  AfterLaunch();
  const double total = config_.hours * 3600;
  ProgressBar bar(progress_ ? *progress_ : std::clog, config_.strategy->name);
  while (now_ < total) {
    if (VisitOver())
      GoAway();
    else
      Step();
    if (progress_) bar.Show(now_, total, HoursText(std::min(now_, total)) + " of " + HoursText(total));
  }
  if (progress_) bar.Finish();
  session_->Quit();  // the one flush of the held preferences
  cpuSeconds_ = CpuSeconds() - cpuStart;
  return "";
}

void EconomySim::Step() {
  engine::Time& time = session_->engine().time();
  const bool loaded = bot_.loaded();
  // Loaded, one fixed step a frame: nothing the bot does needs the physics between payout
  // ticks, and eight passes over every behaviour a frame would cost more than the rest.
  time.fixedDeltaTime = loaded ? static_cast<float>(kFrame) : kLoadingFixedStep;
  // What the loading sequence hands to worker threads is done before the next frame, so how
  // many frames loading takes does not follow the speed of this machine's cores.
  if (!loaded) engine::WorkerPool::Shared().WaitIdle();
  const bool busy = bot_.Act(session_->engine().scene(), now_);
  if (loaded && !busy && visitStart_ < 0) visitStart_ = now_;
  const double frame = loaded ? kFrame : kLoadingFrame;
  session_->StepFrame(frame);
  now_ += frame;
  ++frames_;
  SampleRows();
}

void EconomySim::SampleRows() {
  const GameManager* gm = bot_.game();
  if (!gm || !bot_.loaded()) return;  // the studio is not there yet
  while (now_ >= nextRow_) {
    timeline_.Add(TimelineRow::Of(*gm, now_));
    nextRow_ += kRowSeconds;
  }
}

bool EconomySim::VisitOver() const {
  const Strategy& s = *config_.strategy;
  return s.awaySeconds > 0 && visitStart_ >= 0 && now_ - visitStart_ >= s.visitSeconds;
}

void EconomySim::GoAway() {
  const double away = std::min(config_.strategy->awaySeconds, config_.hours * 3600 - now_);
  // While the game is closed the studio stands as it was left.
  TimelineRow left = timeline_.empty() ? TimelineRow{} : timeline_.rows().back();
  for (; nextRow_ <= now_ + away; nextRow_ += kRowSeconds) {
    left.seconds = nextRow_;
    timeline_.Add(left);
  }
  now_ += away;
  if (now_ >= config_.hours * 3600) return;  // the run ends while the player is away
  session_->AdvanceClock(std::chrono::duration<double>(away));
  session_->Restart();
  AfterLaunch();
}

}  // namespace sim
