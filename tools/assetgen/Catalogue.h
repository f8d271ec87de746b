#pragma once
#include <filesystem>
#include <string>

namespace assetgen {

// StreamingAssets/songs.json: every song in id order; downloadable stems are addressed at
// http://127.0.0.1:<port>/<file><n> (".mp3" is appended by the game).
void WriteCatalogue(const std::filesystem::path& outDir, int port);
// Where stem n (1..4) of a song goes: shipped songs under StreamingAssets/Songs, the others in
// the folder the stem server serves.
std::filesystem::path StemPath(const std::filesystem::path& outDir, const std::string& file, bool shipped, int stem);

}  // namespace assetgen
