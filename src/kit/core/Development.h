#pragma once
// The kit's logger: levels 0 error, 1 assert (dropped), 2 warning, 3 information,
// 4 exception (and any other value) as error; nothing at all while switched off.
#include <atomic>
#include <string>

#include "kit/core/IDebug.h"
#include "kit/core/PlainService.h"

class Development : public PlainService, public IDebug {
 public:
  static void Log(const std::string& message, int logLevel);
  // Development builds keep the log on whatever is asked.
  static void SetActiveLog(bool isActive);
  static bool IsActiveLog() { return isActiveLog; }
  void WriteLog(const std::string& message, int logLevel) override { Log(message, logLevel); }

 private:
  static inline std::atomic<bool> isActiveLog{true};
};

// Logs through the container's IDebug service; nothing when there is none.
void KitLog(const std::string& message, int logLevel);
