#pragma once
// Small helpers of the kit: text trimming, packaged and shared paths, image fitting, and a
// lookup of service classes by name (the registry stands in for run-time type search).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "kit/core/ServiceClass.h"

namespace engine::ui {
class RectTransform;
}

namespace Utils {

// Longer than TEXT_DISPLAY_LIMIT characters: the first 17 and "...". Counts characters, not
// bytes, so a multi-byte character is never cut in half.
std::string TrimLongText(const std::string& input);

// The URL of a file packaged in the Android application archive. A name that would leave the
// archive's asset folder (absolute, or with a ".." part) gives "" and a warning.
std::string GetStreamingAssetPathForWWW(const std::string& dataPath, const std::string& name);

// "<root>/Kestrune/<appGroupID>/", made when missing. `root` is the device's shared storage
// ("/storage/emulated/0" on a phone). A group id that is not a plain name gives none.
std::optional<std::filesystem::path> GetSharedFolderPath(const std::filesystem::path& root, const std::string& appGroupID);

// Fits an image of `textureSize` (zero: no texture) into its parent, keeping its aspect and
// leaving `padding` (a fraction) free; returns the element's resulting size.
engine::Vec2 ResizeRawImgToParent(engine::ui::RectTransform& rawImg, engine::Vec2 textureSize, float padding);
// The same arithmetic without a UI element: parent size, z rotation in degrees.
engine::Vec2 FitSize(engine::Vec2 parent, float zRotationDegrees, engine::Vec2 textureSize, float padding);

// A service class by name in the given modules (the first module that has it; with a module
// name, only that module).
const ServiceClass* FindClass(const std::vector<ServiceModule>& modules, const std::string& moduleName,
                              const std::string& className);

}  // namespace Utils
