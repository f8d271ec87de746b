#include "world/PreLoader.h"

#include <utility>

#include "audio/AudioResources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

std::string PreLoader::MissingWarning(const std::string& path) {
  return "This Path: " + path + " may not be found, therefore return null";
}

// An unknown path is not handed to the template registry, which would warn in its own words:
// the caller hears about it once, from here. It still answers on a later fixed step, as a
// disk load that found nothing would.
engine::Routine PreLoader::Fetch(std::string path, engine::TemplateRef* out) {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine || !engine->templates().Has(path)) {
    co_await engine::NextFixedStep{};
    co_return;
  }
  bool done = false;
  auto life = std::make_shared<bool>(true);  // the routine may be stopped before the answer
  std::weak_ptr<bool> alive = life;
  engine->templates().LoadAsync(path, [&done, out, alive](engine::TemplateRef ref) {
    if (alive.expired()) return;
    *out = std::move(ref);
    done = true;
  });
  while (!done) co_await engine::NextFixedStep{};
  co_await engine::NextFixedStep{};
}

engine::Routine PreLoader::Run(Request request, Callback act) {
  engine::TemplateRef ref;
  co_await Fetch(request.path, &ref);
  engine::GameObject* instance = nullptr;
  engine::Engine* engine = engine::Engine::Current();
  if (ref && engine) {
    engine::Transform* parent = request.parent.Get();
    // A parent destroyed while loading gets no child: the instance goes to the top level.
    instance = engine->templates().Instantiate(ref, parent);
  }
  if (!instance && !request.quiet) engine::Log::Warning(MissingWarning(request.path));
  if (act) act(instance);
  if (instance && request.active >= 0 && instance->IsAlive()) instance->SetActive(request.active == 1);
}

engine::Routine PreLoader::Load(std::string path, Callback act) {
  return Run({std::move(path), {}, -1, false}, std::move(act));
}

engine::Routine PreLoader::Load(std::string path, Callback act, engine::Transform* parent) {
  return Run({std::move(path), engine::Ref<engine::Transform>(parent), -1, false}, std::move(act));
}

engine::Routine PreLoader::Load(std::string path, Callback act, bool active) {
  return Run({std::move(path), {}, active ? 1 : 0, false}, std::move(act));
}

engine::Routine PreLoader::Load(std::string path, Callback act, engine::Transform* parent, bool active) {
  return Run({std::move(path), engine::Ref<engine::Transform>(parent), active ? 1 : 0, false}, std::move(act));
}

engine::Routine PreLoader::LoadQuiet(std::string path, Callback act, engine::Transform* parent) {
  return Run({std::move(path), engine::Ref<engine::Transform>(parent), -1, true}, std::move(act));
}

engine::Routine PreLoader::LoadRaw(std::string path, std::function<void(engine::TemplateRef)> act) {
  engine::TemplateRef ref;
  co_await Fetch(path, &ref);
  if (!ref) engine::Log::Warning(MissingWarning(path));
  if (act) act(ref);
}

engine::Routine PreLoader::LoadAudio(std::string path, std::function<void(std::shared_ptr<engine::AudioClip>)> act) {
  co_await AudioResources::Load(std::move(path), std::move(act));
}
