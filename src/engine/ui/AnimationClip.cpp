/*
 * Stores keyframed tracks and timed events for an animation and evaluates a track at a given time.
 * The Key overloads pack their value into floats and pass it to Add, which keeps keys in time
 * order; Sample relies on that order for its binary search.
 */
#include "engine/ui/AnimationClip.h"

#include <algorithm>

namespace engine::ui {

AnimTrack& AnimTrack::Add(float time, const float* v, int count, Ease ease) {
  Keyframe key;
  key.time = time;
  key.ease = ease;
  std::copy(v, v + count, key.value);
  components_ = std::max(components_, count);
  // A key with an equal time goes after the existing ones, so two keys at one time make a jump to
  // the later-added value.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, key);
  return *this;
}

AnimTrack& AnimTrack::Key(float time, float value, Ease ease) {
  float v[3] = {value, value, value};
  // A single number scales all three axes alike.
  return Add(time, v, property_ == AnimProperty::Scale ? 3 : 1, ease);
}
AnimTrack& AnimTrack::Key(float time, Vec2 value, Ease ease) {
  float v[2] = {value.x, value.y};
  return Add(time, v, 2, ease);
}
AnimTrack& AnimTrack::Key(float time, Vec3 value, Ease ease) {
  float v[3] = {value.x, value.y, value.z};
  return Add(time, v, 3, ease);
}
AnimTrack& AnimTrack::Key(float time, Color value, Ease ease) {
  float v[4] = {value.r, value.g, value.b, value.a};
  return Add(time, v, 4, ease);
}

void AnimTrack::Sample(float time, float out[4]) const {
  // Without keys `out` is left untouched, so the caller's values survive.
  if (keys_.empty()) return;
  if (time <= keys_.front().time) { std::copy(keys_.front().value, keys_.front().value + 4, out); return; }
  if (time >= keys_.back().time) { std::copy(keys_.back().value, keys_.back().value + 4, out); return; }
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  float span = b.time - a.time;
  // The easing comes from the key being approached, not the one being left.
  float k = span > 0 ? Evaluate(b.ease, (time - a.time) / span) : 1;
  for (int i = 0; i < 4; ++i) out[i] = Lerp(a.value[i], b.value[i], k);
}

AnimTrack& AnimationClip::Track(std::string path, AnimProperty property) {
  tracks_.emplace_back(std::move(path), property);
  return tracks_.back();
}

AnimationClip& AnimationClip::Event(float time, std::function<void()> action) {
  events_.push_back({time, std::move(action)});
  // A stable sort keeps events with equal times in the order they were added.
  std::stable_sort(events_.begin(), events_.end(), [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  return *this;
}

AnimationClip& AnimationClip::OnEnd(std::function<void()> action) {
  end_.push_back(std::move(action));
  return *this;
}

float AnimationClip::length() const {
  // A set length wins, even zero; a negative one means the latest key or event decides.
  if (length_ >= 0) return length_;
  float length = 0;
  for (const AnimTrack& t : tracks_) length = std::max(length, t.endTime());
  for (const AnimEvent& e : events_) length = std::max(length, e.time);
  return length;
}

}  // namespace engine::ui
