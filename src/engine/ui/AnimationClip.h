#pragma once
// A short animation built in code: tracks over the position, rotation, scale, alpha or colour of the
// animated object or a child (by relative path), each a list of keyframes eased from the
// previous key, plus events at given times and at the end.
//   AnimationClip open("Open");
//   open.Scale("Panel").Key(0, 0.6f).Key(0.3f, 1.0f, Ease::OutBack);
//   open.Alpha("").Key(0, 0.0f).Key(0.2f, 1.0f);
//   open.OnEnd([this] { AnimationDone(); });
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace engine::ui {

enum class AnimProperty {
  Position,  // RectTransform anchoredPosition when present, else the local position
  Scale,     // local scale
  Rotation,  // local Euler angles in degrees, so a key past 360 turns further round
  Alpha,     // CanvasGroup alpha when present, else the Graphic's colour alpha
  Color      // the Graphic's colour
};

struct Keyframe {
  float time = 0;
  float value[4] = {0, 0, 0, 0};
  Ease ease = Ease::Linear;  // from the previous key to this one
};

class AnimTrack {
 public:
  AnimTrack(std::string path, AnimProperty property) : path_(std::move(path)), property_(property) {}
  AnimTrack& Key(float time, float value, Ease ease = Ease::Linear);  // Alpha; Scale (uniform)
  AnimTrack& Key(float time, Vec2 value, Ease ease = Ease::Linear);   // Position
  AnimTrack& Key(float time, Vec3 value, Ease ease = Ease::Linear);   // Position, Rotation, Scale
  AnimTrack& Key(float time, Color value, Ease ease = Ease::Linear);  // Color

  const std::string& path() const { return path_; }
  AnimProperty property() const { return property_; }
  const std::vector<Keyframe>& keys() const { return keys_; }
  int components() const { return components_; }
  // The value at `time`, held before the first and after the last key.
  void Sample(float time, float out[4]) const;
  float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  AnimTrack& Add(float time, const float* v, int count, Ease ease);
  std::string path_;
  AnimProperty property_;
  std::vector<Keyframe> keys_;
  int components_ = 1;
};

struct AnimEvent {
  float time = 0;
  std::function<void()> action;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name, bool loop = false) : name_(std::move(name)), loop_(loop) {}

  AnimTrack& Position(std::string path) { return Track(std::move(path), AnimProperty::Position); }
  AnimTrack& Rotation(std::string path) { return Track(std::move(path), AnimProperty::Rotation); }
  AnimTrack& Scale(std::string path) { return Track(std::move(path), AnimProperty::Scale); }
  AnimTrack& Alpha(std::string path) { return Track(std::move(path), AnimProperty::Alpha); }
  AnimTrack& Colour(std::string path) { return Track(std::move(path), AnimProperty::Color); }
  AnimationClip& Event(float time, std::function<void()> action);
  AnimationClip& OnEnd(std::function<void()> action);
  // Clip length; by default the last key or event.
  AnimationClip& SetLength(float seconds) { length_ = seconds; return *this; }

  const std::string& name() const { return name_; }
  bool loop() const { return loop_; }
  float length() const;
  const std::deque<AnimTrack>& tracks() const { return tracks_; }
  const std::vector<AnimEvent>& events() const { return events_; }
  const std::vector<std::function<void()>>& endActions() const { return end_; }

 private:
  AnimTrack& Track(std::string path, AnimProperty property);
  std::string name_;
  bool loop_;
  float length_ = -1;
  std::deque<AnimTrack> tracks_;
  std::vector<AnimEvent> events_;
  std::vector<std::function<void()>> end_;
};

}  // namespace engine::ui
