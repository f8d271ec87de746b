/*
 * Interface for reporting song events, plus continue and unlock, through calls without arguments;
 * details such as which song is meant must reach the implementation another way, and Context() is
 * the one offered here.
 */
#pragma once
class EngagementContext;

class IEngagementAnalytics {
 public:
  virtual ~IEngagementAnalytics() = default;
  /* Callable on a const reference, yet the context it returns is writable. */
  virtual EngagementContext* Context() const = 0;
  virtual void LogEventSongEnd() = 0;
  virtual void LogEventSongStart() = 0;
  virtual void LogEventSongResult() = 0;
  virtual void LogEventSongFailed() = 0;
  virtual void LogEventSongRevive() = 0;
  virtual void LogEventSongSuggestClick() = 0;
  virtual void LogEventSongSuggestShow() = 0;
  virtual void LogEventSongPreview() = 0;
  virtual void LogEventSongPreviewClick() = 0;
  virtual void LogEventSongImpression() = 0;
  virtual void LogEventSongClick() = 0;
  virtual void LogEventSongAp() = 0;
  virtual void LogEventContinueImpression() = 0;
  virtual void LogEventUnlockSong() = 0;
};
