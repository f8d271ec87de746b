#pragma once
// Builds a production timeline: four lanes (vocal, guitar, piano, drums) of one slot each with
// their highlights and hints, and below them the four musician cards at home. Cards and slots
// share one parent, so a landing position is a plain anchored position.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "production/ProductionTimeline.h"

namespace TimelineTemplate {

inline constexpr float kWidth = 660;

// Where the cards wait: two by two under the lanes, or a row of four (a shorter timeline).
enum class Homes { TwoByTwo, Row };
float Height(Homes homes);

// The timeline "Timeline" centred at `position` in `parent`; lanes "Lanes/<Job>/Slot", cards
// "Cards/<Job>" (each with "Icon", "Name", "Wave" and "Locked" with its "GoToHire" button).
ProductionTimeline* Build(engine::GameObject& parent, engine::Vec2 position, Homes homes = Homes::TwoByTwo);
// The card's musician look: portrait colour, name and whether the cover shows.
void ShowMusician(SongDragDrop& card, engine::Color portrait, const std::string& name, bool hired);

}  // namespace TimelineTemplate
