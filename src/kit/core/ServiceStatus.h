#pragma once
// The state a stateful service reports to the container's observers.
enum class ServiceStatus { None = 0, Initializing = 1, Available = 2, Unvailable = 3 };

const char* ServiceStatusName(ServiceStatus status);
