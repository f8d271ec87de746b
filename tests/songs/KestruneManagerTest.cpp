// The catalogue and the stem downloads against a real stem server on loopback: real files in
// the data folder, real MP3 decoding.
#include <fstream>
#include <nlohmann/json.hpp>

#include "SongsFixture.h"

using namespace songstest;

namespace {

// An asset folder of the test's own: the real song data and shipped stems, and a catalogue
// file the test writes (or leaves out).
class CatalogueFixture : public SongsFixture {
 protected:
  // The folder is built before the delegated constructor runs, because the base class takes its
  // options, with the asset folder in them, at construction.
  CatalogueFixture() : CatalogueFixture(MakeAssets()) {}
  // WithAssets reads dir while the base is being built, and the member is initialised after the
  // base, so moving dir into assets last is what keeps the path intact for both.
  explicit CatalogueFixture(fs::path dir) : SongsFixture(WithAssets(dir)), assets(std::move(dir)) {}

  static engine::TestHostOptions WithAssets(const fs::path& dir) {
    engine::TestHostOptions options;
    options.assetDir = dir;
    return options;
  }
  static fs::path MakeAssets() {
    fs::path dir = FreshFolder("assets");
    fs::create_directories(dir / "StreamingAssets");
    // Links instead of copies keep the setup cheap, and they let songs.json be absent or written
    // by the test while the song data stays the real one.
    fs::create_directory_symlink(AssetDir() / "data", dir / "data");
    fs::create_directory_symlink(AssetDir() / "StreamingAssets" / "Songs", dir / "StreamingAssets" / "Songs");
    return dir;
  }
  // The base shuts down first, while the asset folder still exists. remove_all deletes the links
  // themselves and does not follow them, so the real data stays. With the error code it doesn't
  // throw when a file can't be removed.
  void TearDown() override {
    SongsFixture::TearDown();
    std::error_code ec;
    fs::remove_all(assets, ec);
  }
  void WriteCatalogue(const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before a manager can read it.
    std::ofstream(assets / "StreamingAssets" / "songs.json", std::ios::binary) << text;
  }
  void StartManagers() {
    kestrune = KestruneManager::Instance();
    host.Step();
  }

  fs::path assets;
};

}  // namespace

TEST_F(CatalogueFixture, AMissingCatalogueIsRetriedWithGrowingPausesAndOneErrorLine) {
  StartManagers();
  // Ten seconds in steps of 0.1 give a hundred chances to try. At most 5 attempts shows that the
  // pauses grow, and at least 2 shows that it does not give up after the first failure. The error
  // line is still logged once.
  host.RunFor(10.0, 0.1);
  EXPECT_EQ(kestrune->catalogState(), KestruneManager::CatalogState::Loading);
  EXPECT_GE(kestrune->catalogAttempts(), 2);
  EXPECT_LE(kestrune->catalogAttempts(), 5);
  EXPECT_EQ(host.log().Count(engine::LogLevel::Error, "Song catalogue"), 1);
  // Once the file is there, the next try finds it.
  std::ifstream real(AssetDir() / "StreamingAssets" / "songs.json", std::ios::binary);
  // The catalogue appears while the retry loop is in one of its pauses. Nothing tells the manager
  // about it, so the 20 seconds below have to outlast the pause already running.
  WriteCatalogue(std::string(std::istreambuf_iterator<char>(real), {}));
  host.RunFor(20.0, 0.1);
  EXPECT_EQ(kestrune->catalogState(), KestruneManager::CatalogState::Loaded);
  EXPECT_NE(kestrune->GetSongByID("12"), nullptr);
}

TEST_F(CatalogueFixture, ACatalogueThatIsNotJsonIsReportedOnceAndNotRetried) {
  // The text breaks off inside the list, so the file is found but can't be parsed. Unlike a
  // missing file, trying again would read the same bytes, hence one attempt in 40 seconds.
  WriteCatalogue("{\"c\": [");
  StartManagers();
  host.RunFor(40.0, 0.1);
  EXPECT_EQ(kestrune->catalogState(), KestruneManager::CatalogState::Unreadable);
  EXPECT_EQ(kestrune->catalogAttempts(), 1);
  EXPECT_EQ(host.log().Count(engine::LogLevel::Error, "not JSON at byte"), 1);
  EXPECT_EQ(kestrune->IsMusicExist("2"), KestruneManager::NOT_FOUND);
}

TEST_F(CatalogueFixture, NamesComeFromTheCatalogueByIdAndMissingEntriesKeepTheAuthoredOnes) {
  std::ifstream real(AssetDir() / "StreamingAssets" / "songs.json", std::ios::binary);
  auto root = nlohmann::json::parse(real);
  auto& list = root["c"];
  list.erase(list.begin() + 3);  // song 3 is not listed
  std::swap(list[1], list[2]);   // and the order is not the ids'
  // After the swap, position 1 holds song 2, so this renames song 2. A lookup by position would
  // give the new title to song 1, which is why both titles are checked below.
  list[1]["title"] = "Night Bus (Live)";
  WriteCatalogue(root.dump());
  StartManagers();
  // Init runs after the catalogue has loaded, so the names checked below can come from it.
  ASSERT_TRUE(RunUntil([this] { return kestrune->catalogState() == KestruneManager::CatalogState::Loaded; }, 5));
  sm = SongManager::Instance();
  sm->Init();
  EXPECT_EQ(sm->FindSong(2)->songProperty.SongTitle(), "Night Bus (Live)");
  EXPECT_EQ(sm->FindSong(1)->songProperty.SongTitle(), "First Take");
  EXPECT_EQ(sm->FindSong(3)->songProperty.DisplayName(), "Mona Reyes - Paper Planes");  // authored
  EXPECT_EQ(kestrune->IsMusicExist("3"), KestruneManager::NOT_FOUND);
}

class KestruneManagerTest : public SongsFixture {
 protected:
  // Defined further down, because its body needs the Seen helper.
  void DownloadWithSongOnePublished();
};

TEST_F(KestruneManagerTest, ShippedUnknownAndOutOfRangeAnswers) {
  Launch();
  // Song 1 ships with the game: no file of it exists in the data folder.
  EXPECT_EQ(kestrune->IsMusicExist("1"), KestruneManager::STREAMING_ASSETS);
  EXPECT_EQ(kestrune->IsMusicExist("99"), KestruneManager::NOT_FOUND);
  EXPECT_EQ(kestrune->IsMusicExist("2"), KestruneManager::NOT_FOUND);

  std::vector<int32_t> unknown, outOfRange;
  // Stems are numbered 1 to 4. An unknown song answers once with -1, while the stems 0 and 5 of a
  // known song, just outside the range, get no answer at all. The callbacks hold references to the
  // local vectors, so the steps below must run before these go out of scope.
  kestrune->DownloadMusic("99", 1, [&](int32_t v) { unknown.push_back(v); });
  kestrune->DownloadMusic("2", 0, [&](int32_t v) { outOfRange.push_back(v); });
  kestrune->DownloadMusic("2", 5, [&](int32_t v) { outOfRange.push_back(v); });
  host.Step(10, 0.02);
  EXPECT_EQ(unknown, std::vector<int32_t>{-1});
  EXPECT_TRUE(outOfRange.empty());

  kestrune->ReadMusic("99", 0);
  EXPECT_EQ(host.log().Count(engine::LogLevel::Error, "Song not Found!"), 1);
  // The start result tells the caller what will follow: song 1 has its clips already and song 99
  // has no entry, so neither begins a download. An empty display is accepted in both cases.
  EXPECT_EQ(kestrune->DownloadSong(1, {}), StemDownloadStart::InMemory);
  EXPECT_EQ(kestrune->DownloadSong(99, {}), StemDownloadStart::Unknown);
}

namespace {

// What one caller's display saw of a download.
struct Seen {
  std::vector<std::array<int32_t, 3>> reports;  // stem, value, overall
  // Counters rather than flags, so that a callback that fires twice shows up as 2.
  int started = 0, ready = 0, failed = 0;

  // The callbacks capture this, so a Seen must stay where it is and outlive the download. The
  // tests wait for finished() before letting one go.
  StemDownloadDisplay Display() {
    return {[this] { ++started; },
            [this](int stem, int32_t value, int32_t overall) { reports.push_back({stem, value, overall}); },
            [this] { ++ready; }, [this] { ++failed; }};
  }
  bool finished() const { return ready + failed > 0; }
  // The comparison yields 0 or 1 and is added as such, so n counts the reports that match both
  // stem and value.
  int Count(int stem, int32_t value) const {
    int n = 0;
    for (const auto& r : reports) n += r[0] == stem && r[1] == value;
    return n;
  }
  int32_t LastOverall() const { return reports.empty() ? 0 : reports.back()[2]; }
};

}  // namespace

TEST_F(KestruneManagerTest, FourStemDownloadAgainstServerFaults) {
  struct Case {
    const char* what;
    std::function<void(StemServer&, const fs::path& served)> fault;
    int failingStem;  // 0: the download completes
    // One below the quarters already earned: two finished stems give 50 - 1 = 49, and one gives 25
    // - 1 = 24. With none finished the figure stays at 0 and does not turn negative.
    int32_t overallAtFailure;
  };
  // The server still answers 200 with a full body, so the transfer succeeds and the failure has to
  // come from decoding.
  const auto garbage = [](StemServer&, const fs::path& served) {
    std::ofstream(served / StemName(3), std::ios::binary) << std::string(200000, 'x');
  };
  // The served file begins as a proper MP3 and its length matches what the server sends, so
  // neither the status nor the first frames give the fault away.
  const auto half = [](StemServer&, const fs::path& served) {
    const auto size = fs::file_size(served / StemName(2));
    fs::resize_file(served / StemName(2), size / 2);
  };
  const std::vector<Case> cases = {
      {"no fault", [](StemServer&, const fs::path&) {}, 0, 0},
      {"404 on stem 3", [](StemServer& s, const fs::path&) { s.SetFaults({.fail404 = {"*3.mp3"}}); }, 3, 49},
      {"500 on stem 1", [](StemServer& s, const fs::path&) { s.SetFaults({.fail500 = {"*1.mp3"}}); }, 1, 0},
      {"dropped mid-body on stem 2", [](StemServer& s, const fs::path&) { s.SetFaults({.dropMidBody = {"*2.mp3"}}); }, 2, 24},
      {"slow body", [](StemServer& s, const fs::path&) { s.SetFaults({.slowBodyBytesPerSecond = 3'000'000}); }, 0, 0},
      {"200 that is not MP3 on stem 3", garbage, 3, 49},
      {"half a stem on stem 2", half, 2, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A finished case leaves its stems in the data folder. Left there, they would satisfy the file
    // checks of the next case without a download.
    for (const auto& entry : fs::directory_iterator(host.dataDir()))
      if (entry.path().filename().string().starts_with("NightBus")) fs::remove(entry.path());
    StartServer();
    Launch();
    // The fault needs the running server and its served folder, and must be in place before stem 1
    // is requested.
    c.fault(*server, served);

    Seen first;
    ASSERT_EQ(kestrune->DownloadSong(2, first.Display()), StemDownloadStart::Started);
    ASSERT_TRUE(RunUntil([&] { return first.finished(); }, 30));
    EXPECT_EQ(first.started, 1);
    for (const auto& r : first.reports) EXPECT_TRUE(r[1] <= 99 || r[1] == 100) << r[0] << ": " << r[1];
    // Stems come down one after another, so a failure at stem 3 means 1 and 2 are complete and 4
    // was never begun. The loop below expects exactly one report of 100 and a file on disk for
    // those two, and neither for the others.
    const int completed = c.failingStem == 0 ? 4 : c.failingStem - 1;
    for (int stem = 1; stem <= 4; ++stem) {
      EXPECT_EQ(first.Count(stem, 100), stem <= completed ? 1 : 0) << "stem " << stem;
      EXPECT_EQ(fs::exists(host.dataDir() / StemName(stem)), stem <= completed) << "stem " << stem;
    }
    if (c.failingStem == 0) {
      EXPECT_EQ(first.ready, 1);
      EXPECT_EQ(first.LastOverall(), 100);
      EXPECT_TRUE(sm->songList[2].InMemory());
      EXPECT_EQ(kestrune->IsMusicExist("2"), KestruneManager::PERSISTENT_DATA_PATH);
    } else {
      EXPECT_EQ(first.failed, 1);
      EXPECT_EQ(first.Count(c.failingStem, -1), 1);
      EXPECT_EQ(first.LastOverall(), c.overallAtFailure);
      EXPECT_FALSE(sm->songList[2].InMemory());
      // Stems finished before the failure stay on disk, yet the song counts as not found until all
      // four are there.
      EXPECT_EQ(kestrune->IsMusicExist("2"), KestruneManager::NOT_FOUND);
      for (const auto& entry : fs::directory_iterator(host.dataDir()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

      // With the server mended, the next try starts at stem 1 and completes.
      server->SetFaults({});
      // Clearing the server's faults does not undo the garbage and half cases, which changed the
      // served files themselves, so the real stems are copied back over them.
      for (int n = 1; n <= 4; ++n)
        fs::copy_file(AssetDir() / "Stems" / StemName(n), served / StemName(n), fs::copy_options::overwrite_existing);
      Seen second;
      ASSERT_EQ(kestrune->DownloadSong(2, second.Display()), StemDownloadStart::Started);
      ASSERT_TRUE(RunUntil([&] { return second.finished(); }, 30));
      EXPECT_EQ(second.ready, 1);
      // Even when stems 1 and 2 survived the first attempt, the display is taken through the song
      // from its first stem again.
      EXPECT_EQ(second.reports.front()[0], 1);
      EXPECT_TRUE(sm->songList[2].InMemory());
    }
    // Every percentage a display showed after a stem completed was a quarter step.
    std::vector<int32_t> quarters;
    for (const auto& r : first.reports)
      if (r[1] == 100) quarters.push_back(r[2]);
    const std::vector<int32_t> all = {25, 50, 75, 100};
    // The expected list is a prefix of the four steps: two completed stems give 25 and 50, and a
    // failure at stem 1 gives an empty list.
    EXPECT_EQ(quarters, std::vector<int32_t>(all.begin(), all.begin() + completed));
    TearDown();
    serverLog.clear();
  }
}

TEST_F(KestruneManagerTest, ABadStemIsMovedAsideNotDeleted) {
  StartServer();
  Launch();
  std::ofstream(served / StemName(1), std::ios::binary) << "<html>not an mp3</html>";
  Seen seen;
  kestrune->DownloadSong(2, seen.Display());
  ASSERT_TRUE(RunUntil([&] { return seen.finished(); }, 10));
  EXPECT_EQ(seen.failed, 1);
  // The rejected bytes are kept under a name the stem lookup does not match, so the file can be
  // examined but is not mistaken for a stem.
  EXPECT_TRUE(fs::exists(host.dataDir() / (StemName(1) + ".bad")));
  EXPECT_EQ(seen.LastOverall(), 0);  // the display shows "0%"
}

TEST_F(KestruneManagerTest, ASecondStartJoinsTheRunningDownload) {
  StartServer();
  Launch();
  // Slowed down so that the first download is still running when the second caller arrives two
  // steps later. At full speed it might be over, and the answer would be InMemory instead of
  // Joined.
  server->SetFaults({.slowBodyBytesPerSecond = 4'000'000});
  Seen banner, timeline;
  ASSERT_EQ(kestrune->DownloadSong(2, banner.Display()), StemDownloadStart::Started);
  host.Step(2, 0.02);
  ASSERT_EQ(kestrune->DownloadSong(2, timeline.Display()), StemDownloadStart::Joined);
  ASSERT_TRUE(RunUntil([&] { return banner.finished() && timeline.finished(); }, 30));
  EXPECT_EQ(banner.ready, 1);
  EXPECT_EQ(timeline.ready, 1);
  // The late joiner gets the reports from then on, so it sees the last stem complete just as the
  // first caller does.
  EXPECT_EQ(timeline.Count(4, 100), 1);
  EXPECT_EQ(Requests(), 4u);  // each stem fetched once
  EXPECT_EQ(kestrune->DownloadSong(2, {}), StemDownloadStart::InMemory);
}

// Song 2 downloaded whole, with song 1 out so that a launch reads it.
void KestruneManagerTest::DownloadWithSongOnePublished() {
  StartServer();
  Launch();
  sm->Init();
  Publish(1);
  Seen seen;
  kestrune->DownloadSong(2, seen.Display());
  ASSERT_TRUE(RunUntil([&] { return seen.finished(); }, 30));
  ASSERT_EQ(seen.ready, 1);
}

TEST_F(KestruneManagerTest, ARestartFindsTheDownloadAndReadsItWithoutTheServer) {
  DownloadWithSongOnePublished();
  Publish(2);
  // Taken after the download and compared after the restart: an unchanged count proves that the
  // stems came from disk.
  const std::size_t requests = Requests();

  host.Restart();
  Launch();
  sm->Init();
  EXPECT_EQ(kestrune->IsMusicExist("2"), KestruneManager::PERSISTENT_DATA_PATH);
  kestrune->StartRoutine(kestrune->Preload());
  ASSERT_TRUE(RunUntil([&] { return sm->songList[2].InMemory(); }, 5));
  EXPECT_EQ(Requests(), requests);
  EXPECT_EQ(kestrune->DownloadSong(2, {}), StemDownloadStart::InMemory);

  // With a stem gone the song must come down whole again.
  host.Restart();
  Launch();
  sm->Init();
  // Removed after Init, so the answer on the next line has to reflect the folder as it is when
  // asked.
  fs::remove(host.dataDir() / StemName(3));
  EXPECT_EQ(kestrune->IsMusicExist("2"), KestruneManager::NOT_FOUND);
  kestrune->StartRoutine(kestrune->Preload());
  // A fixed number of steps, because nothing is expected to happen and there is no event to wait
  // for.
  host.Step(10, 0.02);
  EXPECT_TRUE(sm->FindSong(2)->songProperty.isSongUnlocked);  // still published, just not playable
  EXPECT_FALSE(sm->StemsReady(*sm->FindSong(2)));
  Seen again;
  ASSERT_EQ(kestrune->DownloadSong(2, again.Display()), StemDownloadStart::Started);
  ASSERT_TRUE(RunUntil([&] { return again.finished(); }, 30));
  EXPECT_EQ(again.ready, 1);
  // All four stems are requested again, although three of them were still in the data folder.
  EXPECT_EQ(Requests(), requests + 4);
}

TEST_F(KestruneManagerTest, ADamagedStoredStemSendsTheSongBackToDownload) {
  DownloadWithSongOnePublished();
  host.Restart();
  // Written between the restart and the launch, so the managers meet the damage when they first
  // read the folder. The file exists, so its presence alone can't reveal the problem. Decoding
  // fails, the stem is moved aside, and the song then lacks a stem and counts as not found.
  std::ofstream(host.dataDir() / StemName(4), std::ios::binary | std::ios::trunc) << "garbage";
  Launch();
  sm->Init();
  kestrune->StartRoutine(kestrune->Preload());
  host.Step(20, 0.02);
  EXPECT_FALSE(sm->songList[2].InMemory());
  EXPECT_TRUE(fs::exists(host.dataDir() / (StemName(4) + ".bad")));
  EXPECT_EQ(kestrune->IsMusicExist("2"), KestruneManager::NOT_FOUND);
}
