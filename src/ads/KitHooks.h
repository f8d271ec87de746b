#pragma once
// Plugs the game manager's outside-service hooks into the kit: its direct analytics events go
// to the product-analytics client's single-parameter call, and the interstitial load asked
// for at each mini-game start goes to the ad manager.
class GameManager;

void PlugKitHooks(GameManager& manager);
