/*
 * Gives each status its enumerator's exact spelling; a value outside the enum reads "None".
 */
#include "kit/core/ServiceStatus.h"

const char* ServiceStatusName(ServiceStatus status) {
  switch (status) {
    case ServiceStatus::None: return "None";
    case ServiceStatus::Initializing: return "Initializing";
    case ServiceStatus::Available: return "Available";
    case ServiceStatus::Unvailable: return "Unvailable";
  }
  return "None";
}
