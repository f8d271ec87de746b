#pragma once
// The button that opens the developer's web page; the address is the world data's
// "developerPage". Put it beside a Button: a click opens the page.
#include <string>

#include "engine/core/Component.h"

class VantixButtonScript : public engine::Component {
 public:
  void OnVantixButtonClick();
  // The address opened (from the world data unless set).
  std::string address;

 protected:
  void Awake() override;
};
