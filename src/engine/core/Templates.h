#pragma once
// Resource paths mapped to builders that create a fresh object tree. Loading by path is
// asynchronous like a disk load (ready on the next fixed step); instancing builds anew.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class Transform;

using TemplateBuilder = std::function<GameObject*(Scene& scene, Transform* parent)>;

// What a load hands back: a loaded template, or nothing when the path is unknown.
struct TemplateRef {
  std::string path;
  explicit operator bool() const { return !path.empty(); }
};

class Templates {
 public:
  explicit Templates(Scene& scene) : scene_(scene) {}
  void Register(std::string path, TemplateBuilder builder);
  bool Has(const std::string& path) const;
  std::vector<std::string> Paths() const;

  // Builds the template at once; null and one warning when the path is unknown.
  GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
  GameObject* Instantiate(const TemplateRef& ref, Transform* parent = nullptr) { return Instantiate(ref.path, parent); }

  // The callback fires exactly once, on a later fixed step: with the template, or with an
  // empty ref and one warning when the path is unknown.
  void LoadAsync(const std::string& path, std::function<void(TemplateRef)> done);
  // Synchronous form of the lookup (Resources.Load).
  TemplateRef Load(const std::string& path) const;

  // Called by the engine once per fixed step.
  void PollLoads();
  int pendingLoads() const { return static_cast<int>(pending_.size()); }

 private:
  Scene& scene_;
  std::map<std::string, TemplateBuilder> builders_;
  struct Pending {
    std::string path;
    std::function<void(TemplateRef)> done;
    int64_t requestedAt;  // fixed step count when asked
  };
  std::vector<Pending> pending_;
};

}  // namespace engine
