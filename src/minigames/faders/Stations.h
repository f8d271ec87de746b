#pragma once
// The station builders of the family, one per kind of board.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/PrimitiveMesh.h"
#include "minigames/faders/FaderMember.h"

class MiniGame;

// The green a control turns when it is right, on every station of the family.
inline constexpr engine::Color kStationCorrect = engine::Color::Hex(0x5FD08A);

MiniGame* BuildFaderStation(engine::GameObject& station, const FaderMember& m);
MiniGame* BuildPegStation(engine::GameObject& station, const FaderMember& m);
MiniGame* BuildDeckStation(engine::GameObject& station, const FaderMember& m);

// A part of a station's look: a primitive of `scale` at `position` under `parent`.
engine::GameObject& StationShape(engine::GameObject& parent, const std::string& name, engine::Vec3 position,
                                 engine::Vec3 scale, engine::PrimitiveType shape, engine::Color color);
