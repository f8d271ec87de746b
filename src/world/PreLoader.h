#pragma once
// Loads packaged templates and sounds by resource path without holding up a frame: each
// routine asks for the resource, polls once per fixed step until it is there, makes the
// instance and hands it to the callback. The callback is called exactly once, with nothing
// when the path is unknown, so a caller that waits for it never hangs.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"

class PreLoader {
 public:
  using Callback = std::function<void(engine::GameObject*)>;

  // An instance at the top level of the scene.
  static engine::Routine Load(std::string path, Callback act);
  // Under `parent`, keeping the template's own local placement.
  static engine::Routine Load(std::string path, Callback act, engine::Transform* parent);
  // The callback sees the instance active; it is switched to `active` afterwards.
  static engine::Routine Load(std::string path, Callback act, bool active);
  static engine::Routine Load(std::string path, Callback act, engine::Transform* parent, bool active);
  // The template itself, no instance.
  static engine::Routine LoadRaw(std::string path, std::function<void(engine::TemplateRef)> act);
  static engine::Routine LoadAudio(std::string path, std::function<void(std::shared_ptr<engine::AudioClip>)> act);
  // As Load under a parent, but silent when the template is missing (the studio building).
  static engine::Routine LoadQuiet(std::string path, Callback act, engine::Transform* parent);

  template <class T>
  static T* Get(engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
  }

  static std::string MissingWarning(const std::string& path);

 private:
  struct Request {
    std::string path;
    engine::Ref<engine::Transform> parent;
    int active = -1;  // -1 leaves it as built
    bool quiet = false;
  };
  static engine::Routine Run(Request request, Callback act);
  static engine::Routine Fetch(std::string path, engine::TemplateRef* out);
};
