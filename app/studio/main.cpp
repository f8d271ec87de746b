// studio: the game. With a window and sound by default; --headless runs it with null back ends.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "StudioArgs.h"
#include "driver/ScenarioCommandLine.h"
#include "engine/core/Log.h"
#include "engine/platform/RunLoop.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/FrameStatsSystem.h"
#include "game/SaveCommandLine.h"
#include "game/StudioLauncher.h"
#include "minigames/MiniGameListing.h"
#include "sim/SimCommand.h"

namespace {

// Two seconds of game time at 1/60 s a frame, time for the game to get past its first frames
// before the picture.
constexpr int kScreenshotFrames = 120;  // --screenshot without --frames

LaunchOptions Options(const StudioArgs& args) {
  LaunchOptions launch;
  launch.dataDir = args.DataDir();
  launch.assetDir = StudioLauncher::AssetDir();
  launch.seed = args.seed;
  launch.headless = args.headless;
  // A picture can only come from a real window, so the launcher is told that one is required.
  launch.windowRequired = !args.screenshot.empty();
  launch.width = args.width;
  launch.height = args.height;
  launch.stemBase = args.stemBase;
  // A player's window opens where it was left; a picture or a size asked for is not one.
  launch.rememberWindow = args.screenshot.empty() && !args.sizeGiven;
  return launch;
}

// Scenarios and the UI listing drive the game themselves, on the scripted clock.
int RunDriver(const StudioArgs& args) {
  driver::StudioSessionOptions session;
  session.dataDir = args.DataDir();
  session.assetDir = StudioLauncher::AssetDir();
  session.seed = args.seed;
  // Listing the UI needs no picture or sound, so it runs headless even without the option; a
  // script or monkey run keeps its window unless --headless is given.
  session.headless = args.headless || args.listUi;
  session.width = args.width;
  session.height = args.height;
  session.clockStart = args.clockStart;
  session.stemBase = args.stemBase;
  // The listing is tested first, so it wins when --script is given as well. Parse has already
  // refused --monkey together with either of them.
  if (args.listUi) return driver::ScenarioCommandLine::ListUi(session, std::cout, std::cerr);
  if (args.monkey > 0) return driver::ScenarioCommandLine::RunMonkey(session, args.monkey, std::cout, std::cerr);
  return driver::ScenarioCommandLine::RunScript(session, args.script, std::cout, std::cerr);
}

// Until the player quits or the frames are done; then the screenshot, when one was asked for.
int RunGame(const StudioArgs& args) {
  StudioLauncher launcher(Options(args));
  if (!launcher.Launch()) return 1;
  // Added once the launch has succeeded, because it needs the engine, and before the loop, so that
  // it is there from the first frame.
  launcher.engine().AddSystem(std::make_unique<engine::ui::FrameStatsSystem>(launcher.engine(), args.stats));
  // "--screenshot" alone gives 120 frames, with "--frames 30" it gives 30, and with neither option
  // the count is 0, which leaves the loop without a limit.
  const int frames = args.frames == 0 && !args.screenshot.empty() ? kScreenshotFrames : args.frames;
  engine::RunLoopOptions loop;
  bool shotOk = true;
  if (frames > 0) {
    loop.maxFrames = frames;
    // A run with a set length advances 1/60 s per frame without waiting for real time, so 120
    // frames always mean 2 s in the game however fast the machine is.
    loop.fixedFrameSeconds = 1.0 / 60;
    loop.paceFrames = false;
  }
  if (!args.screenshot.empty()) {
    // The callback refers to the launcher, loop and shotOk by reference, all of which live until
    // after RunLoop returns. Without a render system the screenshot counts as failed.
    loop.afterFrame = [&](int frame) {
      if (frame != loop.maxFrames) return;
      auto* render = launcher.engine().Get<engine::RenderSystem>();
      shotOk = render && render->Screenshot(args.screenshot.string());
    };
  }
  engine::RunLoop(launcher.engine(), launcher.platform(), loop);
  // Shutdown comes before the screenshot result is looked at, so a failed picture still ends the
  // game in order.
  launcher.engine().Shutdown();
  if (!shotOk) {
    engine::Log::Error("studio: could not write the screenshot " + args.screenshot.string());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // "sim" counts only as the first word and is handled before Parse, which would refuse it as an
  // unknown option. argv + 2 drops the program name and the word itself, so "studio sim --hours 5"
  // passes on "--hours" and "5".
  if (argc >= 2 && std::string(argv[1]) == "sim")
    return sim::SimCommand::Run(std::vector<std::string>(argv + 2, argv + argc), StudioLauncher::AssetDir(), std::cout,
                                std::cerr);
  StudioArgs args;
  std::string error;
  if (!args.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
    std::cerr << "studio: " << error << "\n" << StudioArgs::Usage();
    return 2;
  }
  // Reached only when the whole line parsed, so --help next to a bad option gives the error and
  // exit code 2 instead.
  if (args.help) {
    std::cout << StudioArgs::Usage();
    return 0;
  }
  // A run does one job, and the first match decides: export, import, mini-game listing, driver,
  // then the game. With --export-save and --list-minigames together, only the export happens. The
  // save commands return before an engine or window is created here.
  if (!args.exportSave.empty()) return SaveCommandLine::Export(args.DataDir(), args.exportSave, std::cout, std::cerr);
  if (!args.importSave.empty()) return SaveCommandLine::Import(args.DataDir(), args.importSave, std::cout, std::cerr);
  if (args.listMiniGames) return MiniGameListing::Print(StudioLauncher::AssetDir(), std::cout, std::cerr);
  if (!args.script.empty() || args.listUi || args.monkey > 0) return RunDriver(args);
  return RunGame(args);
}
