#pragma once
// Pointer callbacks for objects with colliders, delivered by WorldPointer. A component on the
// collider's object opts in by also deriving from this. Only components that are enabled on
// active objects are called.
namespace engine {

class MouseListener {
 public:
  virtual ~MouseListener() = default;
  virtual void OnMouseDown() {}       // pressed while over this object
  virtual void OnMouseDrag() {}       // each later frame while held, even off the object
  virtual void OnMouseUp() {}         // released, wherever the pointer is
  virtual void OnMouseUpAsButton() {} // released over the same object that was pressed
  virtual void OnMouseEnter() {}      // the pointer came over this object
  virtual void OnMouseOver() {}       // each frame the pointer is over it
  virtual void OnMouseExit() {}       // the pointer left it (or the UI covered it)
};

}  // namespace engine
