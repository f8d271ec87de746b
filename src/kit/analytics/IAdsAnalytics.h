/*
 * Interface for reporting what happens to full, video and banner ads, one call per event. The
 * calls take no arguments, so the place and type of an ad go into the shared AdsContext before the
 * call.
 */
#pragma once
class AdsContext;

class IAdsAnalytics {
 public:
  virtual ~IAdsAnalytics() = default;
  virtual AdsContext* Context() const = 0;
  virtual void LogEvent_FullAds_Request() = 0;
  virtual void LogEvent_FullAds_RequestFailed() = 0;
  virtual void LogEvent_FullAds_RequestSuccess() = 0;
  virtual void LogEvent_FullAds_ShowReady() = 0;
  virtual void LogEvent_FullAds_ShowNotReady() = 0;
  virtual void LogEvent_FullAds_Show() = 0;
  virtual void LogEvent_FullAds_ShowFailed() = 0;
  virtual void LogEvent_FullAds_Finish() = 0;
  virtual void LogEvent_FullAds_Click() = 0;
  /* Video ads have no request events here, unlike full ads. */
  virtual void LogEvent_VideoAds_ShowReady() = 0;
  virtual void LogEvent_VideoAds_ShowNotReady() = 0;
  virtual void LogEvent_VideoAds_Show() = 0;
  virtual void LogEvent_VideoAds_ShowFailed() = 0;
  virtual void LogEvent_VideoAds_Finish() = 0;
  virtual void LogEvent_VideoAds_Click() = 0;
  virtual void LogEvent_Banner_Show() = 0;
  virtual void LogEvent_Banner_Click() = 0;
};
