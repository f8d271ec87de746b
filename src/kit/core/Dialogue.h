#pragma once
// The kit's message box: a rounded panel with an optional title, the message and either Yes
// and No or OK alone, over a dimmed backdrop that swallows every touch, above the loading
// overlay. There is one live dialogue; another one made while it lives removes itself. It is
// hidden when made; Show fills and opens it.
//
// The buttons leave closing to the callbacks (Yes keeps the loading overlay up; No and OK take
// it down first). A button without a callback closes the dialogue itself, since nothing else
// could.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class Dialogue : public engine::Component {
 public:
  static constexpr int kSortingOrder = 20100;

  static Dialogue* Instance();
  // Builds the dialogue "Dialogue" in `scene` and returns the live one (an earlier one, if any).
  static Dialogue* Create(engine::Scene& scene);

  // Yes and No when `onYes` is given, else OK alone.
  void Show(const std::string& msg, std::function<void()> onYes = {}, std::function<void()> onNo = {},
            std::function<void()> onOK = {});
  void Hide();
  bool IsShown() const;
  // A heading over the message; empty (the default) leaves the panel without one.
  void SetTitle(const std::string& title);

  engine::Ref<engine::ui::Text> txtMsg;
  engine::Ref<engine::ui::Button> btnYes;
  engine::Ref<engine::ui::Button> btnNo;
  engine::Ref<engine::ui::Button> btnOK;
  std::function<void()> OnYes;
  std::function<void()> OnNo;
  std::function<void()> OnOK;
  engine::Ref<engine::GameObject> loadingObj;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Build();
  void Wire();
  void Press(const std::function<void()>& callback, bool dropLoading, const char* button);
  void HideLoading();

  engine::Ref<engine::GameObject> titleBand_;
  engine::Ref<engine::ui::Text> title_;
  engine::Ref<engine::GameObject> panel_;
  bool wired_ = false;
  static inline engine::Ref<Dialogue> instance_;
};
