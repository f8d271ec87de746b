#pragma once
// Test hosts that mix what they play: the audio system over a silent null device is added to every
// engine the host builds, before the caller's own setup, and the device is handed back so a test
// can render and measure what would be heard. The clock follows real time, as the mixer does.
#include <memory>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/testing/TestHost.h"

inline engine::TestHostOptions WithNullSound(engine::TestHostOptions options, engine::NullAudioDevice*& device) {
  options.clockFollowsFrames = false;
  auto extra = std::move(options.setup);
  options.setup = [&device, extra](engine::Engine& e) {
    auto made = std::make_unique<engine::NullAudioDevice>(false);
    device = made.get();
    e.AddSystem(std::make_unique<engine::AudioSystem>(std::move(made)));
    if (extra) extra(e);
  };
  return options;
}
