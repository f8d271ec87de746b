/*
 * Hooks the click of the Button on the same object and opens a web address through the engine's
 * platform; with no Button or no platform, nothing happens.
 */
#include "world/VantixButtonScript.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "world/WorldData.h"

void VantixButtonScript::Awake() {
  if (auto* button = gameObject().GetComponent<engine::ui::Button>())
    button->onClick.AddListener([self = engine::Ref<VantixButtonScript>(this)] {
      // The Ref is asked at the click itself, so a null answer simply drops it.
      if (auto* me = self.Get()) me->OnVantixButtonClick();
    });
}

void VantixButtonScript::OnVantixButtonClick() {
  const std::string url = address.empty() ? WorldData::Current().developerPage : address;
  if (engine::Platform* platform = engine::Platform::Of(engine())) platform->OpenURL(url);
}
