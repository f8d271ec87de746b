#pragma once
// The office chores, one row each: the stamped papers (33), the calculator (34) and the
// advertisement boards (35). A row says what stands on the station, where the pieces are and
// how the paper's stamping plays; where each one leads is the catalogue's business (33 draws 34
// or the telephone, both end at 35, and 35 wins).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/StationParts.h"

enum class OfficeKind { Stamps, Calculator, Boards };

// The stamping a tapped paper plays: the stamp comes down at `stampAt` (calling Stamp) and the
// paper is carried off; the clip's end calls DoneApproved. Both calls are what the member counts
// papers by, so a row without either is left unbuilt.
struct PaperApproval {
  float stampAt = 0.25f;
  float length = 0.9f;
  bool callsStamp = true;
  bool callsDone = true;
};

struct OfficeMember {
  int32_t id = 0;
  OfficeKind kind = OfficeKind::Stamps;
  std::vector<StationBody> furniture;
  // Stamps: how many papers lie ready, where they slide in to (on the tray) and from.
  int32_t papers = 0;
  int32_t paperTarget = 5;  // papers the member asks for; it reads one paper per count
  engine::Vec3 trayPosition;
  engine::Vec3 paperIn{0, 0.37f, -2.1f};
  engine::Vec3 paperOut{4.5f, 0.37f, -2.1f};
  PaperApproval approval;
  // Calculator: its two answer keys. Boards: one per position.
  std::vector<engine::Vec3> pieces;
  engine::Vec3 camPos{0, 6, -6};
  engine::Vec3 camRot{40, 0, 0};

  // A member that could never finish: fewer papers than it counts, a stamping that misses a
  // call, no board.
  bool Playable() const;
};

const std::vector<OfficeMember>& OfficeMembers();
// The rows that can be played; the others are logged once and not built, so their sets are not
// offered.
std::vector<OfficeMember> PlayableOfficeMembers(const std::vector<OfficeMember>& rows);
