/*
 * Decides where song stems live and writes the JSON catalogue that lists the songs. Both depend on
 * whether a song is shipped: shipped ones get empty URLs and preload 1, the others a local server
 * address and preload 0.
 */
#include "Catalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Songs.h"

namespace assetgen {

// Stem 2 of a file "abc" becomes "abc2.mp3" in either folder.
std::filesystem::path StemPath(const std::filesystem::path& outDir, const std::string& file, bool shipped, int stem) {
  const std::string name = file + std::to_string(stem) + ".mp3";
  return shipped ? outDir / "StreamingAssets" / "Songs" / name : outDir / "Stems" / name;
}

void WriteCatalogue(const std::filesystem::path& outDir, int port) {
  // The ordered type writes keys in insertion order rather than sorted, so the output layout
  // follows the assignments below.
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/";
  for (const SongPlan& p : SongPlans()) {
    nlohmann::ordered_json e;
    e["id"] = std::to_string(p.id);
    e["file"] = p.file;
    e["artist"] = p.artist;
    e["title"] = p.title;
    e["tab"] = "";
    for (int n = 1; n <= 4; ++n) e["url" + std::to_string(n)] = p.shipped ? "" : base + p.file + std::to_string(n);
    e["preload"] = p.shipped ? 1 : 0;
    entries.push_back(e);
  }
  nlohmann::ordered_json root;
  root["c"] = entries;
  const auto path = outDir / "StreamingAssets" / "songs.json";
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << root.dump(2) << "\n";
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace assetgen
