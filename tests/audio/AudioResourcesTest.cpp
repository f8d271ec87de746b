// Clips loaded by resource path from the asset folder, and a preload over a folder with holes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "GameAudioFixture.h"
#include "audio/AudioManager.h"
#include "audio/AudioResources.h"

namespace fs = std::filesystem;
using namespace gameaudio;

namespace {

// Without the environment variable this gives an empty path, so joined paths turn relative to the
// working directory and the existence check in the first test is what reports the missing setup.
fs::path GeneratedAssets() {
  const char* dir = std::getenv("STUDIO_ASSET_DIR");
  return dir ? fs::path(dir) : fs::path();
}

fs::path ScratchFolder(const std::string& tag) {
  // One generator, seeded once per process, serves all calls, so two fixtures in a run draw
  // different numbers and parallel runs are unlikely to share a folder.
  static std::mt19937_64 rng{std::random_device{}()};
  auto folder = fs::temp_directory_path() / ("studio-game-audio-" + tag + "-" + std::to_string(rng() % 100000000));
  fs::create_directories(folder);
  return folder;
}

// Hosts the routines a test starts.
struct Holder : engine::Component {};

}  // namespace

TEST(AudioResources, ResolvesOnlyFilesInsideTheResourcesFolder) {
  const fs::path assets = GeneratedAssets();
  ASSERT_TRUE(fs::exists(assets / "Resources/Audio/SFX/Coin.wav")) << "generated sounds missing in " << assets;
  struct Case {
    std::string path;
    std::string file;  // under the asset folder; empty: nothing
  };
  // Only the first two rows name a clip. A parent step is refused even when it stays inside the
  // folder: "Audio/SFX/../SFX/Coin" leads to the shipped coin sound and still resolves to nothing.
  // Backslashes, a leading slash and a full path are refused as well.
  const Case cases[] = {
      {"Audio/SFX/Coin", "Resources/Audio/SFX/Coin.wav"},
      {"Audio/SFX/Kestrune/Launch Pad/4-open hihat", "Resources/Audio/SFX/Kestrune/Launch Pad/4-open hihat.wav"},
      {"Audio/SFX/Coin.wav", ""},  // names carry no extension
      {"Audio/SFX/Nothing", ""},
      {"", ""},
      {"../assets/Resources/Audio/SFX/Coin", ""},
      {"Audio/SFX/../SFX/Coin", ""},
      {"Audio\\SFX\\Coin", ""},
      {"/Audio/SFX/Coin", ""},
      {(assets / "Resources/Audio/SFX/Coin").string(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Joining an empty name would give the asset folder with a trailing separator, not the empty
    // path that stands for "nothing", so that case is built apart.
    const fs::path expected = c.file.empty() ? fs::path() : assets / c.file;
    EXPECT_EQ(AudioResources::Resolve(assets, c.path), expected);
  }
  // With no asset folder even a valid name resolves to nothing.
  EXPECT_EQ(AudioResources::Resolve({}, "Audio/SFX/Coin"), fs::path());
}

class AudioResourcesLoad : public GameAudioFixture {};

// Covers a clip that exists, one that does not and one that points outside the folder; the last
// two must look the same to the caller.
TEST_F(AudioResourcesLoad, CallsBackOnceOnALaterFixedStepWithTheClipOrNothing) {
  struct Case {
    const char* path;
    bool found;
  };
  for (const Case& c : {Case{"Audio/SFX/Coin", true}, Case{"Audio/SFX/Missing", false}, Case{"../../etc/passwd", false}}) {
    SCOPED_TRACE(c.path);
    // Cleared for each case so that the warning count below belongs to this path alone.
    host.log().Clear();
    int calls = 0;
    AudioManager::Clip got;
    auto* holder = host.scene().CreateObject("Loader")->AddComponent<Holder>();
    engine::RoutineHandle run = holder->StartRoutine(AudioResources::Load(c.path, [&](AudioManager::Clip clip) {
      ++calls;
      got = std::move(clip);
    }));
    // Starting the routine must not report at once, even for a path that can be refused
    // immediately, so callers can finish their own setup first.
    EXPECT_EQ(calls, 0) << "reported before a fixed step passed";
    ASSERT_TRUE(host.RunUntil([&] { return !run.IsRunning(); }, 2.0));
    EXPECT_EQ(calls, 1);
    // The count is checked too, because a null clip alone would look the same as a callback that
    // never came.
    EXPECT_EQ(got != nullptr, c.found);
    const std::string warning = std::string("This Path: ") + c.path + " may not be found, therefore return null";
    EXPECT_EQ(host.log().Count(engine::LogLevel::Warning, warning), c.found ? 0 : 1);
    holder->gameObject().Destroy();
    host.Step();
  }
}

// The loading sequence asks for every sound twice; each is decoded once per engine, and a clip
// prefetched on the pool is the one the paced load reports.
TEST_F(AudioResourcesLoad, EachClipIsDecodedOncePerEngine) {
  AudioResources::Prefetch({"Audio/SFX/Coin", "Audio/SFX/Missing"});
  AudioManager::Clip loaded;
  auto* holder = host.scene().CreateObject("Loader")->AddComponent<Holder>();
  engine::RoutineHandle run =
      holder->StartRoutine(AudioResources::Load("Audio/SFX/Coin", [&](AudioManager::Clip clip) { loaded = clip; }));
  ASSERT_TRUE(host.RunUntil([&] { return !run.IsRunning(); }, 2.0));
  ASSERT_NE(loaded, nullptr);
  // Comparing pointers, not samples, shows that the clip was shared and not decoded again; the
  // next check rules out a cache that answers every path with the same clip.
  EXPECT_EQ(AudioResources::LoadNow("Audio/SFX/Coin"), loaded);
  EXPECT_NE(AudioResources::LoadNow("Audio/SFX/Accept"), loaded);
  EXPECT_NE(loaded->pcm16(), nullptr) << "the shipped effects are 16-bit files";
}

// An asset folder where only the button click shipped.
class SparseAssets : public GameAudioFixture {
 protected:
  // The options are built before the base class and its host exist, which is why the function and
  // the folder it fills are static.
  SparseAssets() : GameAudioFixture(Options()) {}
  ~SparseAssets() override {
    // The error code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  static engine::TestHostOptions Options() {
    folder_ = ScratchFolder("sparse");
    fs::create_directories(folder_ / "Resources/Audio/SFX");
    fs::copy_file(GeneratedAssets() / "Resources/Audio/SFX/Accept.wav", folder_ / "Resources/Audio/SFX/Accept.wav");
    engine::TestHostOptions options;
    options.assetDir = folder_;
    return options;
  }
  static inline fs::path folder_;
};

TEST_F(SparseAssets, MissingClipsLeaveEmptySlotsThatPlayNothing) {
  LoadSounds();
  // Accept.wav is the only file copied, so a filled slot 0 has to come from it.
  EXPECT_NE(am->SFXClip[0], nullptr);
  EXPECT_EQ(am->SFXClip[static_cast<std::size_t>(SFX::COIN)], nullptr);
  EXPECT_EQ(am->BassClip[0][0], nullptr);
  EXPECT_GT(host.log().Count(engine::LogLevel::Warning, "Audio/SFX/Kestrune/Guitar5/8 may not be found"), 0);

  am->PlaySFX(SFX::COIN);
  am->tempType = 0;
  am->PlayBass();
  am->PlayPiano();
  EXPECT_EQ(Peak(Render(0.3)), 0.0);
  EXPECT_EQ(am->temp, 2);  // the phrase moves on over missing notes
  // The shipped effect must be heard on the same output, which proves the silence above came from
  // the empty slots and not from a dead mixer.
  am->PlaySFX(SFX::ACCEPT);
  EXPECT_GT(Peak(Render(0.3)), 0.01);
}

TEST_F(AudioResourcesLoad, EffectsAskedForWhileTheTablesAreLoadingAreSilent) {
  am = AudioManager::Instance();
  host.Step();  // its own preload has begun; the tables are still empty
  // Guards the premise: if loading had already ended, the silence below would prove nothing.
  ASSERT_TRUE(am->isPreloading());
  am->PlaySFX(SFX::ACCEPT);
  am->PlayBass();
  am->PlayLaunchPad();
  am->PlayPiano();
  EXPECT_EQ(Peak(Render(0.3)), 0.0);
}
