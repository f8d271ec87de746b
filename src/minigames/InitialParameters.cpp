/*
 * Maps a mini-game id to its starting parameter through a table with one function per id. For()
 * runs the function in slot id - 1 and hands back its result as a variant: a number, a list or
 * nothing. IsGenerated() reads the same table but only compares the function pointer with those
 * that draw nothing. The generators pick a row of a fixed order table or draw values, mainly
 * through Repeat and Distinct. The readers on MiniGameParam answer a type mismatch with a fallback
 * or an empty list instead of failing.
 */
#include "minigames/InitialParameters.h"

#include <array>
#include <numeric>

#include "engine/core/Random.h"

// Lists are not converted: a parameter holding one gives the fallback, just as an empty one does.
float MiniGameParam::Number(float fallback) const {
  const float* f = std::get_if<float>(&value);
  return f ? *f : fallback;
}

// The reference points into this parameter, or to a shared empty list when it holds anything else,
// so the parameter must outlive the use of the result. A list of floats counts as a mismatch and
// reads as empty here.
const std::vector<int32_t>& MiniGameParam::Ints() const {
  static const std::vector<int32_t> none;
  const auto* v = std::get_if<std::vector<int32_t>>(&value);
  return v ? *v : none;
}

const std::vector<float>& MiniGameParam::Reals() const {
  static const std::vector<float> none;
  const auto* v = std::get_if<std::vector<float>>(&value);
  return v ? *v : none;
}

namespace {

// n must not be negative, since the cast to size_t would ask for a huge vector.
std::vector<int32_t> OneToN(int32_t n) {
  std::vector<int32_t> v(static_cast<size_t>(n));
  std::iota(v.begin(), v.end(), 1);
  return v;
}

// Draws are independent, so values may repeat, and max itself is never drawn: Repeat(r, 7, 1, 3)
// gives seven values that are each 1 or 2.
std::vector<int32_t> Repeat(engine::Random& r, int32_t count, int32_t min, int32_t max) {
  std::vector<int32_t> v;
  for (int32_t i = 0; i < count; ++i) v.push_back(r.Range(min, max));
  return v;
}

using Generator = MiniGameParam (*)(engine::Random&);

// Gives generators of different return types the one signature the table needs. The return type of
// F selects the variant alternative, so a float list is later read with Reals() and an integer
// list with Ints().
template <auto F>
MiniGameParam Wrap(engine::Random& r) {
  return MiniGameParam{F(r)};
}

template <int N>
MiniGameParam Fixed(engine::Random&) {
  return MiniGameParam{static_cast<float>(N)};
}

// Fixed takes an int, so 2.5 needs a function of its own.
MiniGameParam FixedHalves(engine::Random&) { return MiniGameParam{2.5f}; }
MiniGameParam Nothing(engine::Random&) { return MiniGameParam{}; }

// By id - 1: a generator, a fixed number (targets of power, hits, papers) or nothing.
const std::array<Generator, 36> kTable{
    Wrap<&InitialParameters::GetRandomizeMiniGame1>,   // 1
    Wrap<&InitialParameters::GetRandomizeMiniGame2>,   // 2
    Wrap<&InitialParameters::GetRandomizeMiniGame3>,   // 3
    Nothing,                                           // 4
    Wrap<&InitialParameters::GetRandomizeMiniGame5>,   // 5
    Fixed<6>,                                          // 6
    Nothing,                                           // 7
    Nothing,                                           // 8
    Nothing,                                           // 9
    Wrap<&InitialParameters::GetRandomizeMiniGame10>,  // 10
    Wrap<&InitialParameters::GetRandomizeMiniGame11>,  // 11
    Fixed<5>,                                          // 12
    Nothing,                                           // 13
    Wrap<&InitialParameters::GetRandomizeMiniGame14>,  // 14
    FixedHalves,                                       // 15
    Wrap<&InitialParameters::GetRandomizeMiniGame16>,  // 16
    Wrap<&InitialParameters::GetRandomizeMiniGame17>,  // 17
    Fixed<5>,                                          // 18
    Wrap<&InitialParameters::GetRandomizeMiniGame19>,  // 19
    Wrap<&InitialParameters::GetRandomizeMiniGame20>,  // 20
    Fixed<5>,                                          // 21
    Wrap<&InitialParameters::GetRandomizeMiniGame22>,  // 22
    Wrap<&InitialParameters::GetRandomizeMiniGame23>,  // 23
    Nothing,                                           // 24
    Wrap<&InitialParameters::GetRandomizeMiniGame25>,  // 25
    Fixed<4>,                                          // 26
    Wrap<&InitialParameters::GetRandomizeMiniGame27>,  // 27
    Nothing,                                           // 28
    Nothing,                                           // 29
    Nothing,                                           // 30
    FixedHalves,                                       // 31
    FixedHalves,                                       // 32
    Fixed<5>,                                          // 33
    Nothing,                                           // 34
    Nothing,                                           // 35
    Nothing,                                           // 36
};

}  // namespace

MiniGameParam InitialParameters::For(int32_t id, engine::Random& random) {
  if (id < 1 || id > static_cast<int32_t>(kTable.size())) return {};
  // Position alone decides which entry an id gets: id 6 reads slot 5, which holds Fixed<6>. An
  // entry inserted or removed in the middle would shift every id after it.
  return kTable[static_cast<size_t>(id - 1)](random);
}

bool InitialParameters::IsGenerated(int32_t id) {
  if (id < 1 || id > static_cast<int32_t>(kTable.size())) return false;
  const Generator g = kTable[static_cast<size_t>(id - 1)];
  // Works by exclusion, so a new constant in the table, such as Fixed<7>, must be added here or
  // its id would count as generated.
  return g != Nothing && g != FixedHalves && g != Fixed<4> && g != Fixed<5> && g != Fixed<6>;
}

const std::vector<std::vector<int32_t>>& InitialParameters::Melodies() {
  static const std::vector<std::vector<int32_t>> m{{1, 1, 5, 5, 6, 6, 5}, {5, 5, 5, 2, 3, 3, 2}, {5, 6, 5, 4, 3, 4, 5}};
  return m;
}

const std::vector<std::vector<int32_t>>& InitialParameters::DrumOrders() {
  static const std::vector<std::vector<int32_t>> d{
      {5, 2, 3, 3, 4, 4, 7}, {5, 2, 5, 3, 5, 4, 6}, {5, 1, 2, 1, 4, 7, 5}, {2, 2, 2, 4, 4, 7, 6}, {2, 1, 3, 4, 8, 7, 6}};
  return d;
}

const std::vector<std::vector<int32_t>>& InitialParameters::PadOrders() {
  static const std::vector<std::vector<int32_t>> p{
      {1, 1, 1, 3, 3, 5, 7}, {1, 5, 1, 3, 3, 9, 8}, {1, 5, 1, 5, 3, 7, 8}, {1, 8, 3, 9, 8, 1, 5}, {1, 7, 8, 5, 3, 1, 8}};
  return p;
}

// `from` is taken by value, so erasing picks leaves the caller's list alone. Removing each pick is
// what keeps results distinct, and the order of drawing is the order returned. If k exceeds the
// list, drawing stops when nothing is left; a k of zero or less gives an empty list.
std::vector<int32_t> InitialParameters::Distinct(engine::Random& r, std::vector<int32_t> from, int32_t k) {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < k && !from.empty(); ++i) {
    const int32_t pick = r.Range(0, static_cast<int32_t>(from.size()));
    out.push_back(from[static_cast<size_t>(pick)]);
    from.erase(from.begin() + pick);
  }
  return out;
}

std::vector<float> InitialParameters::GetRandomizeMiniGame1(engine::Random& r) {
  std::vector<float> marks;
  for (int i = 0; i < 5; ++i) marks.push_back(r.Range(-1.0f, -0.1f));
  return marks;
}

std::vector<int32_t> InitialParameters::GetRandomizeMiniGame2(engine::Random& r) {
  // The bound must match the number of melodies: Range(0, 3) gives 0, 1 or 2. A fourth melody
  // would not be drawn until it is raised.
  return Melodies()[static_cast<size_t>(r.Range(0, 3))];
}

std::vector<int32_t> InitialParameters::GetRandomizeMiniGame3(engine::Random& r) {
  return Distinct(r, OneToN(7), r.Range(3, 5));
}

std::vector<int32_t> InitialParameters::GetRandomizeMiniGame5(engine::Random& r) { return Repeat(r, 8, 0, 9); }

std::vector<int32_t> InitialParameters::GetRandomizeMiniGame10(engine::Random& r) {
  // Two or three distinct values of 1..7; the count is drawn before the values.
  return Distinct(r, OneToN(7), r.Range(2, 4));
}

std::vector<int32_t> InitialParameters::GetRandomizeMiniGame11(engine::Random& r) {
  // Draws 1..5 and shifts to rows 0..4, so the upper bound is the number of drum orders plus one.
  return DrumOrders()[static_cast<size_t>(r.Range(1, 6) - 1)];
}

std::vector<int32_t> InitialParameters::GetRandomizeMiniGame14(engine::Random& r) {
  // Three or four distinct values of 1..5, so at least one is left out.
  return Distinct(r, OneToN(5), r.Range(3, 5));
}

std::vector<int32_t> InitialParameters::GetRandomizeMiniGame16(engine::Random& r) { return Repeat(r, 7, 1, 3); }

std::vector<int32_t> InitialParameters::GetRandomizeMiniGame17(engine::Random& r) {
  // A count of 1 or 2 gives {1}, {2}, {1, 2} or {2, 1}; with two values only the order varies.
  return Distinct(r, {1, 2}, r.Range(1, 3));
}

std::vector<int32_t> InitialParameters::GetRandomizeMiniGame19(engine::Random& r) { return Repeat(r, 7, 1, 3); }

std::vector<int32_t> InitialParameters::GetRandomizeMiniGame20(engine::Random& r) {
  return Distinct(r, {1, 2}, r.Range(1, 3));
}

std::vector<int32_t> InitialParameters::GetRandomizeMiniGame22(engine::Random& r) { return Distinct(r, OneToN(6), 2); }

std::vector<int32_t> InitialParameters::GetRandomizeMiniGame23(engine::Random& r) {
  std::vector<int32_t> angles;
  // Steps of 10 from 130 to 360 inclusive make 24 candidates, so the two angles drawn differ by at
  // least 10.
  for (int32_t a = 130; a <= 360; a += 10) angles.push_back(a);
  return Distinct(r, angles, 2);
}

std::vector<int32_t> InitialParameters::GetRandomizeMiniGame25(engine::Random& r) {
  return PadOrders()[static_cast<size_t>(r.Range(0, 5))];
}

std::vector<int32_t> InitialParameters::GetRandomizeMiniGame27(engine::Random& r) {
  // Four to eight distinct values of 1..9, never all nine.
  return Distinct(r, OneToN(9), r.Range(4, 9));
}
