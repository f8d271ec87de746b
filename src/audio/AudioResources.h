#pragma once
// Sound clips shipped in the asset folder, loaded by resource path the way templates are: the
// path has no extension ("Audio/SFX/Coin" is Resources/Audio/SFX/Coin.wav, or .mp3 or .ogg).
// The routine decodes on the engine's worker pool while the frame goes on and reports the clip on
// the next fixed step, the way every resource load is paced; its callback runs exactly once, with
// the clip or, after one warning, with nothing.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"

class AudioResources {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using Callback = std::function<void(Clip)>;

  // The file `path` names under assetDir/Resources; empty when there is none, or when the path
  // is absolute or climbs out of the folder (paths are built from data).
  static std::filesystem::path Resolve(const std::filesystem::path& assetDir, std::string_view path);

  // Loads from the current engine's asset folder; see above.
  static engine::Routine Load(std::string path, Callback done);

  // At once, for builders that set up authored clips; null after the same warning.
  static Clip LoadNow(std::string_view path);

  // Starts decoding these clips on the worker pool, so the loads that follow (one per fixed
  // step) find them decoded. Each clip is decoded once per engine, whoever asks.
  static void Prefetch(const std::vector<std::string>& paths);

 private:
  static void WarnMissing(std::string_view path);
};
