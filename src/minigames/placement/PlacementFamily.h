#pragma once
// The placement family's registration: the slot members of a table (a member whose set lacks
// the displacement spots its generator may need is logged and not offered) and the decks.
#include <vector>

#include "minigames/MiniGameFamilies.h"
#include "minigames/placement/PlacementMember.h"

// `members` must outlive `families`.
void RegisterPlacementMembers(MiniGameFamilies& families, const std::vector<PlacementMember>& members);
void RegisterDeckMember(MiniGameFamilies& families);
