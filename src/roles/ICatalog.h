#pragma once
// The song catalogue as the loading sequence sees it: the start-up step that reads the stems of
// produced songs already on disk.
#include "engine/core/Routine.h"
#include "roles/NullRole.h"

class ICatalog {
 public:
  virtual ~ICatalog() = default;
  virtual engine::Routine Preload() = 0;
};

// No catalogue: the step ends at once.
class NullCatalog : public ICatalog, public NullRole<NullCatalog> {
 public:
  engine::Routine Preload() override { co_return; }
};
