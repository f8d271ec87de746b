/*
 * Ties each subscription event name to the context keys it reports. The event methods differ only
 * in the fixed name and key list they give to the private Send, which reads the values during the
 * call, so the context has to be filled in first.
 */
#pragma once
// The subscription events, from the shared IAPContext. Marked for start-up by its descriptor,
// but it has nothing to start, so the container passes it over.
#include <initializer_list>
#include <string>

#include "kit/analytics/IIAPAnalytics.h"
#include "kit/core/PlainService.h"

class IAPAnalytics : public PlainService, public IIAPAnalytics {
 public:
  IAPContext* Context() const override;
  // Each key listed in these methods must be spelled as ValueOf expects, or its value is reported
  // as absent.
  void LogEvent_Sub_Cata_Show() override { Send("sub_cata_show", {"screen"}); }
  void LogEvent_Sub_Cata_Close() override { Send("sub_cata_close", {"screen", "time"}); }
  void LogEvent_Sub_Artist_Click() override { Send("sub_cata_artist_click", {"name"}); }
  void LogEvent_Sub_Genre_Click() override { Send("sub_cata_genre_click", {"name"}); }
  void LogEvent_Sub_Cata_Button_Click() override { Send("sub_cata_button_click", {"name"}); }
  // Reports "count", where the close, click and cancel events of the offer report "time".
  void LogEvent_Sub_Offer_Show() override { Send("sub_offer_show", {"screen", "count"}); }
  void LogEvent_Sub_Offer_Close() override { Send("sub_offer_close", {"screen", "time"}); }
  void LogEvent_Sub_Offer_Click() override { Send("sub_offer_click", {"screen", "time"}); }
  void LogEvent_Sub_Offer_Cancel() override { Send("sub_offer_cancel", {"screen", "time"}); }
  void LogEvent_Sub_Success() override {
    Send("user_subscription", {"transactionId", "productId", "price", "currency", "screen"});
  }
  // Sends the keys of the success event in the same order, with "reason" added last.
  void LogEvent_Sub_Failed() override {
    Send("user_subscription_failed", {"transactionId", "productId", "price", "currency", "screen", "reason"});
  }

 private:
  void Send(const std::string& eventName, std::initializer_list<const char*> keys) const;
};
