// Any text as the saved record and the saved money: loading never fails, every number lands in
// the range the game itself produces, and what loaded saves and loads back the same.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "economy/UserData.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Preferences.h"

namespace {

engine::Preferences& Store() {
  // Never flushed: the fuzzer works in memory only.
  static engine::Preferences store("/nonexistent/studio-fuzz/prefs.json");
  return store;
}

UserData Launch() {
  UserData d = UserData::Load();
  d.LoadBigInteger();
  return d;
}

void CheckRanges(const UserData& d) {
  FUZZ_CHECK(d.level >= 1);
  FUZZ_CHECK(d.experience >= 0 && d.boostTime >= 0);
  FUZZ_CHECK(d.graphic >= 0 && d.graphic <= 2);
  FUZZ_CHECK(d.milestone >= 1 && d.milestone <= UserData::kMilestoneAfterLast);
  FUZZ_CHECK(std::isfinite(d.fansTotal) && d.fansTotal >= 0);
  FUZZ_CHECK(std::isfinite(d.savedExperience) && d.savedExperience >= 0);
  for (int32_t room : {d.upgradeVocal, d.upgradeGuitar, d.upgradePiano, d.upgradeBass, d.upgradeDrum,
                       d.upgradeStorage, d.upgradeProduction, d.upgradeMarketing, d.upgradeHRD, d.upgradeManagement})
    FUZZ_CHECK(room >= 0 && room <= 30);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first line is the money text, the rest the record.
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\n');
  Store().DeleteAll();
  engine::PlayerPrefs::Bind(&Store());
  Store().SetString(UserData::kDataKey, cut == std::string::npos ? input : input.substr(cut + 1));
  if (cut != std::string::npos) Store().SetString(UserData::kMoneyKey, input.substr(0, cut));

  const UserData loaded = Launch();
  CheckRanges(loaded);
  Store().DeleteAll();
  Store().SetString(UserData::kDataKey, loaded.ToJson());
  Store().SetString(UserData::kMoneyKey, loaded.money.ToString());
  engine::LogCapture log;
  const UserData again = Launch();
  FUZZ_CHECK(log.Lines().empty());
  FUZZ_CHECK(again.ToJson() == loaded.ToJson());
  FUZZ_CHECK(again.money == loaded.money);
  return 0;
}
