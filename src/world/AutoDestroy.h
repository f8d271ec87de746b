#pragma once
// Hides its object as soon as it runs (for helpers that exist only in the editor's view), and
// on request.
#include "engine/core/Component.h"

class AutoDestroy : public engine::Component {
 public:
  void DisableObject();

 protected:
  void Start() override { DisableObject(); }
};
