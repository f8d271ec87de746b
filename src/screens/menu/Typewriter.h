#pragma once
// The talking panels type their text one character at a time: a short pause first, then a
// character every 0.01 s, and after a space only the next fixed step, so words come out in
// small bursts. A skip button puts the whole text in at once by stopping the routine.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class Typewriter {
 public:
  static constexpr float kLeadIn = 0.33f;
  static constexpr float kPerCharacter = 0.01f;

  // Empties `label`, then types `text` into it and runs `done` at the end (not when stopped).
  // Characters are whole UTF-8 code points, so no glyph is ever shown half-made.
  static engine::Routine Type(engine::Ref<engine::ui::Text> label, std::string text, std::function<void()> done);
};
