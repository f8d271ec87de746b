/*
 * Runs registered builders by path and answers queued load requests. Instantiate builds a tree at
 * once, while LoadAsync only records the request with the current fixed step, and PollLoads later
 * passes the result of Load to the callback. Exceptions from builders and callbacks end here as
 * logged errors, so a failed build reaches the caller as null.
 */
#include "engine/core/Templates.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void Templates::Register(std::string path, TemplateBuilder builder) { builders_[std::move(path)] = std::move(builder); }

bool Templates::Has(const std::string& path) const { return builders_.count(path) > 0; }

std::vector<std::string> Templates::Paths() const {
  std::vector<std::string> out;
  for (auto& [path, builder] : builders_) out.push_back(path);
  return out;
}

GameObject* Templates::Instantiate(const std::string& path, Transform* parent) {
  auto it = builders_.find(path);
  if (it == builders_.end()) {
    Log::Warning("Template not found: " + path);
    return nullptr;
  }
  const TemplateBuilder build = it->second;  // the builder may register more templates
  try {
    return build(scene_, parent);
  } catch (const std::exception& e) {
    Log::Error("Template " + path + " failed to build: " + e.what());
  } catch (...) {
    Log::Error("Template " + path + " failed to build");
  }
  return nullptr;
}

// The path is looked up only when the request is answered, so a template registered in between is
// still found.
void Templates::LoadAsync(const std::string& path, std::function<void(TemplateRef)> done) {
  pending_.push_back({path, std::move(done), scene_.engine().time().fixedStepCount});
}

TemplateRef Templates::Load(const std::string& path) const {
  if (Has(path)) return {path};
  Log::Warning("Template not found: " + path);
  return {};
}

// A request made during fixed step N (or after it) is answered on step N + 1 at the earliest,
// so the callback never runs inside the call that asked for it.
void Templates::PollLoads() {
  const int64_t step = scene_.engine().time().fixedStepCount;
  // Due requests leave pending_ before any callback runs, so a callback may call LoadAsync itself;
  // that request carries the current step and waits for a later one.
  std::vector<Pending> ready;
  for (size_t i = 0; i < pending_.size();) {
    if (pending_[i].requestedAt < step) {
      ready.push_back(std::move(pending_[i]));
      // The next request slides into slot i, so i stays where it is.
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  for (Pending& p : ready) {
    const TemplateRef ref = Load(p.path);
    if (!p.done) continue;
    try {
      p.done(ref);
    } catch (const std::exception& e) {
      Log::Error("Load callback of " + p.path + " failed: " + e.what());
    } catch (...) {
      Log::Error("Load callback of " + p.path + " failed");
    }
  }
}

}  // namespace engine
