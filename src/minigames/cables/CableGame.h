#pragma once
// Cables into sockets: each plug brings one more guitar string to life with its open-string
// sound and opens song layers; the sixth hands over to the drum kit. A plug counts once, when
// it is let go in a free socket (see CableEnd).
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "minigames/MiniGame.h"
#include "minigames/cables/CableMember.h"

namespace engine {
class GameObject;
}
class CableEnd;

class CableGame : public MiniGame {
 public:
  const CableMember* member = nullptr;
  std::vector<engine::Ref<CableEnd>> key;
  std::vector<engine::Ref<engine::GameObject>> strings;
  std::vector<engine::Ref<engine::GameObject>> note;
  int32_t isCorrect = 1;  // plugs made + 1

  void Init(const MiniGameParam& param) override;
  void Init();
  // One plug made: its string sound, the strings and note it lights, the layers, the bar.
  void UpdateKey();
  void Plugged(CableEnd& end);
  bool IsPlaying() const { return Playing(); }
  int32_t Plugs() const { return isCorrect - 1; }

 private:
  static void Show(std::vector<engine::Ref<engine::GameObject>>& objects, size_t index, bool shown);
};
