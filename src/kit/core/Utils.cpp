/*
 * Stateless helpers that check their input before they compute. Text is measured by counting UTF-8
 * lead bytes, and names are checked before they are joined to a path. FitSize does the image
 * arithmetic alone; ResizeRawImgToParent feeds it from a UI element and writes the result back.
 * FindClass searches lists that the caller owns.
 */
#include "kit/core/Utils.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "kit/core/Development.h"
#include "kit/core/KvtConfig.h"

namespace Utils {
namespace {

// Byte offsets of the first `count` characters of UTF-8 text (lead bytes).
size_t ByteLengthOf(const std::string& text, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    // Tested before counting, so i is where the first character left out begins: in "é1" with
    // count 1, the two bytes of "é" are passed and 2 is returned.
    if (seen == count) return i;
    ++seen;
  }
  return text.size();
}

// A relative name none of whose parts climbs out of the folder it is joined to.
bool InsideItsFolder(const std::string& name) {
  const std::filesystem::path path(name);
  if (path.has_root_path() || name.find('\\') != std::string::npos) return false;
  // Any ".." part is refused, even in "a/../b", which would still land inside.
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

size_t CharacterCount(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

}  // namespace

std::string TrimLongText(const std::string& input) {
  if (CharacterCount(input) <= static_cast<size_t>(KvtConfig::TEXT_DISPLAY_LIMIT)) return input;
  // Seventeen characters and three dots make 20 at most.
  return input.substr(0, ByteLengthOf(input, 17)) + "...";
}

std::string GetStreamingAssetPathForWWW(const std::string& dataPath, const std::string& name) {
  // Joining an absolute name would replace the whole base, archive and all.
  if (!InsideItsFolder(name)) {
    Development::Log("GetStreamingAssetPathForWWW: '" + name + "' is not a name inside the asset folder", LOG_WARNING);
    return {};
  }
  return (std::filesystem::path("jar:file://" + dataPath + "!/assets") / name).string();
}

std::optional<std::filesystem::path> GetSharedFolderPath(const std::filesystem::path& root, const std::string& appGroupID) {
  if (!PlainName(appGroupID)) return std::nullopt;
  // Joining an empty last part leaves the path ending in a separator.
  const std::filesystem::path folder = root / "Kestrune" / appGroupID / "";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return folder;
}

engine::Vec2 FitSize(engine::Vec2 parent, float zRotationDegrees, engine::Vec2 textureSize, float padding) {
  if (textureSize.x <= 0 || textureSize.y <= 0) return {0, 0};
  float W = parent.x, H = parent.y;
  const long quarter = std::lround(zRotationDegrees);
  // C++ keeps the sign in %, so 180 is added first: -90 gives 90 and swaps the sides, as 270 does,
  // while 180 gives 0 and does not.
  if (((quarter % 180) + 180) % 180 == 90) std::swap(W, H);
  const float q = 1 - padding;
  const float r = textureSize.x / textureSize.y;
  // Height is filled first, and width takes over only if the result is too wide. A 200x100 texture
  // in a 100x200 parent with padding 0.1 starts at 360x180, exceeds 90 and ends at 90x45.
  float h = q * H;
  float w = r * h;
  if (w > q * W) {
    w = q * W;
    h = w / r;
  }
  return {w, h};
}

engine::Vec2 ResizeRawImgToParent(engine::ui::RectTransform& rawImg, engine::Vec2 textureSize, float padding) {
  if (textureSize.x <= 0 || textureSize.y <= 0) {
    rawImg.sizeDelta = {0, 0};
    return rawImg.size();
  }
  engine::Transform* parentTransform = rawImg.transform().parent();
  auto* parent = parentTransform ? parentTransform->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!parent) return rawImg.size();
  const engine::Vec2 fitted = FitSize(parent->size(), rawImg.transform().localEulerAngles().z, textureSize, padding);
  // Keeps the anchors: the size is what the anchors' span does not give.
  const engine::Vec2 span = rawImg.size() - rawImg.sizeDelta;
  // With a span of 300 and a fitted width of 240, sizeDelta becomes -60.
  rawImg.sizeDelta = fitted - span;
  return rawImg.size();
}

const ServiceClass* FindClass(const std::vector<ServiceModule>& modules, const std::string& moduleName,
                              const std::string& className) {
  for (const ServiceModule& module : modules) {
    if (!moduleName.empty() && module.name != moduleName) continue;
    // Within one module the last class of that name wins. The pointer leads into the caller's
    // vector, so it holds only while that vector is unchanged.
    const ServiceClass* last = nullptr;
    for (const ServiceClass& c : module.classes)
      if (c.name == className) last = &c;
    if (last) return last;
  }
  return nullptr;
}

}  // namespace Utils
