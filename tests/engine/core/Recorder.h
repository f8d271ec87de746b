#pragma once
// A component that writes every hook it receives into a shared journal, "name.Hook".
#include <string>
#include <vector>

#include "engine/core/Component.h"

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
 public:
  Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const std::string& what) { journal_.push_back(name_ + "." + what); }

 private:
  Journal& journal_;
  std::string name_;
};

// Entries of `journal` that start with `prefix`, in order.
inline Journal Only(const Journal& journal, const std::string& prefix) {
  Journal out;
  for (auto& e : journal)
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  return out;
}
