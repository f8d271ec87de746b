#pragma once
// What each mini-game is started with: a fixed number (a target), a list drawn by one of the
// fifteen generators, or nothing. The same draw serves a set's first mini-game and every
// mini-game a hand-over starts, unless the owner's target list fixes the value.
#include <cstdint>
#include <variant>
#include <vector>

namespace engine {
class Random;
}

struct MiniGameParam {
  std::variant<std::monostate, float, std::vector<int32_t>, std::vector<float>> value;

  bool empty() const { return std::holds_alternative<std::monostate>(value); }
  // The number, or `fallback` when the parameter is not one.
  float Number(float fallback = 0) const;
  const std::vector<int32_t>& Ints() const;
  const std::vector<float>& Reals() const;
};

class InitialParameters {
 public:
  // The parameter of mini-game `id` (1..36); nothing for ids outside.
  static MiniGameParam For(int32_t id, engine::Random& random);
  // Whether `id` draws its parameter (rather than taking a number or nothing).
  static bool IsGenerated(int32_t id);

  // The generators (GetRandomizeMiniGame + id). Integer ranges exclude their upper bound.
  static std::vector<float> GetRandomizeMiniGame1(engine::Random& r);   // five fader marks in [-1, -0.1]
  static std::vector<int32_t> GetRandomizeMiniGame2(engine::Random& r);  // one of three melodies
  static std::vector<int32_t> GetRandomizeMiniGame3(engine::Random& r);  // 3 or 4 distinct keys of 1..7
  static std::vector<int32_t> GetRandomizeMiniGame5(engine::Random& r);  // eight digits 0..8
  static std::vector<int32_t> GetRandomizeMiniGame10(engine::Random& r);
  static std::vector<int32_t> GetRandomizeMiniGame11(engine::Random& r);  // one of five drum orders
  static std::vector<int32_t> GetRandomizeMiniGame14(engine::Random& r);
  static std::vector<int32_t> GetRandomizeMiniGame16(engine::Random& r);  // seven sides, 1 or 2
  static std::vector<int32_t> GetRandomizeMiniGame17(engine::Random& r);
  static std::vector<int32_t> GetRandomizeMiniGame19(engine::Random& r);
  static std::vector<int32_t> GetRandomizeMiniGame20(engine::Random& r);
  static std::vector<int32_t> GetRandomizeMiniGame22(engine::Random& r);  // two distinct discs of 1..6
  static std::vector<int32_t> GetRandomizeMiniGame23(engine::Random& r);  // two distinct angles 130..360
  static std::vector<int32_t> GetRandomizeMiniGame25(engine::Random& r);  // one of five pad orders
  static std::vector<int32_t> GetRandomizeMiniGame27(engine::Random& r);

  // The fixed orders the generators choose among (also the power meters' drum and pad patterns).
  static const std::vector<std::vector<int32_t>>& Melodies();
  static const std::vector<std::vector<int32_t>>& DrumOrders();
  static const std::vector<std::vector<int32_t>>& PadOrders();

  // k distinct values of `from`, drawn one at a time from what is left.
  static std::vector<int32_t> Distinct(engine::Random& r, std::vector<int32_t> from, int32_t k);
};
