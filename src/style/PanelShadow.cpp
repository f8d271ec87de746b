/*
 * Copies a panel's rectangle, scale and fade onto a separate shadow image on each late update, and
 * switches that image on and off with this component.
 */
#include "style/PanelShadow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void PanelShadow::OnEnable() {
  if (engine::ui::Image* s = shadow.Get()) s->gameObject().SetActive(true);
}

void PanelShadow::OnDisable() {
  if (engine::ui::Image* s = shadow.Get()) s->gameObject().SetActive(false);
}

void PanelShadow::LateUpdate() {
  engine::ui::Image* s = shadow.Get();
  auto* face = gameObject().GetComponent<engine::ui::RectTransform>();
  if (!s || !face) return;
  engine::ui::RectTransform& rect = s->rectTransform();
  rect.anchorMin = face->anchorMin;
  rect.anchorMax = face->anchorMax;
  rect.pivot = face->pivot;
  rect.sizeDelta = face->sizeDelta;
  rect.anchoredPosition = face->anchoredPosition + offset;
  s->transform().SetLocalScale(transform().localScale());
  auto* group = gameObject().GetComponent<engine::ui::CanvasGroup>();
  // A shadow alpha of 0.18 on a panel faded to 0.5 gives 0.09; a panel without a group counts as
  // opaque.
  s->color.a = alpha * (group ? group->alpha : 1.0f);
}
