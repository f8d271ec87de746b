/*
 * Checks the kit's small building blocks: service configuration lists, resource-backed settings,
 * text and size helpers, shared folders and JSON arrays. The configuration lookup needs a booted
 * kit and so runs on the KitTest fixture, booting before it asks Bootstrap for the service. The
 * others call static functions on plain values and need no engine.
 */
#include "support/KitFixture.h"
#include "kit/core/ConfigurationService.h"
#include "kit/core/JsonHelper.h"
#include "kit/core/Utils.h"
#include "kit/ads/IronSourceService.h"

namespace {
struct NoSettings {};
struct Note {
  int a = 0;
};
// Has to stand in the same namespace as Note, since nlohmann finds the conversion functions by
// argument-dependent lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Note, a)
}  // namespace

TEST(ServiceConfigurationsTest, IsEnable) {
  const auto list = ServiceConfigurations::Parse(std::string(
      R"({"configs":[{"name":"KvtIronSource","enable":false},{"name":"kvtironsource","enable":true},{"name":"Named"}]})"));
  // Names match without regard to case and the first match wins, so KVTIRONSOURCE meets the
  // disabled KvtIronSource entry before the enabled one. An entry without "enable" counts as
  // disabled, while a name that is not listed counts as enabled.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"", true}, {"KVTIRONSOURCE", false}, {"kvtIronSource", false}, {"Unlisted", true}, {"named", false}};
  for (const auto& [name, enabled] : cases) EXPECT_EQ(list.IsEnable(name), enabled) << name;
}

TEST_F(KitTest, ConfigurationLookup) {
  Boot();
  auto* configurations = Bootstrap::GetService<ConfigurationService>();
  // A type with no settings of its own gives an empty result and no error line, unlike the missing
  // resource further down. The extra parentheses keep the comma between the template arguments
  // from splitting the macro's arguments.
  EXPECT_FALSE((configurations->GetConfiguration<NoSettings, IronSourceConfiguration>()));
  EXPECT_EQ(Host().log().Count(engine::LogLevel::Error), 0);
  auto loaded = configurations->GetConfiguration<IronSourceService, IronSourceConfiguration>();
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->pauseGameSound);
  EXPECT_FALSE(loaded->consent);
  // The same lookup succeeded a moment ago, so an empty result now shows that an earlier answer
  // does not hide a resource that has gone.
  RemoveResource("ironsource");
  EXPECT_FALSE((configurations->GetConfiguration<IronSourceService, IronSourceConfiguration>()));
  EXPECT_EQ(Host().log().Count(engine::LogLevel::Error, "Could not found ironsource asset"), 1);
}

TEST(KitUtilsTest, TrimLongText) {
  // The limit of 20 includes the dots: 21 characters become 17 plus three, and exactly 20 stay as
  // they are.
  EXPECT_EQ(Utils::TrimLongText(std::string(21, 'x')), std::string(17, 'x') + "...");
  EXPECT_EQ(Utils::TrimLongText(std::string(20, 'x')), std::string(20, 'x'));
  EXPECT_EQ(Utils::TrimLongText("ééééééééééééééééééééé"), "ééééééééééééééééé...");  // characters, not bytes
}

TEST(KitUtilsTest, FitSize) {
  struct Case {
    engine::Vec2 parent;
    float rotation;
    engine::Vec2 texture;
    engine::Vec2 expected;
  };
  // The 0.1 margin leaves 90 by 90 of the first parent, and the 200 by 100 texture scales by
  // min(90/200, 90/100) = 0.45 to 90 by 45. At 90 degrees the parent's sides swap, so 200 by 100
  // leaves 180 by 90 and the scale is again 0.45. An empty texture must give zero, not a division
  // by zero.
  for (const Case& c : {Case{{100, 100}, 0, {200, 100}, {90, 45}}, Case{{100, 200}, 90, {100, 200}, {45, 90}},
                        Case{{100, 100}, 0, {0, 0}, {0, 0}}}) {
    const engine::Vec2 got = Utils::FitSize(c.parent, c.rotation, c.texture, 0.1f);
    EXPECT_NEAR(got.x, c.expected.x, 1e-3);
    EXPECT_NEAR(got.y, c.expected.y, 1e-3);
  }
}

TEST(KitUtilsTest, SharedFolderStaysInItsRoot) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("studio-shared-" + std::to_string(::getpid()));
  // The trailing "" makes the path end in a separator, and path comparison tells that apart from
  // the same path without one.
  EXPECT_EQ(Utils::GetSharedFolderPath(root, "com.kestrune.studio"), root / "Kestrune" / "com.kestrune.studio" / "");
  EXPECT_TRUE(fs::is_directory(root / "Kestrune" / "com.kestrune.studio"));
  EXPECT_FALSE(Utils::GetSharedFolderPath(root, "../escape"));
  fs::remove_all(root);
}

TEST(JsonHelperTest, ArraysAreWrappedInNotes) {
  const std::string json = JsonHelper::ToJson(std::vector<Note>{{1}, {2}});
  EXPECT_EQ(nlohmann::json::parse(json), (nlohmann::json{{"notes", {{{"a", 1}}, {{"a", 2}}}}}));
  EXPECT_EQ(JsonHelper::FromJsonToArray<Note>(json).size(), 2u);
}
