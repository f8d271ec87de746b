#pragma once
// The registration table of the container: every code module the build loads, in load order,
// with its service classes in declaration order and their descriptors.
#include <vector>

#include "kit/core/ServiceClass.h"

std::vector<ServiceModule> KitServiceTable();
