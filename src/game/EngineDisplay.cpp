/*
 * Forwards the game's display settings to the platform or the renderer, looked up at each call; a
 * setting whose system is absent is dropped, not kept for later.
 */
#include "game/EngineDisplay.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"

void EngineDisplay::SetMultiTouch(bool enabled) {
  if (engine::Platform* platform = engine::Platform::Of(engine_)) platform->input().multiTouchEnabled = enabled;
}

void EngineDisplay::SetTargetFrameRate(int32_t fps) {
  if (engine::Platform* platform = engine::Platform::Of(engine_)) platform->SetTargetFrameRate(fps);
}

void EngineDisplay::SetVolumeProfile(int32_t profile) {
  if (auto* render = engine_.Get<engine::RenderSystem>()) render->SetQuality(profile);
}
