/*
 * Plays clips by sampling their tracks into the object and its children and running their events
 * as time passes. Play picks a clip, resets the clock and applies the pose at 0; Update then hands
 * the scaled frame time to Advance, which applies the new pose before firing the events it passed.
 * Callbacks may call Play or Stop on this same animator, so Advance compares playSerial_ with the
 * value it started with to notice that its clip is no longer the current play.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {
// currentState returns a reference, so the no-state case needs a string that outlives the call.
const std::string kNone;

void SetProperty(GameObject& target, const AnimTrack& track, const float* v) {
  switch (track.property()) {
    case AnimProperty::Position:
      // With a RectTransform the z component is dropped; without one, a track of fewer than three
      // components keeps the target's present local z.
      if (auto* rt = target.GetComponent<RectTransform>()) rt->anchoredPosition = {v[0], v[1]};
      else target.transform().SetLocalPosition({v[0], v[1], track.components() >= 3 ? v[2] : target.transform().localPosition().z});
      break;
    case AnimProperty::Scale:
      target.transform().SetLocalScale({v[0], v[1], v[2]});
      break;
    case AnimProperty::Rotation:
      target.transform().SetLocalEulerAngles({v[0], v[1], v[2]});
      break;
    case AnimProperty::Alpha:
      if (auto* group = target.GetComponent<CanvasGroup>()) group->alpha = v[0];
      else if (auto* g = target.GetComponent<Graphic>()) g->color.a = v[0];
      break;
    case AnimProperty::Color:
      if (auto* g = target.GetComponent<Graphic>()) g->color = {v[0], v[1], v[2], v[3]};
      break;
  }
}
}  // namespace

void Animator::AddState(AnimationClip clip) {
  if (defaultState_.empty()) defaultState_ = clip.name();
  // Replacing a clip of the same name in place keeps its index, so current_ still points at the
  // right entry.
  for (AnimationClip& existing : clips_)
    if (existing.name() == clip.name()) { existing = std::move(clip); return; }
  clips_.push_back(std::move(clip));
}

bool Animator::HasState(const std::string& name) const { return Clip(name) != nullptr; }

const AnimationClip* Animator::Clip(const std::string& name) const {
  for (const AnimationClip& c : clips_)
    if (c.name() == name) return &c;
  return nullptr;
}

const std::string& Animator::currentState() const {
  return current_ >= 0 ? clips_[current_].name() : kNone;
}

float Animator::normalizedTime() const {
  if (current_ < 0) return 0;
  float length = clips_[current_].length();
  // A clip without length counts as finished, which also avoids dividing by zero.
  return length > 0 ? time_ / length : 1;
}

void Animator::Play(const std::string& state) {
  for (size_t i = 0; i < clips_.size(); ++i) {
    if (clips_[i].name() != state) continue;
    current_ = static_cast<int>(i);
    time_ = 0;
    playing_ = true;
    firedStart_ = false;
    ++playSerial_;
    // Showing the first pose now avoids a frame in the old one; events at time 0 wait for the next
    // Advance.
    Apply(clips_[i], 0);
    return;
  }
  Log::Warning("Animator on '" + gameObject().Path() + "': no state '" + state + "'");
}

void Animator::Stop() { playing_ = false; }

void Animator::OnEnable() {
  if (!defaultState_.empty() && Clip(defaultState_)) Play(defaultState_);
}

void Animator::OnDisable() { playing_ = false; }

void Animator::Apply(const AnimationClip& clip, float time) {
  for (const AnimTrack& track : clip.tracks()) {
    GameObject* target = track.path().empty() ? &gameObject() : gameObject().Find(track.path());
    // Targets are looked up by path on each call, so a missing child only skips its track.
    if (!target) continue;
    float v[4] = {0, 0, 0, 0};
    track.Sample(time, v);
    SetProperty(*target, track, v);
  }
}

void Animator::Update() {
  if (!playing_ || current_ < 0) return;
  const Time& t = engine().time();
  Advance((useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * speed);
}

void Animator::Advance(float dt) {
  const AnimationClip& clip = clips_[current_];
  uint64_t serial = playSerial_;
  float length = clip.length();
  float previous = time_;
  float now = time_ + dt;
  // Events in (previous, now], and those at 0 on the first step of a play.
  auto fire = [&](float from, float to, bool includeFrom) {
    for (const AnimEvent& e : clip.events()) {
      bool after = includeFrom ? e.time >= from : e.time > from;
      if (after && e.time <= to && e.action) {
        e.action();
        if (serial != playSerial_ || !playing_) return false;
      }
    }
    return true;
  };
  bool includeStart = !firedStart_;
  firedStart_ = true;
  if (clip.loop() && length > 0) {
    // One long step may cross several cycles. With length 1, time 0.9 and dt 0.3, this applies the
    // pose at 1, fires events in (0.9, 1], then leaves 0.2 and fires those in [0, 0.2].
    while (now >= length) {
      Apply(clip, length);
      if (!fire(previous, length, includeStart)) return;
      previous = 0;
      includeStart = true;
      now -= length;
    }
    time_ = now;
    Apply(clip, time_);
    fire(previous, now, includeStart);
    return;
  }
  time_ = std::fmin(now, length);
  Apply(clip, time_);
  if (!fire(previous, time_, includeStart)) return;
  if (now >= length) {
    // Cleared before the end actions so that one of them can call Play; the changed serial then
    // skips the remaining actions.
    playing_ = false;
    for (const auto& action : clip.endActions()) {
      if (action) action();
      if (serial != playSerial_) return;
    }
  }
}

}  // namespace engine::ui
