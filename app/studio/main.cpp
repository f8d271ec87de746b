// studio: the game. With a window and sound by default; --headless runs it with null back ends.
#include <iostream>
#include <string>
#include <vector>

#include "StudioApp.h"
#include "StudioArgs.h"
#include "driver/ScenarioCommandLine.h"

namespace {
// Scenarios and the UI listing drive the game themselves, on the scripted clock.
int RunDriver(const StudioArgs& args) {
  driver::StudioSessionOptions session;
  session.dataDir = args.DataDir();
  session.assetDir = StudioApp::AssetDir();
  session.seed = args.seed;
  session.headless = args.headless || args.listUi;
  session.width = args.width;
  session.height = args.height;
  session.clockStart = args.clockStart;
  session.stemBase = args.stemBase;
  if (args.listUi) return driver::ScenarioCommandLine::ListUi(session, std::cout, std::cerr);
  return driver::ScenarioCommandLine::RunScript(session, args.script, std::cout, std::cerr);
}
}  // namespace

int main(int argc, char** argv) {
  StudioArgs args;
  std::string error;
  if (!args.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
    std::cerr << "studio: " << error << "\n" << StudioArgs::Usage();
    return 2;
  }
  if (args.help) {
    std::cout << StudioArgs::Usage();
    return 0;
  }
  if (!args.script.empty() || args.listUi) return RunDriver(args);
  StudioApp app(std::move(args));
  if (!app.Start()) return 1;
  return app.Run();
}
