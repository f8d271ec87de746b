#pragma once
// The cable plugging on the whole game, with the placement bot's hands: plugs dragged to sockets
// through the camera, held over them, or carried away again.
#include "PlacementBot.h"
#include "engine/render/LineRenderer.h"
#include "minigames/Cat.h"
#include "minigames/cables/Cable.h"
#include "minigames/cables/CableEnd.h"
#include "minigames/cables/CableGame.h"
#include "minigames/cables/CableSocket.h"

namespace minigames_test {

class CableTest : public PlacementBot {
 protected:
  void LoadStudio() {
    PlacementTest::LoadStudio();
    manager()->Connect(&music, &ads, &sounds);
  }

  CableGame* StartCables() { return Start<CableGame>(7); }

  CableSocket* Socket(CableGame& game, int number) {
    engine::GameObject* o = game.gameObject().Find(Cat("Socket", number));
    return o ? o->GetComponent<CableSocket>() : nullptr;
  }
  CableEnd& End(CableGame& game, int number) { return *game.key[static_cast<size_t>(number - 1)]; }

  void Plug(CableGame& game, int end, int socket) {
    CableSocket* s = Socket(game, socket);
    ASSERT_NE(s, nullptr);
    DragBetween(End(game, end).transform(), s->transform());
    Settle();
  }

  // A plug is judged after the physics step that follows its release.
  void Settle() { host.Step(3, kFrame); }

  // The plug held and moved through `over` in turn, then let go at its last point.
  void Carry(CableEnd& end, const std::vector<const engine::Transform*>& over) {
    Press(end.transform());
    for (const engine::Transform* t : over) MoveOver(*t);
    Release();
    Settle();
  }

  int Shown(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    int n = 0;
    for (const auto& o : objects) n += o && o->activeSelf() ? 1 : 0;
    return n;
  }

  // The cables that are free: the bot picks the first loose plug and the first free socket.
  void PlayCables(CableGame& game) {
    for (int guard = 0; guard < 12 && game.isPlayThis; ++guard) {
      CableEnd* loose = nullptr;
      for (auto& e : game.key)
        if (e && !e->isCorrect) {
          loose = e.Get();
          break;
        }
      CableSocket* free = nullptr;
      for (CableSocket* s : game.gameObject().GetComponentsInChildren<CableSocket>())
        if (s->free()) {
          free = s;
          break;
        }
      ASSERT_TRUE(loose && free);
      DragBetween(loose->transform(), free->transform());
      Settle();
    }
  }

  void PlayMember(MiniGame& member) override {
    if (auto* cables = dynamic_cast<CableGame*>(&member)) PlayCables(*cables);
    else PlacementBot::PlayMember(member);
  }

  RecordedSounds sounds;
};

}  // namespace minigames_test
