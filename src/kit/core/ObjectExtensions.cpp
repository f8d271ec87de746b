/*
 * Logs the warning that ToObject gives for a field it could not convert.
 */
#include "kit/core/ObjectExtensions.h"

#include "kit/core/Development.h"

namespace ObjectExtensions {

void WarnUnconvertible(const char* field) {
  Development::Log(std::string("Field ") + field + " could not take the given value; it keeps its default", LOG_WARNING);
}

}  // namespace ObjectExtensions
