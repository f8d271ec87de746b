#pragma once
// One musician on the hiring screen: portrait, name, role and price, with a cover while the
// player cannot afford them and another while the song is not on the device or the song before
// it is not published. Buying pays the price once and stores the hire.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "production/SongDesk.h"

class SongButton : public engine::Component {
 public:
  enum class BUTTON_TYPE : int32_t { HIRE = 0, SONG_LAB = 1 };

  SongDesk* desk = nullptr;
  int32_t position = 0;  // the song's position (id - 1)
  Job instrument = Job::VOCAL;
  engine::Ref<engine::ui::Button> buy;
  engine::Ref<engine::ui::Text> buyVfx;
  engine::Ref<engine::ui::Text> priceText;
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::GameObject> notReady;
  engine::Ref<engine::GameObject> locked;
  int32_t price = 0;
  BUTTON_TYPE type = BUTTON_TYPE::HIRE;
  engine::Ref<engine::ui::Text> job;
  engine::Ref<engine::GameObject> hiredMark;  // over the price once hired
  // After a purchase: the screen re-applies its locks and refreshes every button.
  std::function<void()> bought;

  void SetData(SongDesk& songs, int32_t songPosition, Job role, BUTTON_TYPE kind, bool locks);
  void Refresh();
  void Buy();
  bool hired() const;

 protected:
  void Start() override;
  void OnEnable() override;
};
