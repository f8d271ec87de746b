#pragma once
// The statistics tab's layout: the milestone box with its banners, one cell per room, and the
// two-panel introduction (which sits over the whole menu, under `overlayParent`).
namespace engine {
class GameObject;
}

class UIStatistic;

class StatisticTemplate {
 public:
  static UIStatistic* Build(engine::GameObject& tab, engine::GameObject& overlayParent, float tabBarHeight);
};
