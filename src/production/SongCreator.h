#pragma once
// One page of the song-lab tab: the song's title, rewards, status and download, the
// instruction over the timeline, the covers while the page is locked or the song not in, and
// the hire pop-up for its musicians. The timeline and its cards belong to the tab (UISongLab).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "production/SongDesk.h"

class UISongLab;

class SongCreator : public engine::Component {
 public:
  static constexpr const char* kHireFirst = "Hire musician to begin production";
  static constexpr const char* kDrag = "Drag musician to timeline";
  static constexpr const char* kDownloadFirst = "Download song to begin creating";
  static constexpr const char* kLockedPage = "Complete previous songs to unlock";
  static constexpr float kHireClose = 0.583f;
  // Hire-button order: pianist, guitarist, vocalist, drummer.
  static constexpr std::array<Job, kJobs> kHireOrder{Job::PIANO, Job::GUITAR, Job::VOCAL, Job::DRUM};
  enum Badge { kNeedsDownload = 0, kDownloading = 1, kReady = 2, kPublished = 3 };

  engine::Ref<engine::ui::Animator> hireAnim;
  engine::Ref<engine::ui::Text> title, rewardMoney, rewardFans, downloadText, descriptionTimeline;
  engine::Ref<engine::ui::Text> hireTitle, hireName, hirePrice;
  std::array<engine::Ref<engine::GameObject>, 4> songStatus;
  std::array<engine::Ref<engine::GameObject>, kJobs> hiredPeoplesLocked;  // hire order
  std::vector<engine::Ref<engine::GameObject>> unlockPrevious;
  std::array<engine::Ref<engine::GameObject>, 2> published;
  engine::Ref<engine::GameObject> locked;
  engine::Ref<engine::GameObject> hireGO;
  engine::Ref<engine::ui::Image> hireImg;
  engine::Ref<engine::ui::Image> albumIcon;
  engine::Ref<engine::ui::Button> download;
  engine::Ref<engine::ui::Button> hire;
  int32_t id = 0;
  bool isSongDownloaded = false;
  bool isDownloading = false;
  engine::Ref<engine::ui::RectTransform> rect;
  bool tempLock = false;
  int32_t unlockMusician = 0;
  int32_t price = 0;
  int32_t hireID = 0;

  SongDesk* desk = nullptr;
  engine::Ref<UISongLab> panel;

  void SetData(SongDesk& songs, int32_t songId, bool locks);
  void EnableUI();
  void CheckAvailableSong();
  void Hire(int index);
  void HireJob();
  void DownloadSong();
  int badge() const;

 protected:
  void Start() override;

 private:
  SongSheet Song() const { return desk->Sheet(id - 1); }
  void ShowBadge(int badge);
  void ShowCovers(const SongSheet& song);
  void MarkPublished(bool published);
  bool bound_ = false;
};
