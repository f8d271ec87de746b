// A small screen's texts come from its data file, key by key over the screen's own table; a
// missing or broken file, or a value that is not text, leaves the table's words on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTemplates.h"
#include "screens/ScreenTexts.h"

namespace {

namespace fs = std::filesystem;

const ScreenTexts::Table kLeave = {{"title", "Leaving?"}, {"stay", "Stay"}, {"quit", "Quit"}};

class ScreenTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // CTest runs each case in its own process at the same time: the folder must differ per process.
    dir_ = fs::temp_directory_path() / ("screen-texts-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path Write(const std::string& name, const std::string& text) {
    fs::path file = dir_ / "data" / (name + ".json");
    std::ofstream(file) << text;
    return file;
  }
  // The text of the label at `path` under `root`, or what is missing.
  static std::string Label(engine::GameObject& root, const std::string& path) {
    engine::Transform* t = root.transform().Find(path);
    auto* text = t ? t->gameObject().GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : "<missing " + path + ">";
  }
  fs::path dir_;
};

TEST_F(ScreenTextsTest, TheFileNamesWhatChangesAndTheTableKeepsTheRest) {
  const struct {
    const char* file;
    const char* title;
    const char* stay;
  } cases[] = {
      {R"({"title": "Off so soon?", "stay": "Keep playing"})", "Off so soon?", "Keep playing"},
      {R"({"title": "Off so soon?", "stay": 5})", "Off so soon?", "Stay"},  // not text
      {R"({"title": "Off so soon?")", "Leaving?", "Stay"},                   // broken
      {R"(["Off so soon?"])", "Leaving?", "Stay"},                           // not an object
  };
  for (const auto& c : cases) {
    const ScreenTexts texts = ScreenTexts::Load(Write("leave", c.file), kLeave);
    EXPECT_EQ(texts["title"], c.title) << c.file;
    EXPECT_EQ(texts["stay"], c.stay) << c.file;
    EXPECT_EQ(texts["quit"], "Quit") << c.file;
  }
  EXPECT_EQ(ScreenTexts::Load(dir_ / "data" / "none.json", kLeave)["title"], "Leaving?");
  // A key the screen never had shows as itself, so the gap is seen rather than hidden.
  EXPECT_EQ(ScreenTexts::Load(Write("leave", R"({"extra": "x"})"), kLeave)["extra"], "extra");
}

TEST_F(ScreenTextsTest, FormatFillsEachPlaceInOrder) {
  const ScreenTexts texts = ScreenTexts::Load(Write("away", R"({"away": "{0} and {1}, {1}"})"), {{"away", ""}});
  const struct {
    std::string first, second, shown;
  } cases[] = {
      {"2 h", "5 min", "2 h and 5 min, 5 min"},
      {"{1}", "x", "{1} and x, x"},  // an argument holding a mark goes in as written
      {"{", "}", "{ and }, }"},
  };
  for (const auto& c : cases) EXPECT_EQ(texts.Format("away", {c.first, c.second}), c.shown) << c.first;
  // A mark beyond the arguments given stays visible rather than vanishing.
  EXPECT_EQ(texts.Format("away", {"2 h"}), "2 h and {1}, {1}");
}

TEST_F(ScreenTextsTest, TheQuitScreenShowsWhatItsFileSays) {
  Write("leave", R"({"title": "Off so soon?", "quit": "Bye"})");
  engine::TestHostOptions options;
  options.assetDir = dir_;
  engine::TestHost host(std::move(options));
  engine::GameObject* root = ScreenTemplates::BuildLeave(host.scene(), nullptr);
  EXPECT_EQ(Label(*root, "Panel/TitleBand/Title"), "Off so soon?");
  EXPECT_EQ(Label(*root, "Panel/Confirm/Text"), "Bye");
  EXPECT_EQ(Label(*root, "Panel/Cancel/Text"), "Stay");
}

// Every word of the settings screen is its file's, the switches and the graphics choices too;
// the objects keep their names, which the scenarios tap by.
TEST_F(ScreenTextsTest, TheSettingsScreenShowsWhatItsFileSays) {
  Write("settings", R"({"title": "Options", "sound": "Effects", "music": "Songs", "vibration": "Buzz",
                        "graphicsTitle": "Picture", "graphicsLow": "Fast", "graphicsHigh": "Fine", "ok": "Done"})");
  engine::TestHostOptions options;
  options.assetDir = dir_;
  engine::TestHost host(std::move(options));
  engine::GameObject* root = ScreenTemplates::BuildSettings(host.scene(), nullptr);
  const struct {
    const char* path;
    const char* shown;
  } cases[] = {
      {"Panel/TitleBand/Title", "Options"}, {"Panel/Sound/Label", "Effects"},       {"Panel/Music/Label", "Songs"},
      {"Panel/Vibration/Label", "Buzz"},    {"Panel/GraphicsTitle", "Picture"},     {"Panel/Graphics/Low/Label", "Fast"},
      {"Panel/Graphics/High/Label", "Fine"}, {"Panel/Graphics/Medium/Label", "Medium"},  // not in the file: the table's
      {"Panel/Accept/Text", "Done"},        {"Panel/NotationTitle", "Numbers"},
  };
  for (const auto& c : cases) EXPECT_EQ(Label(*root, c.path), c.shown) << c.path;
}

}  // namespace
