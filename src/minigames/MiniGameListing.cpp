/*
 * Loads the catalogue from the asset directory, runs the set check on each id and writes one line
 * per id; an incomplete set is only reported in its line and still leaves the return value at 0.
 */
#include "minigames/MiniGameListing.h"

#include "minigames/MiniGameCatalog.h"
#include "minigames/MiniGameFamilies.h"
#include "minigames/SetCheck.h"

int MiniGameListing::Print(const std::filesystem::path& assetDir, std::ostream& out, std::ostream& errors) {
  std::string error;
  const std::optional<MiniGameCatalog> catalog = MiniGameCatalog::Load(assetDir / "data" / "minigames.json", error);
  if (!catalog) {
    errors << "studio: " << error << "\n";
    return 1;
  }
  const MiniGameFamilies& families = MiniGameFamilies::All();
  for (int32_t id = 1; id <= TOTAL_MINI_GAMES; ++id) {
    // The template argument keeps its default of true, since nothing is loaded here to test it
    // against.
    const SetCheckResult r = SetCheck::Check(*catalog, id, [&families](int32_t m) { return families.IsBuilt(m); });
    out << id << '\t' << catalog->Game(id).shortName << '\t' << families.FamilyOf(id) << "\tset=" << r.ChainText() << '\t'
        << (r.complete ? "complete" : "incomplete: " + r.MissingText()) << '\n';
  }
  return 0;
}
