/*
 * Implements what the back ends share: render scale arithmetic, address checks, timing and
 * lifecycle reports. Sizes, display sleep and the actual launch come from virtual methods that a
 * back end supplies. OpenURL passes an address to LaunchUrl only after IsOpenableUrl accepts it,
 * and ReportFocus drops repeated reports before it pauses or resumes the engine.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/NullPlatform.h"
#include "engine/platform/SdlPlatform.h"

namespace engine {

namespace {

constexpr float kMinRenderScale = 0.1f;

// Without a colon the result is empty, which IsOpenableUrl then refuses as neither http nor https.
std::string LowerScheme(std::string_view url) {
  auto colon = url.find(':');
  if (colon == std::string_view::npos) return {};
  std::string scheme(url.substr(0, colon));
  // The cast matters: std::tolower is undefined for negative values other than EOF, and plain char
  // may be signed.
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}

// The opener hands the address to another program: nothing that could split or smuggle an
// argument gets through, and there must be a host after "//".
bool HasCleanHost(std::string_view url, std::size_t schemeLength) {
  std::string_view rest = url.substr(schemeLength + 1);
  if (rest.substr(0, 2) != "//") return false;
  rest.remove_prefix(2);
  std::size_t hostEnd = rest.find_first_of("/?#");
  std::string_view host = rest.substr(0, hostEnd);
  return !host.empty() && host.front() != '@' && host.front() != ':';
}

}  // namespace

Platform* Platform::Of(const Engine& engine) {
  if (auto* p = engine.Get<Platform>()) return p;
  if (auto* p = engine.Get<SdlPlatform>()) return p;
  return engine.Get<NullPlatform>();
}

float Platform::pixelRatio() const {
  return screenWidth() > 0 ? static_cast<float>(drawableWidth()) / static_cast<float>(screenWidth()) : 1.0f;
}

void Platform::SetRenderScale(float scale) {
  // NaN and infinity mean full scale; otherwise 0 becomes 0.1 and 2 becomes 1.
  renderScale_ = std::isfinite(scale) ? Clamp(scale, kMinRenderScale, 1.0f) : 1.0f;
}

void Platform::SetResolution(int width, int height) {
  if (screenWidth() <= 0 || screenHeight() <= 0) return;
  float sx = static_cast<float>(width) / static_cast<float>(screenWidth());
  float sy = static_cast<float>(height) / static_cast<float>(screenHeight());
  // The smaller ratio wins, so the result fits inside the requested size: 225 by 600 in a 450 by
  // 800 window gives min(0.5, 0.75) = 0.5, which is 225 by 400.
  SetRenderScale(std::min(sx, sy));
}

int Platform::resolutionWidth() const {
  // Rounds up and stays at 1 or more: a width of 5 at scale 0.5 gives 3.
  return std::max(1, static_cast<int>(std::ceil(static_cast<float>(screenWidth()) * renderScale_)));
}

int Platform::resolutionHeight() const {
  return std::max(1, static_cast<int>(std::ceil(static_cast<float>(screenHeight()) * renderScale_)));
}

void Platform::SetDisplaySleepAllowed(bool allowed) {
  displaySleepAllowed_ = allowed;
  ApplyDisplaySleep(allowed);
}

bool Platform::IsOpenableUrl(std::string_view url) {
  if (url.empty() || url.size() > 4096) return false;
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    // Compared as unsigned, so bytes of 0x80 and above pass; as signed values they would be
    // negative and be refused along with the control characters.
    if (u <= 0x20 || u == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
  }
  std::string scheme = LowerScheme(url);
  if (scheme != "http" && scheme != "https") return false;
  return HasCleanHost(url, scheme.size());
}

bool Platform::OpenURL(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    // Refused text can be of any length, so at most 200 characters of it are logged.
    Log::Warning("OpenURL refused (only http and https addresses are opened): " +
                 std::string(url.substr(0, 200)));
    return false;
  }
  std::string address(url);
  if (!LaunchUrl(address)) {
    Log::Warning("OpenURL could not start the browser for " + address);
    return false;
  }
  Log::Info("OpenURL " + address);
  return true;
}

void Platform::Vibrate(int milliseconds) {
  vibrations_.push_back(milliseconds);
  Log::Info("Vibrate " + std::to_string(milliseconds) + " ms");
}

double Platform::NowSeconds() const {
  using namespace std::chrono;
  // The clock's starting point is arbitrary, so only differences between two readings mean
  // anything.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Platform::SleepSeconds(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void Platform::ReportFocus(Engine& engine, bool focused) {
  // focused_ starts true, so a focus gain reported at startup does nothing.
  if (focused == focused_) return;
  focused_ = focused;
  engine.Pause(!focused);
}

void Platform::ReportQuit(Engine& engine) { engine.Quit(); }

}  // namespace engine
