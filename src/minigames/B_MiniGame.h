#pragma once
// The root of a spawned template: the set. It knows its members by id, its camera and its
// hand-over, starts its first member and, when a member finishes, follows that member's
// completion rule from the catalogue: hand over through an owner, draw among several, or win.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "minigames/UI_MODE.h"

class MiniGame;
class MiniGameHandOver;
namespace engine {
class Camera;
}

class B_MiniGame : public engine::Component {
 public:
  std::string stageJson;
  int32_t games = 0;  // the template id, which is also the member it starts with
  UI_MODE uiMode = UI_MODE::PROGRESS;
  bool isReplaySong = false;
  engine::Ref<engine::Camera> cam;
  engine::Ref<MiniGameHandOver> handOver;
  std::map<int32_t, engine::Ref<MiniGame>> members;

  // Starts the first member with its initial parameter, shows the display it asks for and
  // shows the set.
  void StartGame();
  void EndGame() {}
  MiniGame* Member(int32_t id) const;
  // Member `id` is done.
  void Finish(int32_t id);
};
