/*
 * Keeps one builder per mini-game id in a map that is filled the first time All() is called.
 */
#include "minigames/MiniGameFamilies.h"

#include "minigames/Cat.h"
#include "engine/core/Log.h"

MiniGameFamilies& MiniGameFamilies::All() {
  // Registration must use the reference it receives: calling All() from inside would re-enter this
  // static's initialisation. The object is never deleted, so it stays usable during shutdown.
  static MiniGameFamilies* all = [] {
    auto* families = new MiniGameFamilies();
    RegisterAllMiniGameFamilies(*families);
    return families;
  }();
  return *all;
}

void MiniGameFamilies::Add(MiniGameMemberBuilder member) {
  const int32_t id = member.id;
  if (members_.count(id)) {
    engine::Log::Error(Cat("Mini-games: ", member.family, " builds mini-game ", id, ", which ", members_[id].family,
                           " builds already; the second is ignored"));
    return;
  }
  members_.emplace(id, std::move(member));
}

// Map entries do not move, so the pointer survives later Add() calls.
const MiniGameMemberBuilder* MiniGameFamilies::Find(int32_t id) const {
  auto it = members_.find(id);
  return it == members_.end() ? nullptr : &it->second;
}

std::string MiniGameFamilies::FamilyOf(int32_t id) const {
  const MiniGameMemberBuilder* m = Find(id);
  return m ? m->family : "-";
}
