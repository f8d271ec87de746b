#pragma once
// Builds the studio building in code: ten open-fronted rooms laid out as the world data says,
// in its scene order, each with its four looks, its income display as the fifth child, its
// shell and a tap collider, on a street with a few trees. The building carries the EnviBox.
//
// A room's children, in order: 0..2 the looks of levels 1-9, 10-19 and 20+, 3 the locked look
// (with the unlock sign's slot), 4 "Income" (MoneyPerSec, the info panel and the floating
// income label on a canvas of their own), 5 "Shell", 6 "Top" (the point labels float at).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "world/WorldData.h"

class EnviBox;

class StudioBuilder {
 public:
  // Both below every screen. A focused room's info panel and money labels stand in front of
  // the neighbouring rooms' unlock signs (they catch no touches, so the signs stay tappable);
  // a sign's open price panel lifts itself above both.
  static constexpr int kSignCanvasOrder = -10;
  static constexpr int kWorldCanvasOrder = -8;

  static engine::GameObject* BuildEnviBox(engine::Scene& scene, engine::Transform* parent);
  // "Vocal Studio" -> "VocalStudio": the room object's name.
  static std::string ObjectName(const RoomLayout& room);

 private:
  static void BuildRoom(engine::GameObject& building, EnviBox& box, const RoomLayout& room, const WorldData& data);
  static void BuildShell(engine::GameObject& room, const RoomLayout& layout, float depth);
  static void BuildIncome(engine::GameObject& income, EnviBox& box, const RoomLayout& room, engine::Transform& top);
  static void BuildGrounds(engine::GameObject& building, const WorldData& data);
};
