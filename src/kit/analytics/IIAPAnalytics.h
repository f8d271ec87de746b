/*
 * Lets callers report subscription events without knowing the class that sends them. They fill the
 * object from Context() and then call the matching method.
 */
#pragma once
class IAPContext;

class IIAPAnalytics {
 public:
  virtual ~IIAPAnalytics() = default;
  /* IAPAnalytics returns null here when the container holds no IAPContext, so check before
     writing. */
  virtual IAPContext* Context() const = 0;
  virtual void LogEvent_Sub_Cata_Show() = 0;
  virtual void LogEvent_Sub_Cata_Close() = 0;
  virtual void LogEvent_Sub_Artist_Click() = 0;
  virtual void LogEvent_Sub_Genre_Click() = 0;
  virtual void LogEvent_Sub_Cata_Button_Click() = 0;
  virtual void LogEvent_Sub_Offer_Show() = 0;
  virtual void LogEvent_Sub_Offer_Close() = 0;
  virtual void LogEvent_Sub_Offer_Click() = 0;
  virtual void LogEvent_Sub_Offer_Cancel() = 0;
  virtual void LogEvent_Sub_Success() = 0;
  virtual void LogEvent_Sub_Failed() = 0;
};
