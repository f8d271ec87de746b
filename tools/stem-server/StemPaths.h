#pragma once
// Maps a request path onto a file under the served folder, refusing anything that would leave
// it: "..", ".", backslashes, NUL, and symbolic links that point outside.
#include <filesystem>
#include <optional>
#include <string_view>

// The regular file `urlPath` names under `root`, or nothing.
std::optional<std::filesystem::path> ResolveUnderRoot(const std::filesystem::path& root, std::string_view urlPath);
