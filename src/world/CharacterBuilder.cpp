/*
 * Assembles the studio's characters from primitive shapes and stands them in the rooms. BuildSet
 * goes through the character layouts: BuildFigure makes the body, its idle clips and its mover,
 * then Places supplies one standing point per room. The clips find body parts by path, so the part
 * names in BuildFigure and the paths in AddIdles must change together.
 */
#include "world/CharacterBuilder.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "world/CharacterMove.h"
#include "world/Props.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;
using engine::ui::AnimationClip;

// Used both to place the parts and as rest keys in the clips. The clips set positions outright
// rather than adding to them, so differing values would make a part jump when an idle starts.
constexpr Vec3 kHead{0, 1.42f, 0};
constexpr Vec3 kTorso{0, 0.95f, 0};
constexpr Vec3 kArmRight{0.25f, 0.95f, 0};
constexpr float kStandZ = -0.9f;  // in front of the furniture, facing the camera

// Each clip ends on the value it began with, so it can repeat without a jump. The torso scale in
// the first clip repeats the one given in BuildFigure and has to match it.
void AddIdles(engine::ui::Animator& animator) {
  AnimationClip breathe("Idle1", true);
  breathe.Scale("Figure/Torso").Key(0, Vec3{0.38f, 0.31f, 0.3f}).Key(1.0f, Vec3{0.4f, 0.32f, 0.31f}, engine::Ease::InOutSine)
      .Key(2.0f, Vec3{0.38f, 0.31f, 0.3f}, engine::Ease::InOutSine);
  AnimationClip bob("Idle2", true);
  bob.Position("Figure/Head").Key(0, kHead).Key(0.4f, kHead + Vec3{0, -0.05f, 0}, engine::Ease::OutQuad)
      .Key(0.8f, kHead, engine::Ease::InQuad);
  AnimationClip sway("Idle3", true);
  sway.Position("Figure").Key(0, Vec3{}).Key(0.8f, Vec3{0.06f, 0, 0}, engine::Ease::InOutSine)
      .Key(1.6f, Vec3{-0.06f, 0, 0}, engine::Ease::InOutSine).Key(2.4f, Vec3{}, engine::Ease::InOutSine);
  AnimationClip wave("Idle4", true);
  wave.Position("Figure/ArmRight").Key(0, kArmRight).Key(0.4f, kArmRight + Vec3{0.05f, 0.3f, -0.05f}, engine::Ease::OutQuad)
      .Key(0.8f, kArmRight + Vec3{0.05f, 0.25f, -0.05f}).Key(1.2f, kArmRight, engine::Ease::InQuad).Key(2.4f, kArmRight);
  AnimationClip bounce("Idle5", true);
  bounce.Position("Figure").Key(0, Vec3{}).Key(0.25f, Vec3{0, 0.08f, 0}, engine::Ease::OutQuad)
      .Key(0.5f, Vec3{}, engine::Ease::InQuad);
  AnimationClip nod("Idle6", true);
  nod.Position("Figure/Head").Key(0, kHead).Key(1.2f, kHead).Key(1.4f, kHead + Vec3{0, -0.04f, -0.03f})
      .Key(1.6f, kHead).Key(1.8f, kHead + Vec3{0, -0.04f, -0.03f}).Key(2.0f, kHead);
  // The list holds pointers because elements of an initializer list are const and could not be
  // moved from.
  for (AnimationClip* clip : {&breathe, &bob, &sway, &wave, &bounce, &nod}) animator.AddState(std::move(*clip));
}

}  // namespace

// The result is in room order with room 1 at index 0, so a room's place is at its type minus one.
std::vector<Vec3> CharacterBuilder::Places(const WorldData& data, float offset) {
  std::vector<Vec3> places;
  for (int type = 1; type <= WorldData::kRooms; ++type) {
    const RoomLayout& room = data.Room(type);
    // Keeps the figure 0.6 away from the side walls: in a room 4 wide the limits are -1.4 and 1.4,
    // so an offset of 3 becomes 1.4.
    const float x = engine::Clamp(offset, -room.size.x / 2 + 0.6f, room.size.x / 2 - 0.6f);
    places.push_back(data.RoomCentre(type) + Vec3{x, -room.size.y / 2 + 0.15f, kStandZ});
  }
  return places;
}

GameObject* CharacterBuilder::BuildFigure(GameObject& parent, const CharacterLayout& look) {
  GameObject* root = props::Group(parent, look.name);
  // The body hangs in its own group, so the sway and bounce clips can move it while the root keeps
  // its place in the room.
  GameObject* f = props::Group(*root, "Figure");
  for (float x : {-0.09f, 0.09f}) {
    props::Part(*f, "Leg", PrimitiveType::Capsule, {x, 0.36f, 0}, {0.16f, 0.2f, 0.16f}, look.trousers);
    props::Block(*f, "Shoe", {x, 0.04f, -0.04f}, {0.14f, 0.08f, 0.24f}, props::Palette::Black());
  }
  props::Part(*f, "Torso", PrimitiveType::Capsule, kTorso, {0.38f, 0.31f, 0.3f}, look.shirt);
  props::Part(*f, "ArmLeft", PrimitiveType::Capsule, {-0.25f, 0.95f, 0}, {0.12f, 0.26f, 0.12f}, look.shirt, {0, 0, -8});
  props::Part(*f, "ArmRight", PrimitiveType::Capsule, kArmRight, {0.12f, 0.26f, 0.12f}, look.shirt, {0, 0, 8});
  // Face, hair and eyes are placed relative to this group and therefore follow when a clip moves
  // the head.
  GameObject* head = props::Group(*f, "Head", kHead);
  props::Part(*head, "Face", PrimitiveType::Sphere, {}, {0.32f, 0.32f, 0.32f}, look.skin);
  props::Part(*head, "Hair", PrimitiveType::Sphere, {0, 0.1f, 0.03f}, {0.35f, 0.2f, 0.34f}, look.hair);
  for (float x : {-0.06f, 0.06f})
    props::Part(*head, "Eye", PrimitiveType::Sphere, {x, 0.01f, -0.15f}, {0.045f, 0.05f, 0.03f}, Color::Hex(0x2B2530));
  props::Part(*head, "Cheek", PrimitiveType::Sphere, {0, -0.06f, -0.14f}, {0.1f, 0.04f, 0.03f}, Color::Hex(0xE5786D));
  if (look.isPlayer)  // the boss wears headphones
    props::Part(*head, "Headphones", PrimitiveType::Capsule, {0, 0.05f, 0}, {0.4f, 0.12f, 0.08f}, props::Palette::Black(), {0, 0, 90});

  // The animator belongs on the root, since the clip paths start at its child "Figure".
  auto* animator = root->AddComponent<engine::ui::Animator>();
  AddIdles(*animator);
  auto* move = root->AddComponent<CharacterMove>();
  move->isPlayer = look.isPlayer;
  move->anim.Reset(animator);
  return root;
}

GameObject* CharacterBuilder::BuildSet(engine::Scene& scene, engine::Transform* parent) {
  const WorldData& data = WorldData::Current();
  GameObject* set = scene.CreateObject("Character", parent);
  for (const CharacterLayout& look : data.characters) {
    GameObject* figure = BuildFigure(*set, look);
    auto* move = figure->GetComponent<CharacterMove>();
    // The places must be filled in before MoveCharacter is called below.
    move->dest = Places(data, look.offset);
    // The first place is set at once, so nobody stands at the origin before the studio shows.
    move->MoveCharacter();
  }
  return set;
}
