#include "economy/OfflineSettlement.h"

#include <algorithm>

OfflineSettlement::Result OfflineSettlement::Settle(const Input& in) {
  Result out;
  out.fansTotal = in.fansTotal;
  out.boostTime = in.boostTime;
  // A clock set back would otherwise shrink the fans and lengthen the boost by the difference:
  // an absence in the past of the stamp counts as no absence at all.
  double away = in.secondsAway;
  if (!(away >= 0)) {
    out.clockSetBack = true;
    away = 0;
  }
  out.away.seconds = away;
  out.away.countedSeconds = std::min(away, kCapSeconds);
  out.away.capped = away > kCapSeconds;
  if (away > kThresholdSeconds) {
    const float seconds = static_cast<float>(std::min(away, kCapSeconds));
    const float rate = IncomeRules::OfflineRate(in.level);
    float sum = 0;
    for (float income : in.roomIncome) {
      const float roomSeconds = income * seconds;
      sum += roomSeconds * rate;
    }
    out.isOfflineIncome = true;
    out.tempMoney = BigInteger::FromFloat(sum);
  }
  const float gained = in.fansPerSec * static_cast<float>(away);
  out.fansTotal = in.fansTotal + gained;
  if (in.boostTime > 0) {
    const int64_t left = static_cast<int64_t>(in.boostTime) - IncomeRules::TruncateToInt32(away);
    out.boostTime = left <= 0 ? 0 : static_cast<int32_t>(left);
  }
  return out;
}
