#pragma once
// Low-poly pieces the studio is built from: every piece is a few primitives under one group,
// placed in the group's parent by its foot point (x, floor y, z). Sizes are world units; a
// room is about six wide and four and a half high, a person one and a half tall.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/PrimitiveMesh.h"

namespace props {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// The palette the pieces share beside each room's own colours.
struct Palette {
  static constexpr Color Wood() { return Color::Hex(0xB9825A); }
  static constexpr Color DarkWood() { return Color::Hex(0x7A5238); }
  static constexpr Color Black() { return Color::Hex(0x3A3540); }
  static constexpr Color Metal() { return Color::Hex(0xB8B5BD); }
  static constexpr Color Gold() { return Color::Hex(0xE8C25A); }
  static constexpr Color Cream() { return Color::Hex(0xFFF6E8); }
  static constexpr Color Leaf() { return Color::Hex(0x7DBE7A); }
  static constexpr Color Terracotta() { return Color::Hex(0xD98A64); }
  static constexpr Color Screen() { return Color::Hex(0x7FC8F8); }
};

// The colour darkened (k < 1) or brightened; alpha kept.
Color Scaled(Color c, float k);

GameObject* Group(GameObject& parent, std::string name, Vec3 position = {}, float yaw = 0);
// One primitive of `size` centred at `centre` (Box 1x1x1; Cylinder and Capsule are 2 tall).
GameObject* Part(GameObject& parent, std::string name, engine::PrimitiveType type, Vec3 centre, Vec3 size,
                 Color color, Vec3 euler = {});
GameObject* Block(GameObject& parent, std::string name, Vec3 centre, Vec3 size, Color color, Vec3 euler = {});
void Glow(GameObject& part, Color emission);

// Instruments and their kit.
GameObject* MicStand(GameObject& parent, Vec3 foot);
GameObject* GuitarAmp(GameObject& parent, Vec3 foot, float scale = 1);
GameObject* Guitar(GameObject& parent, Vec3 foot, Color body, bool bass = false);
GameObject* UprightPiano(GameObject& parent, Vec3 foot);
GameObject* GrandPiano(GameObject& parent, Vec3 foot);
GameObject* BassCabinet(GameObject& parent, Vec3 foot, int speakers = 2);
GameObject* DrumKit(GameObject& parent, Vec3 foot, bool big, Color shell);
GameObject* Keyboard(GameObject& parent, Vec3 foot);
GameObject* Speaker(GameObject& parent, Vec3 foot, float height);

// Furniture.
GameObject* Desk(GameObject& parent, Vec3 foot, float width, Color top);
GameObject* Monitor(GameObject& parent, Vec3 foot, float width);
GameObject* MixingConsole(GameObject& parent, Vec3 foot, float width);
GameObject* Chair(GameObject& parent, Vec3 foot, Color seat);
GameObject* Sofa(GameObject& parent, Vec3 foot, float width, Color cloth);
GameObject* Shelf(GameObject& parent, Vec3 foot, float width, float height, Color frame, Color goods);
GameObject* Crates(GameObject& parent, Vec3 foot, Color color);
GameObject* Cabinet(GameObject& parent, Vec3 foot, Color color);
GameObject* Plant(GameObject& parent, Vec3 foot, float height = 1);
GameObject* Rug(GameObject& parent, Vec3 centre, float width, float depth, Color color);
GameObject* Lamp(GameObject& parent, Vec3 foot, Color shade);
GameObject* WaterCooler(GameObject& parent, Vec3 foot);
GameObject* Trophy(GameObject& parent, Vec3 foot);
GameObject* Whiteboard(GameObject& parent, Vec3 centre, float width);

// On the back wall (centre of the piece, z of the wall's face).
GameObject* Poster(GameObject& parent, Vec3 centre, float width, float height, Color frame, Color picture);
GameObject* GoldRecord(GameObject& parent, Vec3 centre);
GameObject* FoamPanels(GameObject& parent, Vec3 centre, int columns, int rows, Color color);
GameObject* NeonStrip(GameObject& parent, Vec3 centre, float width, Color color);

}  // namespace props
