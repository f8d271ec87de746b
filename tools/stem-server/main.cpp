// studio-stem-server: serves downloadable stems from a folder on 127.0.0.1 (see StemServerArgs.h).
#include <csignal>
#include <iostream>
#include <sstream>
#include <thread>

#include "StemServer.h"
#include "StemServerArgs.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

// Fault commands typed while running; detached because a blocked read cannot be woken portably.
void ReadFaultCommands(StemServer& server) {
  std::thread([&server] {
    std::string line;
    while (std::getline(std::cin, line)) {
      std::istringstream words(line);
      std::string name, value;
      words >> name >> value;
      if (name.empty()) continue;
      StemFaults faults = server.faults();
      std::string error;
      if (ApplyFaultCommand(name, value, faults, error)) {
        server.SetFaults(std::move(faults));
        std::cout << "faults changed: " << line << std::endl;
      } else {
        std::cerr << "studio-stem-server: " << error << std::endl;
      }
    }
  }).detach();
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto args = ParseStemServerArgs(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!args) {
    std::cerr << "studio-stem-server: " << error << "\n" << StemServerUsage();
    return 2;
  }
  if (args->help) {
    std::cout << StemServerUsage();
    return 0;
  }
  // Never destroyed: the detached command reader may still be using it as the process ends.
  auto& server = *new StemServer(args->options);
  if (!server.Start(&error)) {
    std::cerr << "studio-stem-server: " << error << std::endl;
    return 1;
  }
  std::cout << "studio-stem-server: serving " << args->options.root.string() << " at " << server.BaseUrl()
            << "/ (port " << server.port() << ")" << std::endl;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  ReadFaultCommands(server);
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  server.Stop();
  return 0;
}
