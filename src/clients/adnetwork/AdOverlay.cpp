/*
 * Draws the running full-screen ad on a canvas of its own and passes taps back to the network as
 * ClickAd or CloseAd. The network opens it, refreshes the countdown each frame and destroys it
 * when the ad ends.
 */
#include "clients/adnetwork/AdOverlay.h"

#include <cmath>
#include <string>

#include "clients/adnetwork/AdNetwork.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiFactory.h"

namespace clients {

std::unique_ptr<AdOverlay> AdOverlay::Open(engine::Engine& engine, AdNetwork& network) {
  using namespace engine::ui;
  std::unique_ptr<AdOverlay> overlay(new AdOverlay());
  Canvas* canvas = CreateCanvas(engine.scene(), "AdNetworkOverlay", kSortingOrder);
  engine::GameObject& root = canvas->gameObject();
  // The ad has to survive a scene change, because its countdown runs in the network and not in the
  // scene.
  root.DontDestroyOnLoad();
  overlay->root_.Reset(&root);

  Button* body = CreateButton(root, "Ad", "", {0, 0}, {720, 1280}, engine::Color::Hex(0x263238));
  body->gameObject().GetComponent<RectTransform>()->Stretch();
  // The handlers hold the network by reference, so it must outlive the canvas; it does so by
  // owning this overlay, whose destructor destroys the root.
  body->onClick.AddListener([&network] { network.ClickAd(); });
  const bool rewarded = network.showingKind() == AdNetwork::AdKind::Rewarded;
  CreateText(root, "Title", rewarded ? "Rewarded ad" : "Advertisement", 56, {0, 120}, {640, 100});
  overlay->countdown_.Reset(CreateText(root, "Countdown", "", 40, {0, -20}, {640, 80}, engine::Color::Hex(0xFFD54F)));
  Button* close = CreateButton(root, "Close", "X", {300, 580}, {90, 90}, engine::Color::Hex(0x455A64));
  close->onClick.AddListener([&network] { network.CloseAd(); });
  overlay->Refresh(network.adSecondsLeft());
  return overlay;
}

AdOverlay::~AdOverlay() {
  if (auto* root = root_.Get()) root->Destroy();
}

void AdOverlay::Refresh(float secondsLeft) {
  auto* label = countdown_.Get();
  if (!label) return;
  // Rounding up shows 4.2 seconds as 5 and keeps the label at 1 until the countdown has really
  // reached zero.
  const int whole = static_cast<int>(std::ceil(secondsLeft));
  label->SetText(whole > 0 ? "Reward in " + std::to_string(whole) + " s" : "Reward earned: close the ad");
}

}  // namespace clients
