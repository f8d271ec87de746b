/*
 * Ties two screen builders to their template paths, so either screen can be created by path.
 */
#include "production/ProductionTemplates.h"

#include "screens/UIManager.h"

namespace ProductionTemplates {

void Register(engine::Templates& templates) {
  templates.Register(UIManager::TemplatePath("Hiring"), BuildHiring);
  templates.Register(UIManager::TemplatePath("SongMaker"), BuildSongMaker);
}

}  // namespace ProductionTemplates
