#pragma once
// The studio camera and its pan-and-zoom controller, as the economy and the tutorial use them.
#include "roles/NullRole.h"

class IStudioCamera {
 public:
  virtual ~IStudioCamera() = default;
  // Width over height of the view.
  virtual float Aspect() const = 0;
  // The widest zoom (vertical field of view) the player may reach.
  virtual void SetZoomUpperBound(float fov) = 0;
  virtual void EnableController(bool enabled) = 0;
  virtual void ResetPosition() = 0;
  // Framing for the first-run tutorial; and the tutorial's look at the vocal studio.
  virtual void TutorialCamera() = 0;
  virtual void ShowVocalStudio() = 0;
  // The pan bounds follow the rooms that are open now.
  virtual void UpdateBounds() = 0;
};

// No camera: the portrait canvas's shape, and nothing moves.
class NullStudioCamera : public IStudioCamera, public NullRole<NullStudioCamera> {
 public:
  float Aspect() const override { return 720.0f / 1280.0f; }
  void SetZoomUpperBound(float) override {}
  void EnableController(bool) override {}
  void ResetPosition() override {}
  void TutorialCamera() override {}
  void ShowVocalStudio() override {}
  void UpdateBounds() override {}
};
