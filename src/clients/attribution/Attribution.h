#pragma once
// Stand-in for the attribution client library: initialised with a developer key, an app id
// and the receiver of its conversion callbacks; started; events are text maps written as JSON
// lines, source "attribution", to the same events.jsonl as product analytics. Conversion
// callbacks arrive only when asked for (a test, a script), on the main thread.
#include <map>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {
class Engine;
}

namespace clients {

class ConversionListener {
 public:
  virtual ~ConversionListener() = default;
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class Attribution final : public engine::EngineSystem {
 public:
  explicit Attribution(engine::Engine& engine);
  static Attribution& Of(engine::Engine& engine);

  void InitSDK(const std::string& devKey, const std::string& appId, ConversionListener* receiver);
  void StartSDK();
  bool initialized() const { return initialized_; }
  bool started() const { return started_; }
  // Drops the receiver (it is going away); later callbacks find nobody.
  void ClearReceiver(const ConversionListener* receiver);

  void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);
  void AFLog(const std::string& label, const std::string& text);
  static std::map<std::string, std::string> CallbackStringToDictionary(const std::string& text);

  // On demand: deliver a conversion callback to the receiver.
  void DeliverConversionData(const std::string& data);
  void DeliverConversionFailure(const std::string& error);
  void DeliverAppOpenAttribution(const std::string& data);
  void DeliverAppOpenAttributionFailure(const std::string& error);

 private:
  engine::Engine& engine_;
  ConversionListener* receiver_ = nullptr;
  bool initialized_ = false;
  bool started_ = false;
};

}  // namespace clients
