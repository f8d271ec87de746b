// Trigger volumes: enter and exit once per crossing, stay in between, and nothing dangling when
// one side goes away.
#include <stdexcept>

#include "PhysicsFixture.h"

namespace engine {
namespace {

using Triggers = PhysicsTest;

struct MoverCase {
  const char* name;
  bool kinematicBody;  // with a kinematic Rigidbody, or a bare collider moved by its Transform
};

class TriggerCrossing : public PhysicsTest, public ::testing::WithParamInterface<MoverCase> {};

TEST_P(TriggerCrossing, EnterAndExitOncePerCrossingWithStaysBetween) {
  BoxCollider* slot = Box("slot", {0, 0, 0});
  slot->SetIsTrigger(true);
  slot->gameObject().SetTag("TriggerKey");
  BoxCollider* piece = Box("piece", {-3, 0, 0}, {0.6f, 0.6f, 0.6f});
  if (GetParam().kinematicBody) piece->gameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
  Listen(slot);
  Listen(piece);

  // Two crossings, 0.25 per step: x -3 .. 3 and back; overlap while |x| < 0.8.
  for (int pass = 0; pass < 2; ++pass) {
    float from = pass == 0 ? -3.0f : 3.0f, to = -from;
    for (int i = 0; i <= 24; ++i) {
      piece->transform().SetPosition({Lerp(from, to, i / 24.0f), 0, 0});
      Steps(1);
    }
  }
  EXPECT_EQ(Count("slot:trigger-enter:piece"), 2);
  EXPECT_EQ(Count("piece:trigger-enter:slot"), 2);
  EXPECT_EQ(Count("slot:trigger-exit:piece"), 2);
  EXPECT_EQ(Count("piece:trigger-exit:slot"), 2);
  // Inside at x = -0.75 .. 0.75, seven steps: one enter and six stays per crossing.
  EXPECT_EQ(Count("slot:trigger-stay:piece"), 12);

  std::vector<std::string> slotSide;
  for (auto& line : journal)
    if (line.rfind("slot:", 0) == 0 && line.find("stay") == std::string::npos) slotSide.push_back(line);
  EXPECT_EQ(slotSide, (std::vector<std::string>{"slot:trigger-enter:piece", "slot:trigger-exit:piece",
                                                "slot:trigger-enter:piece", "slot:trigger-exit:piece"}));
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerCrossing,
                         ::testing::Values(MoverCase{"KinematicBody", true}, MoverCase{"BareCollider", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, HoppingBetweenTouchingVolumesExitsTheOldBeforeEnteringTheNew) {
  Box("a", {0, 0, 0})->SetIsTrigger(true);
  Box("b", {2, 0, 0})->SetIsTrigger(true);
  BoxCollider* piece = Box("piece", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
  Listen(piece);
  Steps(1);
  piece->transform().SetPosition({2, 0, 0});
  Taken();
  Steps(1);
  EXPECT_EQ(Taken(), (std::vector<std::string>{"piece:trigger-exit:a", "piece:trigger-enter:b"}));
}

TEST_F(Triggers, DestroyedColliderGivesOneExitAndNothingAfter) {
  BoxCollider* slot = Box("slot", {0, 0, 0});
  slot->SetIsTrigger(true);
  Listen(slot);
  BoxCollider* piece = Box("piece", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  Listen(piece);
  Steps(2);
  ASSERT_EQ(Count("slot:trigger-enter:piece"), 1);
  Taken();

  piece->gameObject().Destroy();
  // Told at once, while the piece can still be read; the dying piece itself hears nothing.
  EXPECT_EQ(Taken(), (std::vector<std::string>{"slot:trigger-exit:piece"}));
  Steps(3);  // the piece is freed at the end of the first of these frames
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(world.colliderCount(), 1);
}

TEST_F(Triggers, DestroyingTheListeningSideStopsItsCallbacks) {
  BoxCollider* slot = Box("slot", {0, 0, 0});
  slot->SetIsTrigger(true);
  Listen(slot);
  BoxCollider* piece = Box("piece", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  Journal* pieceJournal = Listen(piece);
  Steps(1);
  Taken();
  pieceJournal->Destroy();  // only the listener goes; the piece stays inside
  Steps(2);
  EXPECT_EQ(Taken(), (std::vector<std::string>{"slot:trigger-stay:piece", "slot:trigger-stay:piece"}));
}

TEST_F(Triggers, DisablingGivesExitAndEnablingEntersAgain) {
  BoxCollider* slot = Box("slot", {0, 0, 0});
  slot->SetIsTrigger(true);
  Listen(slot);
  BoxCollider* piece = Box("piece", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  Listen(piece);
  Steps(1);
  Taken();

  piece->SetEnabled(false);  // the collider only: the piece's object still listens
  std::vector<std::string> exits = Taken();
  std::sort(exits.begin(), exits.end());
  EXPECT_EQ(exits, (std::vector<std::string>{"piece:trigger-exit:slot", "slot:trigger-exit:piece"}));
  Steps(2);
  EXPECT_TRUE(Taken().empty());
  piece->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(Count("slot:trigger-enter:piece"), 1);

  piece->gameObject().SetActive(false);  // a deactivated object hears nothing itself
  EXPECT_EQ(Count("slot:trigger-exit:piece"), 1);
  EXPECT_EQ(Count("piece:trigger-exit:slot"), 0);
}

// A listener that destroys what it meets, and the next thing too, mid-delivery.
class Shredder : public Component, public PhysicsListener {
 public:
  void OnTriggerEnter(Collider& other) override {
    other.gameObject().Destroy();
    if (next) next->Destroy();
  }
  GameObject* next = nullptr;
};

TEST_F(Triggers, DestroyingDuringDeliveryLeavesNoDanglingCallbacks) {
  BoxCollider* bin = Box("bin", {0, 0, 0}, {4, 4, 4});
  bin->SetIsTrigger(true);
  auto* shredder = bin->gameObject().AddComponent<Shredder>();
  Listen(bin);
  BoxCollider* first = Box("first", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  BoxCollider* second = Box("second", {1, 0, 0}, {0.5f, 0.5f, 0.5f});
  Listen(first);
  Listen(second);
  shredder->next = &second->gameObject();
  Steps(3);
  // The bin met both in one step; whichever came first was shredded along with the other.
  // The bin hears an exit for exactly what it heard enter; a piece may have heard its own enter
  // before the shredding (delivery order within a step is not fixed) but never an exit.
  int entered = Count("bin:trigger-enter:first") + Count("bin:trigger-enter:second");
  EXPECT_GE(entered, 1);
  EXPECT_EQ(Count("bin:trigger-exit:first"), Count("bin:trigger-enter:first"));
  EXPECT_EQ(Count("bin:trigger-exit:second"), Count("bin:trigger-enter:second"));
  int binLines = static_cast<int>(std::count_if(journal.begin(), journal.end(), [](auto& l) { return l.rfind("bin:", 0) == 0; }));
  EXPECT_EQ(binLines, 2 * entered);
  EXPECT_EQ(Count("first:trigger-exit:bin") + Count("second:trigger-exit:bin"), 0);
  EXPECT_EQ(world.colliderCount(), 1);
}

class Faulty : public Component, public PhysicsListener {
 public:
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("broken piece"); }
};

TEST_F(Triggers, AThrowingListenerIsLoggedAndTheOthersStillHear) {
  BoxCollider* slot = Box("slot", {0, 0, 0});
  slot->SetIsTrigger(true);
  slot->gameObject().AddComponent<Faulty>();
  Listen(slot);
  Box("piece", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  Steps(1);
  EXPECT_EQ(Count("slot:trigger-enter:piece"), 1);
  EXPECT_EQ(host.log().Count(LogLevel::Error, "broken piece"), 1);
}

}  // namespace
}  // namespace engine
