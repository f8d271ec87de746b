// studio-stem-server: serves downloadable stems from a folder on 127.0.0.1 (see StemServerArgs.h).
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <sstream>
#include <thread>

#include "StemServer.h"
#include "StemServerArgs.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

void ApplyCommand(StemServer& server, const std::string& line) {
  std::istringstream words(line);
  std::string name, value;
  words >> name >> value;
  if (name.empty()) return;
  StemFaults faults = server.faults();
  std::string error;
  if (ApplyFaultCommand(name, value, faults, error)) {
    server.SetFaults(std::move(faults));
    std::cout << "faults changed: " << line << std::endl;
  } else {
    std::cerr << "studio-stem-server: " << error << std::endl;
  }
}

// Fault commands typed while running, until the input ends or a signal asks to stop. The input
// is polled, never waited on, so the reader ends with the server and the server can be freed.
std::thread ReadFaultCommands(StemServer& server) {
  return std::thread([&server] {
    std::string pending;
    char buffer[4096];
    while (!g_stop) {
      pollfd input{STDIN_FILENO, POLLIN, 0};
      if (::poll(&input, 1, 100) <= 0) continue;
      const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
      if (n <= 0) return;
      pending.append(buffer, static_cast<std::size_t>(n));
      for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
        ApplyCommand(server, pending.substr(0, end));
    }
  });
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
  StemServer server(args->options);
  if (!server.Start(&error)) {
    std::cerr << "studio-stem-server: " << error << std::endl;
    return 1;
  }
  std::cout << "studio-stem-server: serving " << args->options.root.string() << " at " << server.BaseUrl()
            << "/ (port " << server.port() << ")" << std::endl;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::thread commands = ReadFaultCommands(server);
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  commands.join();
  server.Stop();
  return 0;
}
