/*
 * Forwards log text to the engine log, with information and warnings gated by isDebugBuild, and
 * passes flags to PlayerPrefsExt, which decides how they are stored and read back.
 */
#include "common/MDL.h"

#include "common/PlayerPrefsExt.h"
#include "engine/core/Log.h"

void MDL::Log(std::string_view text) {
  if (isDebugBuild) engine::Log::Info(text);
}

void MDL::LogWarning(std::string_view text) {
  if (isDebugBuild) engine::Log::Warning(text);
}

void MDL::LogError(std::string_view text) { engine::Log::Error(text); }

void MDL::SetBool(const std::string& name, bool value) { PlayerPrefsExt::SetBool(name, value); }

bool MDL::GetBool(const std::string& name) { return PlayerPrefsExt::GetBool(name); }

bool MDL::GetBool(const std::string& name, bool defaultValue) { return PlayerPrefsExt::GetBool(name, defaultValue); }
