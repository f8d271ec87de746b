#pragma once
// The mechanisms that exist. A family (src/minigames/<family>/) registers one entry per member
// it builds: the id, how to build the member's station inside a set, and where the set's
// camera looks at it. The template builder asks here for every member of a set; the set check
// asks which ids are built. Families are found by the build (see CMakeLists.txt), so adding one
// touches nothing in the framework.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class MiniGame;
namespace engine {
class GameObject;
}

struct MiniGameMemberBuilder {
  int32_t id = 0;
  std::string family;
  // Builds the member under `station` (an empty object at the member's place in the set) and
  // returns its game component.
  std::function<MiniGame*(engine::GameObject& station)> build;
  // The camera's view of the member, relative to its station: local position and Euler angles.
  engine::Vec3 camPos{0, 4, -9};
  engine::Vec3 camRot{20, 0, 0};
};

class MiniGameFamilies {
 public:
  // Every registered family, registered on first use.
  static MiniGameFamilies& All();

  void Add(MiniGameMemberBuilder member);
  const MiniGameMemberBuilder* Find(int32_t id) const;
  bool IsBuilt(int32_t id) const { return Find(id) != nullptr; }
  // The family of a member, "-" when none builds it.
  std::string FamilyOf(int32_t id) const;

 private:
  std::map<int32_t, MiniGameMemberBuilder> members_;
};

// Defined by the build: calls each family folder's RegisterMiniGameFamily_<folder>.
void RegisterAllMiniGameFamilies(MiniGameFamilies& families);
