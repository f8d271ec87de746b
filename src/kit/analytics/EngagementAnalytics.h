/*
 * Declares the reporter for song play, preview and unlock events. None of its event methods takes
 * an argument, so a caller has to fill in the context before it makes the call.
 */
#pragma once
// The song engagement events: each builds a fresh parameter map from the shared
// EngagementContext, the song keys first.
#include <initializer_list>
#include <string>

#include "kit/analytics/IEngagementAnalytics.h"
#include "kit/core/PlainService.h"

class EngagementAnalytics : public PlainService, public IEngagementAnalytics {
 public:
  EngagementContext* Context() const override;
  void LogEventSongEnd() override;
  void LogEventSongStart() override;
  void LogEventSongResult() override;
  void LogEventSongFailed() override;
  void LogEventSongRevive() override;
  void LogEventSongSuggestClick() override;
  void LogEventSongSuggestShow() override;
  void LogEventSongPreview() override;
  void LogEventSongPreviewClick() override;
  void LogEventSongImpression() override;
  void LogEventSongClick() override;
  void LogEventSongAp() override;
  void LogEventContinueImpression() override;
  void LogEventUnlockSong() override;

 private:
  // The braced key list lives only until the call ends, so it must be read here and not kept.
  void Send(const std::string& eventName, std::initializer_list<const char*> keysAfterSong) const;
};
