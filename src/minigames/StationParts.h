#pragma once
// What the families' stations are made of: named parts placed on the station, the instrument's
// body under the pieces, the hand that marks a held piece, a metronome with its swinging arm,
// and one builder registered per row of a family's member table.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/PrimitiveMesh.h"
#include "minigames/MiniGameFamilies.h"

class Metronom;
class MiniGame;

struct StationBody {
  engine::Vec3 position;
  engine::Vec3 size;  // zero: no body
  engine::Color color;
  engine::PrimitiveType shape = engine::PrimitiveType::Box;
};

class StationParts {
 public:
  static engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec3 localPosition);
  // The scale that gives a primitive of `shape` the full size `size` (the cylinder is two high).
  static engine::Vec3 ScaleFor(engine::PrimitiveType shape, engine::Vec3 size);
  // The look of a piece while it is held.
  static engine::Color Pressed(engine::Color normal);
  static void AddBody(engine::GameObject& station, const StationBody& body);
  // A named part of a station's look: a primitive of full size `size` at `position` under
  // `parent`, turned by `euler` degrees.
  static engine::GameObject& Shape(engine::GameObject& parent, const std::string& name, engine::Vec3 position,
                                   engine::Vec3 size, engine::PrimitiveType shape, engine::Color color,
                                   engine::Vec3 euler = {});
  // Hidden until a piece is held.
  static engine::GameObject& AddHand(engine::GameObject& station, const std::string& name, engine::Vec3 position);
  // Inactive: a member switches it on when it starts, which starts its click.
  static Metronom* AddMetronome(engine::GameObject& station, const std::string& name, engine::Vec3 position);

  // One member per row; a row has id, camPos and camRot, and `build(station, row)` makes it.
  template <class Row, class Build>
  static void Register(MiniGameFamilies& families, const std::string& family, const std::vector<Row>& rows, Build build) {
    for (const Row& row : rows) {
      MiniGameMemberBuilder b;
      b.id = row.id;
      b.family = family;
      b.camPos = row.camPos;
      b.camRot = row.camRot;
      const Row* r = &row;
      b.build = [r, build](engine::GameObject& station) -> MiniGame* { return build(station, *r); };
      families.Add(std::move(b));
    }
  }
};
