#pragma once
// The composition root of the game, shared by the app and the behaviour tests: it plugs the
// engine's systems in, registers every template of every game module, registers the two
// scenes (the service container's scene 0 and the main scene 1 with the managers and the
// canvas), connects the managers through their roles (GameRoot) and loads scene 0.
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

struct StudioGameOptions {
  // The window or the headless platform. Null: no platform (a test host turns the input's
  // frames itself, and nothing is rendered).
  std::unique_ptr<engine::Platform> platform;
  // The sound card (SDL) or a null device. Null: a null device that follows real time.
  std::unique_ptr<engine::AudioDevice> audio;
  // Start at the main scene without the service container.
  bool skipContainer = false;
  // Replaces scheme, host and port of the song catalogue's stem addresses ("http://127.0.0.1:PORT");
  // empty: the addresses as listed.
  std::string stemBase;
};

class StudioGame {
 public:
  static constexpr int kContainerScene = 0;
  static constexpr int kMainScene = 1;

  // Systems, templates, scenes, then scene 0 (or 1 without the container).
  static void Build(engine::Engine& engine, StudioGameOptions options);

  static void AddSystems(engine::Engine& engine, StudioGameOptions& options);
  static void RegisterTemplates(engine::Templates& templates);
  static void RegisterScenes(engine::Engine& engine, bool withContainer, const std::string& stemBase = "");
  // Scene 1: the canvas, the managers and the studio world, connected.
  static void BuildMainScene(engine::Engine& engine, const std::string& stemBase = "");
};
