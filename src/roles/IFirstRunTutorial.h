#pragma once
// The first-run tutorial as the studio's unlock signs see it: whether it runs, its next step
// (the vocal studio has been opened), and its pointer at the vocal studio's sign to put away.
#include "roles/NullRole.h"

class IFirstRunTutorial {
 public:
  virtual ~IFirstRunTutorial() = default;
  virtual bool Running() const = 0;
  virtual void Next() = 0;
  virtual void HidePointer() = 0;
};

// No tutorial: it never runs, and there is nothing to point at.
class NullFirstRunTutorial : public IFirstRunTutorial, public NullRole<NullFirstRunTutorial> {
 public:
  bool Running() const override { return false; }
  void Next() override {}
  void HidePointer() override {}
};
