/*
 * Builds the parameters of a subscription event from key names. Send looks each key up in the
 * current IAPContext through ValueOf, keeps the caller's key order and passes the list to
 * DispatchAnalytics.
 */
#include "kit/analytics/IAPAnalytics.h"

#include <string_view>

#include "kit/analytics/IAPContext.h"
#include "kit/analytics/IAnalytics.h"
#include "kit/core/Bootstrap.h"

namespace {

// Keys match by exact spelling, and an unknown one gives an absent value without an error, so a
// new key needs its own line here.
AnalyticsValue ValueOf(const IAPContext& c, std::string_view key) {
  if (key == "screen") return TextOrAbsent(c.Screen);
  if (key == "time") return c.Time;
  if (key == "name") return TextOrAbsent(c.Name);
  if (key == "count") return c.Count;
  if (key == "transactionId") return TextOrAbsent(c.TransactionId);
  if (key == "productId") return TextOrAbsent(c.ProductId);
  if (key == "price") return TextOrAbsent(c.Price);
  if (key == "currency") return TextOrAbsent(c.Currency);
  if (key == "reason") return TextOrAbsent(c.Reason);
  return std::monostate{};
}

}  // namespace

IAPContext* IAPAnalytics::Context() const { return Bootstrap::GetService<IAPContext>(); }

void IAPAnalytics::Send(const std::string& eventName, std::initializer_list<const char*> keys) const {
  // Used when the container has no IAPContext, so the event still goes out, for example with a
  // "time" of 0.
  const IAPContext empty;
  const IAPContext* context = Context();
  if (!context) context = &empty;
  AnalyticsParams params;
  for (const char* key : keys) params.push_back({key, ValueOf(*context, key)});
  DispatchAnalytics(eventName, params);
}
