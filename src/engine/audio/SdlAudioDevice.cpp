/*
 * Plays a Mixer through the default SDL2 output device. Start stores the mixer and opens a stereo
 * 32-bit float stream, Callback then pulls blocks from the mixer on SDL's thread, and Stop closes
 * the stream before dropping the pointer. The Mixer is borrowed, so it has to outlive the stream.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <string>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine {

bool SdlAudioDevice::Start(Mixer& mixer) {
  if (device_) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("Audio: no sound device: ") + SDL_GetError());
      return false;
    }
    ownsSubsystem_ = true;
  }
  // Set before the device opens, since Callback uses mixer_ without a null check.
  mixer_ = &mixer;
  SDL_AudioSpec want{};
  want.freq = Mixer::kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the card wants, the mixer stays 48 kHz stereo.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    Log::Warning(std::string("Audio: cannot open the sound device: ") + SDL_GetError());
    Stop();
    return false;
  }
  // SDL opens a device paused, so nothing sounds until this call.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioDevice::Stop() {
  if (device_) SDL_CloseAudioDevice(device_);  // waits for a running callback
  device_ = 0;
  mixer_ = nullptr;
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ownsSubsystem_ = false;
}

void SdlAudioDevice::Callback(void* user, uint8_t* stream, int bytes) {
  auto* self = static_cast<SdlAudioDevice*>(user);
  // A frame is two floats, 8 bytes, so 8192 bytes ask for 1024 frames.
  self->mixer_->Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace engine
