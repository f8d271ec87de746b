#pragma once
// Template pieces the production screens share: a talking bubble of a tutorial, a cover with a
// lock and a line, a status pill and the pop-up announcing a published song.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "production/TalkPanels.h"

namespace ProductionParts {

// A bubble "Panel<k>" with the talking label "Text", a skip area "Skip" over it and a "Next"
// button, added to `talk` as panel k with its authored text.
engine::GameObject& Bubble(engine::GameObject& parent, TalkPanels& talk, const std::string& text, engine::Vec2 position,
                           bool showsNext = true);
// Lifts `object` above a tutorial's dimming (a sorting override of `order`) or lets it down;
// the lifting canvas while lifted, else null.
engine::ui::Canvas* Lift(engine::GameObject& object, bool lifted, int order);
// A full-screen "Tutorial" overlay with its dimming "Dim", hidden.
engine::GameObject& TutorialOverlay(engine::GameObject& root);
// A cover that swallows touches, with a lock and a line ("" for none).
engine::GameObject& Cover(engine::GameObject& parent, const std::string& name, const std::string& line,
                          engine::Vec2 position, engine::Vec2 size, float radius);
// A rounded pill with a caption "Text".
engine::ui::Image* Pill(engine::GameObject& parent, const std::string& name, const std::string& text,
                        engine::Vec2 position, engine::Vec2 size, engine::Color color);

// The published pop-up: "Title", "Money" and "Fans" lines and a "Continue" button.
struct PublishedPopUp {
  engine::GameObject* root = nullptr;
  engine::ui::Text* title = nullptr;
  engine::ui::Text* moneyIncrement = nullptr;
  engine::ui::Text* fansIncrement = nullptr;
  engine::ui::Button* cont = nullptr;
};
PublishedPopUp PopUp(engine::GameObject& parent);

}  // namespace ProductionParts
