// The turntable decks' station: a table with two decks, each with a mark per record that shows
// the one it wants, and six records lying in front.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/Cat.h"
#include "minigames/StationParts.h"
#include "minigames/placement/DeckGame.h"
#include "minigames/placement/DeckMarker.h"
#include "minigames/placement/DeckPlace.h"
#include "minigames/placement/DeckRecord.h"
#include "minigames/placement/PlacementFamily.h"
#include "minigames/placement/SlotPlace.h"
#include "style/Theme.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

constexpr int32_t kId = 22;
// Decks stand at x -1.2 and 1.2; kDeckTop is the height from which the platters, marks and spots
// are placed.
constexpr float kDeckX = 1.2f, kDeckZ = 1.7f, kDeckTop = 0.55f;
constexpr float kPlatter = 1.8f, kRecord = 1.2f;
// The records' label colours, which the decks' marks repeat.
constexpr Color kLabels[DeckGame::kRecords] = {Color::Hex(0xFF8A65), Color::Hex(0x8FA8E0), Color::Hex(0x66BB8A),
                                               Color::Hex(0xF4B400), Color::Hex(0xEC6F9A), Color::Hex(0xB39DDB)};
constexpr Color kVinyl = Color::Hex(0x263238);

// Builds one deck: the drop volume, the platter, the spot for a placed record and a hidden mark
// per record. `number` is 1 for the left deck and 2 for the right.
void BuildDeck(engine::GameObject& station, DeckGame& game, int32_t number) {
  const float x = number == 1 ? -kDeckX : kDeckX;
  engine::GameObject& o = StationParts::Child(station, Cat("DiscPlace", kId, "_", number), {x, kDeckTop, kDeckZ});
  o.SetTag(SlotPlace::kTag);
  // The volume is large and stands over the table, so it is kept out of raycasts that would
  // otherwise hit it before a record.
  o.SetLayer(engine::kIgnoreRaycastLayer);
  // The column over the platter reaches back towards the player as far as a held record trails.
  auto* volume = o.AddComponent<engine::BoxCollider>();
  volume->SetIsTrigger(true);
  // The depth of 3.8 centred at z -1 spans -2.9 to 0.9: the back edge matches the platter's and
  // the front reaches 2 further than the platter.
  volume->SetSize({kPlatter, 1.6f, kPlatter + 2});
  volume->SetCenter({0, 0.5f, -1});
  engine::GameObject& platter = StationParts::Child(o, "Platter", {0, -0.05f, 0});
  platter.transform().SetLocalScale({kPlatter, 0.05f, kPlatter});
  platter.AddComponent<engine::MeshRenderer>(PrimitiveType::Cylinder, Color::Hex(0x90A4AE));
  auto* deck = o.AddComponent<DeckPlace>();
  // Decks are keyed from 1, like the records.
  deck->placedKey = number;
  game.discPlace.emplace_back(deck);
  // The spot is 0.03 above the deck top, slightly higher than the marks at 0.02.
  engine::GameObject& spot = StationParts::Child(station, Cat("DiscSpot", kId, "_", number), {x, kDeckTop + 0.03f, kDeckZ});
  game.discCorrectPosition.emplace_back(&spot.transform());
  // All six marks share one place, so no more than one should be active at a time; they start
  // hidden.
  for (int32_t r = 1; r <= DeckGame::kRecords; ++r) {
    engine::GameObject& m = StationParts::Child(station, Cat("Target", number, "_", r), {x, kDeckTop + 0.02f, kDeckZ});
    m.transform().SetLocalScale({0.7f, 0.02f, 0.7f});
    m.AddComponent<engine::MeshRenderer>(PrimitiveType::Cylinder, kLabels[r - 1]);
    // Record numbers start at 1 while kLabels starts at 0, hence the r - 1 above.
    m.AddComponent<DeckMarker>()->record = r;
    m.SetActive(false);
    (number == 1 ? game.target1 : game.target2).emplace_back(m.GetComponent<DeckMarker>());
  }
}

void BuildRecord(engine::GameObject& station, DeckGame& game, int32_t number) {
  const int32_t i = number - 1;
  // Two rows of three: number 5 has i = 4, so it lies at x 0 and z -2.6, in the middle of the
  // second row.
  const Vec3 at{-1.4f + 1.4f * static_cast<float>(i % 3), 0.06f, -1.2f - 1.4f * static_cast<float>(i / 3)};
  engine::GameObject& o = StationParts::Child(station, Cat("Disc", kId, "_", number), at);
  o.transform().SetLocalScale({kRecord, 0.03f, kRecord});
  auto* vinyl = o.AddComponent<engine::MeshRenderer>(PrimitiveType::Cylinder, kVinyl);
  o.AddComponent<engine::CylinderCollider>();
  // The child inherits the record's flattened scale, so the height of 1.2 comes to only 0.036
  // above the record's centre.
  engine::GameObject& label = StationParts::Child(o, "Label", {0, 1.2f, 0});
  label.transform().SetLocalScale({0.45f, 0.5f, 0.45f});
  label.AddComponent<engine::MeshRenderer>(PrimitiveType::Cylinder, kLabels[i]);
  auto* record = o.AddComponent<DeckRecord>();
  record->key = number;
  // Only the vinyl is listed for recolouring, so the label keeps the colour that matches the
  // deck's mark.
  record->mesh.emplace_back(vinyl);
  record->normalKey = kVinyl;
  record->wrongKey = Theme::decline;
  record->placedKey = Theme::primary;
  // The hand hangs under the station, not the record, so the record's flattened scale does not
  // squash it.
  record->hand.Reset(&StationParts::AddHand(station, o.name() + "Hand", at + Vec3{0, 0.4f, 0}));
  game.disc.emplace_back(record);
}

MiniGame* BuildStation(engine::GameObject& station) {
  StationParts::AddBody(station, {{0, 0.25f, kDeckZ}, {4.8f, 0.5f, 2.4f}, Color::Hex(0x4E342E)});
  auto* game = station.AddComponent<DeckGame>();
  // Deck 1 is built first, so it comes first in discPlace and discCorrectPosition.
  for (int32_t d = 1; d <= 2; ++d) BuildDeck(station, *game, d);
  for (int32_t r = 1; r <= DeckGame::kRecords; ++r) BuildRecord(station, *game, r);
  return game;
}

}  // namespace

void RegisterDeckMember(MiniGameFamilies& families) {
  MiniGameMemberBuilder b;
  b.id = kId;
  b.family = "placement";
  b.camPos = {0, 10, -1.0f};
  // The camera looks almost straight down, so both decks and the records in front lie flat in
  // view.
  b.camRot = {80, 0, 0};
  // The station is built when this callback is run, not at registration.
  b.build = [](engine::GameObject& station) { return BuildStation(station); };
  families.Add(std::move(b));
}
