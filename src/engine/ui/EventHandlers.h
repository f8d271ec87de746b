#pragma once
// Pointer events of the UI. A component receives an event by also deriving from its handler
// interface. Events go to the topmost element under the pointer (canvas sorting order, then
// hierarchy order; only graphics with raycastTarget on take hits) and from there up the
// hierarchy to the first object with a handler for that event.
//   press     IPointerDownHandler      release  IPointerUpHandler (the object that took the press)
//   click     IPointerClickHandler     (press and release on the same handler, no drag between)
//   enter     IPointerEnterHandler     exit     IPointerExitHandler
//   drag      IInitializePotentialDragHandler (on press), IBeginDragHandler, IDragHandler,
//             IEndDragHandler (all to the object that handles IDragHandler)
//   drop      IDropHandler (the element under the pointer when a drag ends; the dragged element
//             lets it through by turning off its raycastTarget or CanvasGroup.blocksRaycasts)
//   wheel     IScrollHandler
// Positions are window pixels, origin top left, y down.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;         // now
  Vec2 delta;            // since the last event of this pointer
  Vec2 pressPosition;
  Vec2 canvasDelta;      // delta in canvas units of the receiving canvas, y up
  Ref<GameObject> pointerPress;           // the object that took the press (click target)
  Ref<GameObject> pointerDrag;            // the object being dragged
  Ref<GameObject> pointerCurrentRaycast;  // the element under the pointer now (may be null)
  float scrollDelta = 0;
  bool dragging = false;
};

class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
class IInitializePotentialDragHandler { public: virtual ~IInitializePotentialDragHandler() = default; virtual void OnInitializePotentialDrag(PointerEventData& e) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
class IDropHandler { public: virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData& e) = 0; };
class IScrollHandler { public: virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };

}  // namespace engine::ui
