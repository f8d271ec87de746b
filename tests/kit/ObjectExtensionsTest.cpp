/*
 * Turns name-to-value maps into objects and back, using a table of fields that each type supplies.
 * Profile is a small type with such a table, including a private field, and LocalData comes from
 * the kit. ToObject fills a new object from a map, and AsDictionary reads the fields its flags
 * select, so a full dictionary fed back into ToObject must give an equal object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "kit/core/LocalData.h"
#include "kit/core/ObjectExtensions.h"

namespace {

class Profile {
 public:
  std::string name;
  int level = 0;
  int secret() const { return secret_; }

 private:
  // The table takes the address of secret_, which is private.
  friend struct FieldTable<Profile>;
  int secret_ = 0;
};

}  // namespace

// Stands outside the unnamed namespace because a specialization must be declared in a namespace
// enclosing its template, and before the first ToObject<Profile>, which would otherwise use the
// primary template.
template <>
struct FieldTable<Profile> {
  static constexpr auto fields() {
    // The false on secret_ marks it as non-public, which is what the binding flags select by.
    return std::make_tuple(Field("name", &Profile::name), Field("level", &Profile::level),
                           Field("secret_", &Profile::secret_, false));
  }
};

TEST(ObjectExtensionsTest, ToObjectSetsTheFieldsTheMapNames) {
  // A key without a matching field is passed over.
  const LocalData data = ObjectExtensions::ToObject<LocalData>({{"fbName", "Mia"}, {"unknown", 3}});
  EXPECT_EQ(data.fbName, "Mia");

  const Profile profile = ObjectExtensions::ToObject<Profile>({{"level", 7}, {"secret_", 42}});
  EXPECT_EQ(profile.name, "");
  EXPECT_EQ(profile.level, 7);
  EXPECT_EQ(profile.secret(), 42);
}

TEST(ObjectExtensionsTest, ValueOfTheWrongKindLeavesTheDefaultAndWarns) {
  engine::LogCapture log;
  const Profile profile = ObjectExtensions::ToObject<Profile>({{"name", "Leo"}, {"level", "high"}});
  EXPECT_EQ(profile.name, "Leo");
  EXPECT_EQ(profile.level, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Field level"), 1);
  EXPECT_EQ(log.Count("high"), 0);  // values stay out of the log
}

TEST(ObjectExtensionsTest, AsDictionaryTakesTheSelectedFields) {
  Profile source = ObjectExtensions::ToObject<Profile>({{"name", "Ava"}, {"level", 3}, {"secret_", 9}});
  using B = BindingFlags;
  struct Case {
    BindingFlags flags;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {ObjectExtensions::kDefaultBinding, {"level", "name", "secret_"}},
      {B::Instance | B::Public, {"level", "name"}},
      {B::Instance | B::NonPublic, {"secret_"}},
      {B::Public | B::NonPublic, {}},  // neither instance nor static: nothing
      {B::Static | B::Public, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : ObjectExtensions::AsDictionary(source, c.flags)) keys.push_back(key);
    // The keys come in alphabetical order and not in table order, where name stands before level.
    EXPECT_EQ(keys, c.keys) << static_cast<uint32_t>(c.flags);
  }
  const FieldMap all = ObjectExtensions::AsDictionary(source);
  EXPECT_EQ(all.at("name"), "Ava");
  EXPECT_EQ(all.at("secret_"), 9);
  // The two directions agree.
  const Profile copy = ObjectExtensions::ToObject<Profile>(all);
  EXPECT_EQ(copy.name, "Ava");
  EXPECT_EQ(copy.level, 3);
  EXPECT_EQ(copy.secret(), 9);
}
