/*
 * Reveals the text by writing an ever longer prefix into the label, and calls `done` only after
 * the last character's wait.
 */
#include "screens/menu/Typewriter.h"

#include "engine/text/Utf8.h"

engine::Routine Typewriter::Type(engine::Ref<engine::ui::Text> label, std::string text, std::function<void()> done) {
  if (label) label->SetText("");
  co_await engine::WaitSeconds{kLeadIn};
  const std::u32string characters = engine::DecodeUtf8(text);
  std::u32string shown;
  for (char32_t c : characters) {
    // The label may have gone during a wait; `done` is then left out.
    if (!label) co_return;
    shown.push_back(c);
    label->SetText(engine::EncodeUtf8(shown));
    if (c == U' ')
      co_await engine::NextFixedStep{};
    else
      co_await engine::WaitSeconds{kPerCharacter};
  }
  if (done) done();
}
