// The shipped catalogue is outside input: every entry is checked before a path or an index is
// built from it, and a body that is not the catalogue's JSON says where it broke.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "songs/SongCatalog.h"

namespace {

// By default an entry is a downloadable song with four urls that end in the file name and the stem
// number, such as Second1 to Second4. The tests parse these and fetch nothing.
nlohmann::json Entry(const std::string& id, const std::string& file, int preload = 0) {
  nlohmann::json e = {{"id", id}, {"file", file}, {"artist", "A"}, {"title", "T"}, {"tab", ""}, {"preload", preload}};
  for (int n = 1; n <= 4; ++n) e["url" + std::to_string(n)] = preload == 1 ? "" : "http://127.0.0.1:1/" + file + std::to_string(n);
  return e;
}

// Each entry's position equals its id, so the tests can reach song 3 as element 3.
nlohmann::json Good() {
  return {{"c", {Entry("0", "Default", 1), Entry("1", "First", 1), Entry("2", "Second"), Entry("3", "Third")}}};
}

std::optional<Songs> Parse(const nlohmann::json& root, std::string& error) {
  // Dumping to text sends the entries through the same parsing as a file's content. The 12 is the
  // highest id accepted, which is why 13 counts as beyond the list.
  return SongCatalog::Parse(root.dump(), 12, error);
}

}  // namespace

TEST(SongCatalogTest, AGoodCatalogueKeepsEveryEntryInOrder) {
  std::string error;
  auto songs = Parse(Good(), error);
  ASSERT_TRUE(songs) << error;
  ASSERT_EQ(songs->c.size(), 4u);
  EXPECT_EQ(songs->GetSongByID("2")->file, "Second");
  EXPECT_EQ(songs->GetSongByID("2")->StemFileName(3), "Second3.mp3");
  // Ids are compared as text, so a leading zero makes a different id although the number is the
  // same.
  EXPECT_EQ(songs->GetSongByID("02"), nullptr);
  EXPECT_EQ(songs->GetSongByID(""), nullptr);
}

TEST(SongCatalogTest, ABadEntryIsSkippedWithAWarningAndTheRestLoad) {
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> spoil;  // applied to song 3's entry
  };
  // Each case spoils one field and leaves the rest valid, so the skip can be put down to that
  // field. For the two duplicates the earlier entry wins: song 2 stays and the later one is
  // dropped.
  const std::vector<Case> cases = {
      {"file climbs out of the data folder", [](auto& e) { e["file"] = "../../evil"; }},
      {"file with a separator", [](auto& e) { e["file"] = "sub/dir"; }},
      {"file with a control character", [](auto& e) { e["file"] = "a\nb"; }},
      {"file already another song's", [](auto& e) { e["file"] = "Second"; }},
      {"id not decimal", [](auto& e) { e["id"] = "x3"; }},
      {"id with a leading zero", [](auto& e) { e["id"] = "03"; }},
      {"id negative", [](auto& e) { e["id"] = "-3"; }},
      {"id beyond the song list", [](auto& e) { e["id"] = "13"; }},
      {"id listed twice", [](auto& e) { e["id"] = "2"; }},
      {"id a number, not text", [](auto& e) { e["id"] = 3; }},
      {"url not http", [](auto& e) { e["url2"] = "file:///etc/passwd"; }},
      {"url missing", [](auto& e) { e.erase("url4"); }},
      {"downloadable song marked shipped", [](auto& e) { e["preload"] = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto root = Good();
    // The last entry is the one spoiled, so song 2 has already been accepted when a duplicate of
    // its id or file turns up.
    c.spoil(root["c"][3]);
    // A new capture for each case, in place before parsing, keeps the warning count to that case.
    engine::LogCapture log;
    std::string error;
    auto songs = Parse(root, error);
    ASSERT_TRUE(songs) << error;
    EXPECT_EQ(songs->c.size(), 3u);
    EXPECT_NE(songs->GetSongByID("2"), nullptr);
    // The warning names the position in the list, since the id may be the very thing that is
    // broken.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "entry 3 skipped"), 1);
  }
}

TEST(SongCatalogTest, ShippedIdsMustBeMarkedShipped) {
  auto root = Good();
  // The entry is complete as a downloadable song, so its preload mark is the one thing that can
  // get it dropped. The opposite mismatch, song 3 marked as shipped, is among the bad entries
  // above.
  root["c"][1] = Entry("1", "First", 0);
  std::string error;
  auto songs = Parse(root, error);
  ASSERT_TRUE(songs);
  EXPECT_EQ(songs->GetSongByID("1"), nullptr);
}

TEST(SongCatalogTest, ABodyThatIsNotTheCatalogueSaysWhereItBroke) {
  struct Case {
    const char* body;
    const char* expected;
  };
  // Bytes are counted from 1: in the first body the second comma is byte 20. The next two kinds
  // are valid JSON without the list, so they have no position to report. 8E888 is well-formed but
  // too large for a double, and must end as an error, not as an exception.
  for (const Case& c : std::vector<Case>{{"{\"c\": [ {\"id\": \"2\",, } ]}", "byte 20"},
                                          {"<html>not found</html>", "byte 1"},
                                          {"{\"songs\": []}", "no song list"},
                                          {"[1, 2]", "no song list"},
                                          {"{\"c\": [ {\"preload\": 8E888} ]}", "number overflow"}}) {
    SCOPED_TRACE(c.body);
    std::string error;
    EXPECT_FALSE(SongCatalog::Parse(c.body, 12, error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST(SongCatalogTest, StemBaseReplacesSchemeHostAndPortOnly) {
  EXPECT_EQ(SongCatalog::Rebase("http://127.0.0.1:8765/NightBus1", "http://127.0.0.1:40111"),
            "http://127.0.0.1:40111/NightBus1");
  // The path survives whole, folders included, while the scheme changes with the host. The slash
  // that ends the base is dropped, so the result has no double slash.
  EXPECT_EQ(SongCatalog::Rebase("https://cdn.example/a/b/S1", "http://localhost:9/"), "http://localhost:9/a/b/S1");
  EXPECT_EQ(SongCatalog::Rebase("http://127.0.0.1:8765/S1", ""), "http://127.0.0.1:8765/S1");
}
