/*
 * Builds the parameters of an ad event from the shared context and passes them on to the analytics
 * sinks.
 */
#include "kit/analytics/AdsAnalytics.h"

#include "kit/analytics/AdsContext.h"
#include "kit/analytics/IAnalytics.h"
#include "kit/core/Bootstrap.h"

AdsContext* AdsAnalytics::Context() const { return Bootstrap::GetService<AdsContext>(); }

void AdsAnalytics::Send(const std::string& eventName, AdsType type) const {
  // Stands in when the container has no context: texts go out absent and the level as 0.
  const AdsContext empty;
  const AdsContext* context = Context();
  if (!context) context = &empty;
  AnalyticsParams params;
  // Banner events carry no parameters at all.
  if (type != AdsType::Banner) {
    params = {{AdsContext::SONG_ID, TextOrAbsent(context->SongId)},
              {AdsContext::SONG_NAME, TextOrAbsent(context->SongName)},
              {AdsContext::SCREEN, TextOrAbsent(context->Screen)},
              {AdsContext::LEVEL, context->Level}};
    // Appended last, so a video event has five parameters and a full-screen one four.
    if (type == AdsType::Video) params.push_back({AdsContext::TYPE, TextOrAbsent(context->Type)});
  }
  DispatchAnalytics(eventName, params);
}

IAdsAnalytics* AdsReport() { return Bootstrap::GetService<IAdsAnalytics>(); }
