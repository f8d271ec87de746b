#pragma once
#include <string>

// The kit's log levels: 0 error, 1 assert (dropped), 2 warning, 3 information, 4 exception.
enum KitLogLevel : int { LOG_ERROR = 0, LOG_ASSERT = 1, LOG_WARNING = 2, LOG_INFO = 3, LOG_EXCEPTION = 4 };

class IDebug {
 public:
  virtual ~IDebug() = default;
  virtual void WriteLog(const std::string& message, int logLevel) = 0;
};
