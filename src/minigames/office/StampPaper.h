#pragma once
// A paper of the stamping desk. It can be stamped only once it has slid all the way in; a tap
// then plays its stamping, whose events call back Stamp (the thump) and, at the end,
// DoneApproved (the paper counts).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MouseListener.h"
#include "engine/ui/Animator.h"

class StampGame;

class StampPaper : public engine::Component, public engine::MouseListener {
 public:
  static constexpr const char* kApprove = "PapperApprove";

  engine::Ref<StampGame> game;
  bool isApproved = false;
  bool canApprove = false;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::ui::Animator> animator;

  // Called by the stamping.
  void Stamp();
  void DoneApproved();

  void OnMouseDown() override;
};
