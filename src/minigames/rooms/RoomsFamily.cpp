// The rooms family: the three tidying rooms, one station builder over the member table. A
// station is the room's furniture and its objects, each with a collider around its parts and
// an effect anchor over the place it belongs.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "minigames/Cat.h"
#include "minigames/MiniGameFamilies.h"
#include "minigames/StationParts.h"
#include "minigames/rooms/TidyGame.h"
#include "minigames/rooms/TidyObject.h"

namespace {

using engine::Vec3;

void AddPart(engine::GameObject& parent, const std::string& name, const TidyPart& part) {
  StationParts::Shape(parent, name, part.position, part.size, part.shape, part.color).transform().SetLocalEulerAngles(part.rotation);
}

// The box around every part, in the object's own space.
void FitCollider(engine::GameObject& object, const std::vector<TidyPart>& parts) {
  // The corners start inside out, so the first part replaces both of them. A spec therefore needs
  // at least one part for the box to mean anything.
  Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const TidyPart& p : parts) {
    // Each part reaches half its size to either side of its position; its rotation is not counted.
    // The Mug's cylinder spans x -0.16 to 0.16 and its box 0.16 to 0.24, so the collider runs from
    // -0.16 to 0.24.
    lo = {std::min(lo.x, p.position.x - p.size.x / 2), std::min(lo.y, p.position.y - p.size.y / 2), std::min(lo.z, p.position.z - p.size.z / 2)};
    hi = {std::max(hi.x, p.position.x + p.size.x / 2), std::max(hi.y, p.position.y + p.size.y / 2), std::max(hi.z, p.position.z + p.size.z / 2)};
  }
  auto* collider = object.AddComponent<engine::BoxCollider>();
  collider->SetSize(hi - lo);
  // The centre is the midpoint of the corners and not the origin, which lies at the object's foot:
  // the Mug, from y 0 to 0.4, is centred at y 0.2.
  collider->SetCenter((lo + hi) * 0.5f);
}

TidyObject* BuildObject(engine::GameObject& station, const TidyMember& m, const TidyObjectSpec& spec) {
  engine::GameObject& o = StationParts::Child(station, Cat(spec.name, m.id), spec.wrongPosition);
  for (size_t i = 0; i < spec.parts.size(); ++i) AddPart(o, Cat("Part", i + 1), spec.parts[i]);
  FitCollider(o, spec.parts);
  auto* object = o.AddComponent<TidyObject>();
  object->correctPosition = spec.correctPosition;
  object->correctRotation = spec.correctRotation;
  object->wrongPosition = spec.wrongPosition;
  object->wrongRotation = spec.wrongRotation;
  return object;
}

MiniGame* BuildStation(engine::GameObject& station, const TidyMember& m) {
  for (size_t i = 0; i < m.furniture.size(); ++i) AddPart(station, Cat("Furniture", m.id, "_", i + 1), m.furniture[i]);
  auto* game = station.AddComponent<TidyGame>();
  // The game keeps a pointer to the row and no copy, so the table must outlive the station.
  game->member = &m;
  for (size_t i = 0; i < m.objects.size(); ++i) {
    const TidyObjectSpec& spec = m.objects[i];
    TidyObject* object = BuildObject(station, m, spec);
    object->game.Reset(game);
    // The key is the index into both envi and vfxPlace. The two lists must grow in step, or a
    // tapped object would show its effect over another one's place.
    object->key = static_cast<int32_t>(i);
    // Displace reads the wrong position and rotation, so it has to follow BuildObject, which
    // copies them from the spec.
    object->Displace();
    game->envi.emplace_back(object);
    // The anchor hangs on the station, not on the object, so it stays put while the object glides.
    // For the Mug, y 0.56 plus the lift of 0.6 gives 1.16.
    engine::GameObject& anchor = StationParts::Child(station, Cat("Vfx", m.id, "_", i + 1), spec.correctPosition + m.effectLift);
    game->vfxPlace.emplace_back(&anchor.transform());
  }
  return game;
}

}  // namespace

void RegisterMiniGameFamily_rooms(MiniGameFamilies& families) {
  StationParts::Register(families, "rooms", TidyMembers(), BuildStation);
}
