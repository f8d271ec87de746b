/*
 * Describes the scene's UI as plain data by walking the object tree from its roots. Elements
 * drives the walk and fills one record per object that has a RectTransform, using the visibility,
 * kind and interactability checks that are also offered singly. Listing turns those records into
 * indented text. Visibility depends on ancestors as well as the object, so those checks climb the
 * parent chain for each element.
 */
#include "driver/UiInspector.h"

#include <functional>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace driver {

namespace {

using engine::GameObject;
namespace ui = engine::ui;

GameObject* ParentOf(const GameObject& o) {
  engine::Transform* parent = o.transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

// Multiplies the alphas of the active groups from the object upwards: 0.5 inside 0.5 gives 0.25. A
// group that ignores its parents ends the climb, so its content can show inside a faded parent. A
// disabled group is passed over together with that flag.
float GroupAlpha(const GameObject& object) {
  float alpha = 1;
  for (const GameObject* o = &object; o; o = ParentOf(*o)) {
    auto* group = o->GetComponent<ui::CanvasGroup>();
    if (!group || !group->IsActiveAndEnabled()) continue;
    alpha *= group->alpha;
    if (group->ignoreParentGroups) break;
  }
  return alpha;
}

// Scaled flat on an axis by itself or an ancestor, as a pop-up is before it opens.
bool Collapsed(const GameObject& object) {
  for (const GameObject* o = &object; o; o = ParentOf(*o)) {
    const engine::Vec3 scale = o->transform().localScale();
    // Only an exact zero counts, so an element scaled to 0.01 is still shown. The z scale plays no
    // part.
    if (scale.x == 0 || scale.y == 0) return true;
  }
  return false;
}

// The pointer leads into the component itself, so it must not be kept beyond the label's life.
const std::string* OwnText(const GameObject& o) {
  auto* label = o.GetComponent<ui::Text>();
  return label ? &label->text : nullptr;
}

// Visits a parent before its children, which gives tree order. Returning early drops the whole
// subtree, not just this object.
void Walk(GameObject& o, int depth, const std::function<void(GameObject&, int)>& visit) {
  if (o.hidden || o.destroyPending()) return;
  visit(o, depth);
  for (engine::Transform* child : o.transform().children()) Walk(child->gameObject(), depth + 1, visit);
}

std::string EscapedInQuotes(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // A real line break would split an element over two lines of the listing, so it is written as
    // backslash and n.
    if (c == '\n') out += "\\n";
    else if (c == '"' || c == '\\') out += {'\\', c};
    else out += c;
  }
  return out + "\"";
}

}  // namespace

bool UiInspector::IsUiElement(const GameObject& object) { return object.GetComponent<ui::RectTransform>() != nullptr; }

bool UiInspector::IsVisible(const GameObject& object) {
  return object.activeInHierarchy() && !object.destroyPending() && GroupAlpha(object) > 0 && !Collapsed(object);
}

bool UiInspector::IsInteractable(const GameObject& object) {
  auto* widget = object.GetComponent<ui::Selectable>();
  return widget && widget->IsActiveAndEnabled() && widget->IsInteractable();
}

std::string UiInspector::KindOf(const GameObject& o) {
  // The order decides for objects with several components: a button that also carries an Image is
  // a button, so widgets are tested before text and image.
  if (o.GetComponent<ui::Button>()) return "button";
  if (o.GetComponent<ui::Toggle>()) return "toggle";
  if (o.GetComponent<ui::Slider>()) return "slider";
  if (o.GetComponent<ui::Scrollbar>()) return "scrollbar";
  if (o.GetComponent<ui::Text>()) return "text";
  if (o.GetComponent<ui::Image>()) return "image";
  if (o.GetComponent<ui::Canvas>()) return "canvas";
  return {};
}

const std::string* UiInspector::LabelOf(const GameObject& object) {
  // The object's own label wins even when it is empty; children are searched only if it has no
  // Text component.
  if (const std::string* own = OwnText(object)) return own;
  auto* child = object.GetComponentInChildren<ui::Text>();
  return child ? &child->text : nullptr;
}

// Keeps text runs and breaks and drops other kinds of run. The pieces are joined as code points
// and encoded to UTF-8 once at the end.
std::string UiInspector::PlainText(std::string_view richText) {
  std::u32string plain;
  for (const engine::RichRun& run : engine::ParseRichText(richText)) {
    if (run.kind == engine::RichRun::Kind::Text) plain += run.text;
    if (run.kind == engine::RichRun::Kind::Break) plain += U'\n';
  }
  return engine::EncodeUtf8(plain);
}

std::vector<UiElementInfo> UiInspector::Elements(engine::Engine& engine, bool visibleOnly) {
  std::vector<UiElementInfo> out;
  for (GameObject* root : engine.scene().Roots()) {
    Walk(*root, 0, [&](GameObject& o, int depth) {
      if (!IsUiElement(o)) return;
      UiElementInfo info;
      info.visible = IsVisible(o);
      // This leaves only the visitor, so the children are still walked and judged on their own. A
      // child whose group ignores its parents can be visible under a faded element.
      if (visibleOnly && !info.visible) return;
      info.path = o.Path();
      info.kind = KindOf(o);
      if (const std::string* text = OwnText(o)) {
        info.text = *text;
        info.hasText = true;
      }
      info.interactable = IsInteractable(o);
      // Depth counts the levels of the whole tree, including parents that are not UI elements and
      // so have no entry.
      info.depth = depth;
      out.push_back(std::move(info));
    });
  }
  return out;
}

std::string UiInspector::Listing(engine::Engine& engine) {
  std::ostringstream out;
  for (const UiElementInfo& e : Elements(engine, false)) {
    // Two spaces per level, so depth 3 is indented by six.
    out << std::string(static_cast<size_t>(e.depth) * 2, ' ') << e.path;
    if (!e.kind.empty()) out << "  " << e.kind;
    if (!e.visible) out << "  [hidden]";
    // The note is kept for visible widgets: text and images are never interactable, and a hidden
    // widget is already marked.
    if (e.kind == "button" || e.kind == "toggle" || e.kind == "slider" || e.kind == "scrollbar")
      if (e.visible && !e.interactable) out << "  [not interactable]";
    if (e.hasText) out << "  " << EscapedInQuotes(e.text);
    out << '\n';
  }
  return out.str();
}

}  // namespace driver
