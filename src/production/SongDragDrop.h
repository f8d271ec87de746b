#pragma once
// A musician card or a timeline slot of the production timeline. Cards are dragged through the
// UI's drag and drop: while dragged a card is see-through and lets the drop through to the slot
// under the pointer; the slot decides whether the card lands (a free slot) or goes home (a taken
// one), and a card on its own lane opens that musician's layer of the song.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "production/SongDesk.h"

class ProductionTimeline;

class SongDragDrop : public engine::Component,
                     public engine::ui::IBeginDragHandler,
                     public engine::ui::IDragHandler,
                     public engine::ui::IEndDragHandler,
                     public engine::ui::IDropHandler {
 public:
  using JOB = Job;
  // The size a card takes on a slot, showing its placed waveform.
  static constexpr engine::Vec2 kPlacedSize{430.1f, 74.71f};
  static constexpr float kDraggedAlpha = 0.6f;

  engine::Ref<engine::ui::RectTransform> rect;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;       // card only
  engine::Ref<engine::GameObject> icon;                   // card only: the portrait
  engine::Ref<engine::GameObject> locked;                 // card only: shown while not hired
  engine::Vec2 pos;                                       // card only: home position
  engine::Vec2 startSize;                                 // card only: home size
  engine::Ref<engine::ui::Button> gotoHire;               // card only: on the locked cover
  JOB job = JOB::VOCAL;
  bool drop = false;
  bool isCorrect = false;
  engine::Ref<engine::ui::Image> wave;                    // card only
  int32_t gridNumber = 0;                                 // slot only
  bool timeline = false;
  bool isInsert = false;                                  // slot only
  engine::Ref<engine::GameObject> dragText;               // the hint of this card's or slot's lane
  std::vector<engine::Vec2> rectPos;                      // slot only: landing positions
  int32_t tempPlace = -1;                                 // card only

  engine::Ref<ProductionTimeline> owner;

  // Card reset: home, opaque, every cell empty, its layer closed.
  void EnableUI();
  void MoveToHire();
  bool cardLocked() const { return locked && locked->activeSelf(); }

  void OnBeginDrag(engine::ui::PointerEventData& e) override;
  void OnDrag(engine::ui::PointerEventData& e) override;
  void OnEndDrag(engine::ui::PointerEventData& e) override;
  void OnDrop(engine::ui::PointerEventData& e) override;

 protected:
  void Start() override;

 private:
  void Land(SongDragDrop& card);
  void GoHome();
  void SetFaded(bool dragged);
  SongDragDrop* Slot(int32_t cell) const;
  bool started_ = false;
};
