#pragma once
// Constants shared across the game: preference key prefixes, resource folders and counts.
#include <cstdint>

struct Const {
  // Song unlock keys: the prefix followed by the song id in decimal ("SAVED_KEY_UNLOCKED_SONG3").
  static constexpr const char* SAVED_KEY_UNLOCKED_SONG = "SAVED_KEY_UNLOCKED_SONG";
  static constexpr const char* SAVED_KEY_UNLOCKED_GUITAR = "SAVED_KEY_UNLOCKED_GUITAR";
  static constexpr const char* SAVED_KEY_UNLOCKED_PIANO = "SAVED_KEY_UNLOCKED_PIANO";
  static constexpr const char* SAVED_KEY_UNLOCKED_VOCAL = "SAVED_KEY_UNLOCKED_VOCAL";
  static constexpr const char* SAVED_KEY_UNLOCKED_DRUM = "SAVED_KEY_UNLOCKED_DRUM";

  // Resource folders; a resource's path is its folder followed by its name.
  static constexpr const char* UI_PATH = "Prefabs/UI/";
  static constexpr const char* SFX_PATH = "Audio/SFX/";
  static constexpr const char* BGM_PATH = "Audio/BGM/";
  static constexpr const char* PARTICLE_PATH = "Prefabs/VFX/";
  static constexpr const char* STAGE_PATH = "StageScriptableObject/";
  static constexpr const char* ENVIRONMENT_PATH = "Prefabs/Environment/Idle_Game/Environment/";
  static constexpr const char* ENVIBOX_PATH = "Prefabs/Environment/EnviBox/";
  static constexpr const char* ENVIRONMENT_PATH_OUTSIDE = "Prefabs/Environment/Outside/";
  static constexpr const char* ITEM_PATH = "Prefabs/Items/";
  static constexpr const char* BASE_PATH = "Prefabs/Bases/";
  static constexpr const char* FOOD_VISUAL_PATH = "Visual/";

  static constexpr int32_t TOTAL_SFX = 58;
  static constexpr int32_t TOTAL_BGM = 1;
  static constexpr int32_t TOTAL_LEVEL = 20;
  static constexpr int32_t SAMPLE_SIZE = 1024;
  static constexpr int32_t TOTAL_BGCOLOR = 6;
  static constexpr int32_t TOTAL_COLOR = 8;
  static constexpr int32_t MAX_ENVIRONMENT = 30;
};
