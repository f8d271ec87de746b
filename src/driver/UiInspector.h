#pragma once
// Reads the UI the way a tester looks at it: which elements are shown, what they say and which
// can be pressed. Objects marked hidden (engine internals) are left out with their subtrees.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace driver {

struct UiElementInfo {
  std::string path;
  std::string kind;  // "button", "toggle", "slider", "scrollbar", "text", "image", "canvas" or ""
  std::string text;  // the element's own label, as set (rich-text tags included)
  bool hasText = false;
  bool visible = false;
  bool interactable = false;
  int depth = 0;
};

class UiInspector {
 public:
  static bool IsUiElement(const engine::GameObject& object);
  // Active in the hierarchy, not faded out by a CanvasGroup and not scaled flat.
  static bool IsVisible(const engine::GameObject& object);
  // A widget (button, toggle, slider, scrollbar) that is enabled and interactable, its
  // CanvasGroups included. Plain images and labels are never interactable.
  static bool IsInteractable(const engine::GameObject& object);
  static std::string KindOf(const engine::GameObject& object);

  // The label an expect-text reads: the element's own Text, else the first shown Text below it
  // (a button's caption). Null when there is none.
  static const std::string* LabelOf(const engine::GameObject& object);
  // The text as a player reads it: tags and icons removed, line breaks as '\n'.
  static std::string PlainText(std::string_view richText);

  // Every UI element in tree order; only the visible ones when `visibleOnly`.
  static std::vector<UiElementInfo> Elements(engine::Engine& engine, bool visibleOnly);
  // One line per element: indented path, then kind, state and text, for writing scenarios.
  static std::string Listing(engine::Engine& engine);
};

}  // namespace driver
