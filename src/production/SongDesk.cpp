/*
 * Names a job by its enum index, so kNames must follow Job's order, and counts hires.
 */
#include "production/SongDesk.h"

const char* RoleName(Job job) {
  static constexpr const char* kNames[kJobs] = {"Vocalist", "Guitarist", "Pianist", "Drummer"};
  return kNames[Index(job)];
}

int32_t SongSheet::HiredCount() const {
  int32_t count = 0;
  for (bool h : hired) count += h ? 1 : 0;
  return count;
}
