/*
 * Filters messages by switch and level before they reach the engine's log.
 */
#include "kit/core/Development.h"

#include "engine/core/Log.h"
#include "kit/core/Bootstrap.h"

void Development::Log(const std::string& message, int logLevel) {
  if (!isActiveLog) return;
  switch (logLevel) {
    case LOG_ASSERT: return;
    case LOG_WARNING: engine::Log::Warning(message); return;
    case LOG_INFO: engine::Log::Info(message); return;
    default: engine::Log::Error(message); return;
  }
}

void Development::SetActiveLog(bool isActive) {
#ifndef NDEBUG
  isActive = true;
#endif
  isActiveLog = isActive;
}

void KitLog(const std::string& message, int logLevel) {
  // Needs a container with an IDebug service, so messages sent before that are lost, while a
  // direct Development::Log call still writes them.
  if (IDebug* debug = Bootstrap::GetService<IDebug>()) debug->WriteLog(message, logLevel);
}
