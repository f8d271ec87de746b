#pragma once
// The head of a hiring page: the song's title and production status, the download of its stems
// with a progress bar, and, once the four musicians are hired, the way to the song maker.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/UISTATE.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "production/SongDesk.h"
#include "screens/menu/UiLook.h"

class SongBanner : public engine::Component {
 public:
  static constexpr const char* kDownload = "Download song";
  static constexpr const char* kRetry = "Download failed - tap to retry";
  enum Status { kPreparing = 0, kHired = 1, kPublished = 2 };

  engine::Ref<engine::ui::Animator> anim;
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Image> songStatus;
  engine::Ref<engine::ui::Text> statusText;
  std::array<UiLook, 3> statusSpr;
  std::array<std::string, 3> statusCaption{"In preparation", "Ready to produce", "Published"};
  engine::Ref<engine::ui::RectTransform> rect;
  engine::Ref<engine::GameObject> locked;
  engine::Ref<engine::ui::Button> downloadGO;
  engine::Ref<engine::ui::Text> downloadLabel;
  engine::Ref<engine::ui::Button> moveToSongLab;
  std::array<engine::Ref<engine::GameObject>, 2> downloading;  // idle view, progress view
  engine::Ref<engine::ui::Text> percent;
  engine::Ref<engine::ui::Slider> progress;
  engine::Ref<engine::ui::Image> album;
  int32_t id = 0;
  bool isSongDownloaded = false;
  bool isDownloading = false;
  UISTATE targetState = UISTATE::SONGLAB;

  SongDesk* desk = nullptr;
  // The four stems arrived: the hiring screen re-applies its locks.
  std::function<void()> downloaded;
  // The go-to action: the screen closes (the hiring screen, or the song maker elsewhere).
  std::function<void()> closeScreen;

  void SetData(SongDesk& songs, const SongSheet& song, bool locks);
  void CheckAvailableSong();
  void DownloadSong();
  void MoveToSongLab();
  int status() const { return status_; }

 protected:
  void Start() override;

 private:
  void SetStatus(int status);
  void ShowIdle(const char* caption);
  int status_ = kPreparing;
  bool bound_ = false;
};
