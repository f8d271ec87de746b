/*
 * Gives each ad event a fixed name and an ad kind, and leaves the rest to Send, which picks the
 * parameters by that kind. The class adds no state of its own: the context is read at the moment
 * of each call, so its fields must be set before the event is reported.
 */
#pragma once
// The ad events, with their parameters taken from the shared AdsContext.
#include <string>

#include "kit/analytics/IAdsAnalytics.h"
#include "kit/core/PlainService.h"

class AdsAnalytics : public PlainService, public IAdsAnalytics {
 public:
  // Selects the parameters: FullScreen sends song id, song name, screen and level, Video adds the
  // type, and Banner sends none.
  enum class AdsType { FullScreen = 0, Video = 1, Banner = 2 };

  // Null when the container has no AdsContext; Send copes with that.
  AdsContext* Context() const override;
  void LogEvent_FullAds_Request() override { Send("fullads_request", AdsType::FullScreen); }
  void LogEvent_FullAds_RequestFailed() override { Send("fullads_request_failed", AdsType::FullScreen); }
  void LogEvent_FullAds_RequestSuccess() override { Send("fullads_request_success", AdsType::FullScreen); }
  void LogEvent_FullAds_ShowReady() override { Send("fullads_show_ready", AdsType::FullScreen); }
  void LogEvent_FullAds_ShowNotReady() override { Send("fullads_show_notready", AdsType::FullScreen); }
  void LogEvent_FullAds_Show() override { Send("fullads_show", AdsType::FullScreen); }
  void LogEvent_FullAds_ShowFailed() override { Send("fullads_show_failed", AdsType::FullScreen); }
  void LogEvent_FullAds_Finish() override { Send("fullads_finish", AdsType::FullScreen); }
  void LogEvent_FullAds_Click() override { Send("fullads_click", AdsType::FullScreen); }
  // The rewarded unit reports this just before it asks the network to show, and videoads_show only
  // once the ad has opened. A show that fails in between leaves the first without the second.
  void LogEvent_VideoAds_ShowReady() override { Send("videoads_show_ready", AdsType::Video); }
  void LogEvent_VideoAds_ShowNotReady() override { Send("videoads_show_notready", AdsType::Video); }
  void LogEvent_VideoAds_Show() override { Send("videoads_show", AdsType::Video); }
  void LogEvent_VideoAds_ShowFailed() override { Send("videoads_show_failed", AdsType::Video); }
  // Reported when the video ends, independently of the reward event.
  void LogEvent_VideoAds_Finish() override { Send("videoads_finish", AdsType::Video); }
  void LogEvent_VideoAds_Click() override { Send("videoads_click", AdsType::Video); }
  void LogEvent_Banner_Show() override { Send("bannerads_show", AdsType::Banner); }
  void LogEvent_Banner_Click() override { Send("bannerads_click", AdsType::Banner); }

 private:
  void Send(const std::string& eventName, AdsType type) const;
};

// The ad analytics of the container, or none.
IAdsAnalytics* AdsReport();
