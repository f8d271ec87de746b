#pragma once
// Settles the time the game was closed: money for at most two hours at an eighth of the paid
// rate (rooms only, no songs), fans for the whole time, and the boost's countdown. The money is
// not paid here: it waits in the game manager until the offline-income screen pays it.
#include <array>
#include <cstdint>

#include "economy/BigInteger.h"
#include "economy/IncomeRules.h"
#include "economy/TimeAway.h"

class OfflineSettlement {
 public:
  static constexpr double kThresholdSeconds = 120;  // an absence this short pays no money
  static constexpr double kCapSeconds = 7200;       // at most two hours of money

  struct Input {
    double secondsAway = 0;
    // Room incomes taken before the boost is counted down, so a boost still running at
    // departure doubles the base factor of the whole sum.
    std::array<float, IncomeRules::kRoomCount> roomIncome{};
    int32_t level = 1;
    float fansPerSec = 0;
    float fansTotal = 0;
    int32_t boostTime = 0;
  };

  struct Result {
    bool isOfflineIncome = false;
    BigInteger tempMoney;
    float fansTotal = 0;
    int32_t boostTime = 0;
    bool clockSetBack = false;  // the stamp lies in the future; the absence counted as zero
    TimeAway away;              // the absence as it counted, for the screen and the log
  };

  static Result Settle(const Input& in);
};
