#pragma once
// The look moved to src/style; this name stays for the mini-games until they include it there.
#include "style/Theme.h"
