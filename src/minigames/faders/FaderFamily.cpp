// The fader family: mixing and points faders, tuning pegs and turntables, one row each.
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/MiniGameFamilies.h"
#include "minigames/StationParts.h"
#include "minigames/faders/Stations.h"

// The object comes back so that a builder can turn it, hide it or take its renderer. No collider
// is added here: faders and pegs take the pointer on a box of the object above the shape.
engine::GameObject& StationShape(engine::GameObject& parent, const std::string& name, engine::Vec3 position,
                                 engine::Vec3 scale, engine::PrimitiveType shape, engine::Color color) {
  engine::GameObject& o = StationParts::Child(parent, name, position);
  o.transform().SetLocalScale(scale);
  o.AddComponent<engine::MeshRenderer>(shape, color);
  return o;
}

namespace {

MiniGame* BuildStation(engine::GameObject& station, const FaderMember& m) {
  StationParts::AddBody(station, m.body);
  switch (m.kind) {
    case FaderBoardKind::Mixing:
    case FaderBoardKind::Points: return BuildFaderStation(station, m);
    case FaderBoardKind::Pegs: return BuildPegStation(station, m);
    case FaderBoardKind::Decks: return BuildDeckStation(station, m);
  }
  // Reached by a kind with no case above, so a new board kind needs its case here as well as its
  // row in FaderMembers.
  return nullptr;
}

}  // namespace

void RegisterMiniGameFamily_faders(MiniGameFamilies& families) {
  StationParts::Register(families, "faders", FaderMembers(), BuildStation);
}
