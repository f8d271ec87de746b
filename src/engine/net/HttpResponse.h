#pragma once
// The outcome of one transfer. Complete once the transfer is done.
#include <filesystem>
#include <string>

namespace engine {

struct HttpResponse {
  long status = 0;     // HTTP status; 0 for file:// and when no answer arrived
  std::string error;   // empty on success; otherwise one line saying what went wrong
  std::string body;    // raw bytes; for a download only the error body of a failed answer
  std::filesystem::path file;  // a download that succeeded: where the body now is

  bool ok() const { return error.empty(); }
};

}  // namespace engine
