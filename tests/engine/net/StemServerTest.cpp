// The stem server itself: paths stay under the served folder, fault patterns, command line.
#include <gmock/gmock.h>

#include "NetFixture.h"
#include "StemPaths.h"
#include "StemServerArgs.h"

using ::testing::Contains;
using ::testing::HasSubstr;

// Builds a root with real files and a second folder beside it, then checks which request paths
// lead to a file. Paths that may not be served give nullopt.
TEST(StemPaths, OnlyFilesUnderTheRootResolve) {
  const fs::path root = MakeScratchFolder("root");
  const fs::path outside = MakeScratchFolder("outside");
  fs::create_directories(root / "sub");
  WriteFile(root / "a.mp3", "a");
  WriteFile(root / "sub" / "b.mp3", "b");
  WriteFile(outside / "secret.txt", "s");
  // Both links have harmless names without any "..", so only following them shows that their
  // targets lie outside the root.
  fs::create_directory_symlink(outside, root / "link");
  fs::create_symlink(outside / "secret.txt", root / "secret.mp3");

  // The expected path goes through canonical because the temporary folder may itself be reached
  // through a symlink.
  EXPECT_EQ(ResolveUnderRoot(root, "/a.mp3"), fs::canonical(root / "a.mp3"));
  EXPECT_EQ(ResolveUnderRoot(root, "//sub///b.mp3"), fs::canonical(root / "sub" / "b.mp3"));
  // Dot segments are refused even where they would stay inside: "/sub/../a.mp3" names a file that
  // exists and still gives nothing. The same holds for a path without its leading slash, and for
  // folders, backslashes and a colon.
  for (const char* path : {"", "a.mp3", "/", "/sub", "/missing.mp3", "/../outside/secret.txt", "/sub/../a.mp3",
                           "/./a.mp3", "/sub\\..\\a.mp3", "/link/secret.txt", "/secret.mp3", "/c:a.mp3"}) {
    EXPECT_EQ(ResolveUnderRoot(root, path), std::nullopt) << path;
  }
  fs::remove_all(root);
  fs::remove_all(outside);
}

TEST(StemFaults, GlobsMatchThePathWithOrWithoutItsSlash) {
  struct Case {
    const char* pattern;
    const char* path;
    bool match;
  };
  for (const auto& c : std::vector<Case>{{"*", "/a.mp3", true},
                                         {"*2.mp3", "/song2.mp3", true},
                                         {"song?_1.mp3", "/song2_1.mp3", true},
                                         {"/songs/*", "/songs/x/y.mp3", true},
                                         {"a*b*c", "/axxbyyc", true},
                                         {"*2.mp3", "/song2.mp3x", false},
                                         {"song2", "/song2_1.mp3", false},
                                         {"a*b*c", "/axxbyy", false}}) {
    EXPECT_EQ(StemFaults::Matches({c.pattern}, c.path), c.match) << c.pattern << " vs " << c.path;
  }
  EXPECT_FALSE(StemFaults::Matches({}, "/a.mp3"));
}

TEST(StemServerArgs, SwitchesBecomeOptions) {
  std::string error;
  // A repeated switch adds to its list and keeps the order, as the two --fail-404 patterns show.
  const auto args = ParseStemServerArgs({"--root", "/srv/stems", "--port", "8123", "--fail-404", "*2.mp3",
                                         "--fail-404", "*3.mp3", "--fail-500", "x", "--drop-mid-body", "y",
                                         "--slow-body", "4096", "--echo"},
                                        error);
  ASSERT_TRUE(args) << error;
  EXPECT_EQ(args->options.root, "/srv/stems");
  EXPECT_EQ(args->options.port, 8123);
  EXPECT_TRUE(args->options.echo);
  EXPECT_EQ(args->options.faults.fail404, (std::vector<std::string>{"*2.mp3", "*3.mp3"}));
  EXPECT_EQ(args->options.faults.fail500, std::vector<std::string>{"x"});
  EXPECT_EQ(args->options.faults.dropMidBody, std::vector<std::string>{"y"});
  EXPECT_EQ(args->options.faults.slowBodyBytesPerSecond, 4096);

  // In turn: no root at all, a switch without its value, a port above 65535, a number with
  // trailing letters, a negative rate, an unknown switch and a stray word.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{}, {"--root"}, {"--root", "d", "--port", "70000"}, {"--root", "d", "--port", "8x"},
        {"--root", "d", "--slow-body", "-5"}, {"--root", "d", "--bogus", "1"}, {"--root", "d", "extra"}}) {
    // Cleared each time, so a message left by the previous case can't satisfy the check below.
    error.clear();
    EXPECT_FALSE(ParseStemServerArgs(bad, error)) << ::testing::PrintToString(bad);
    EXPECT_FALSE(error.empty());
  }
}

TEST_F(NetFixture, ServerLogsEveryRequestAndFaultsChangeWhileRunning) {
  // Both requests use the same URL, so only the change of faults between them can explain the
  // different statuses.
  server->SetFaults({.fail404 = {"*"}});
  auto missing = http->Get(Url("/song2_1.mp3"));
  Finish(*missing);
  server->SetFaults({});
  auto found = http->Get(Url("/song2_1.mp3"));
  Finish(*found);
  EXPECT_EQ(missing->response().status, 404);
  EXPECT_EQ(found->response().status, 200);
  // The server logs a request once its answer is out, so the line may come just after it.
  const auto logged = [this](const std::string& line) {
    return PollUntil([&] {
      // The copy needs a name: begin and end taken from two ServerLog calls would belong to two
      // different vectors.
      const auto log = ServerLog();
      // Position 0 means the logged line starts with the text; whatever follows it is not checked.
      return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(line) == 0; });
    });
  };
  EXPECT_TRUE(logged("GET /song2_1.mp3 404"));
  EXPECT_TRUE(logged("GET /song2_1.mp3 200 300000 bytes"));
}

TEST(StemServer, ListensOnlyOnLoopbackAndRefusesAMissingFolder) {
  StemServer missing({.root = "/nonexistent/studio/stems"});
  std::string error;
  // A missing folder is reported by Start, through its result and the message, and not by the
  // constructor.
  EXPECT_FALSE(missing.Start(&error));
  EXPECT_THAT(error, HasSubstr("not a folder"));

  const fs::path root = MakeScratchFolder("loopback");
  StemServer server({.root = root, .log = [](const std::string&) {}});
  ASSERT_TRUE(server.Start(&error)) << error;
  EXPECT_GT(server.port(), 0);
  // No slash at the end, which is why the paths given to the fixture's Url begin with one.
  EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(server.port()));
  server.Stop();
  fs::remove_all(root);
}
