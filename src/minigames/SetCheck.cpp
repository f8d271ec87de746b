/*
 * Finds the chains a template can play and collects what would stop them. Check settles the cases
 * that need no walk, then Walk follows the hand-overs depth first from the first member; each
 * branch has its own copy of the chain text, while all share one result. A member that is absent
 * or not built is noted without ending the walk, so one check can report several faults. The set
 * is complete when nothing was noted.
 */
#include "minigames/SetCheck.h"

#include <algorithm>

#include "minigames/Cat.h"

namespace {

// Chains have three or four links; anything longer is a loop in the data.
constexpr size_t kLongestChain = 12;

struct Walk {
  const MiniGameCatalog& catalog;
  const MiniGameSetInfo& set;
  const SetCheck::IsBuilt& built;
  SetCheckResult& result;

  // Branches that meet at the same member would report it twice, so each text is kept once.
  void Note(const std::string& what) {
    if (std::find(result.missing.begin(), result.missing.end(), what) == result.missing.end())
      result.missing.push_back(what);
  }

  void From(int32_t id, std::string chain, size_t depth) {
    chain += Cat(chain.empty() ? "" : ">", id);
    if (!set.Has(id)) Note(Cat(id, " not in the set"));
    else if (!built(id)) Note(Cat(id, " not built"));
    // The first link has depth 0, so 13 links pass and the 14th is reported; without this stop a
    // loop would recurse without end.
    if (depth > kLongestChain) {
      Note("a hand-over loop after " + chain);
      result.chains.push_back(chain);
      return;
    }
    const MiniGameCompletion& c = catalog.Game(id).completion;
    const std::vector<HandOverStep>& steps = c.StepsFor(set.Has(c.ifPresent));
    if (steps.empty()) {
      result.chains.push_back(chain);
      return;
    }
    for (const HandOverStep& step : steps) {
      const std::string link = Cat(step.owner, "(", step.index, ")");
      // The member itself was tested on entry, so only a different owner is looked at here.
      if (step.owner != id && !set.Has(step.owner)) Note(Cat("owner ", step.owner, " of ", link, " not in the set"));
      else if (step.owner != id && !built(step.owner)) Note(Cat("owner ", step.owner, " of ", link, " not built"));
      const HandOverTarget* target = catalog.Target(step.owner, step.index);
      if (!target) {
        Note(link + " has no target");
        result.chains.push_back(chain + ">?");
        continue;
      }
      // The text grows on entry: "26" handed to member 1 becomes "26>1".
      From(target->id, chain, depth + 1);
    }
  }
};

std::string Join(const std::vector<std::string>& items, const char* separator) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
  return out;
}

}  // namespace

std::string SetCheckResult::ChainText() const { return Join(chains, " or "); }
std::string SetCheckResult::MissingText() const { return Join(missing, ", "); }

SetCheckResult SetCheck::Check(const MiniGameCatalog& catalog, int32_t templateId, const IsBuilt& built,
                               bool templateExists) {
  SetCheckResult result;
  if (!IsMiniGameId(templateId)) {
    result.missing.push_back(Cat("no template ", templateId));
    return result;
  }
  const MiniGameSetInfo& set = catalog.Set(templateId);
  if (!templateExists) result.missing.push_back("template missing");
  // The walk starts from the first member, so an empty list has to return before front() is
  // called.
  if (set.members.empty()) {
    result.missing.push_back("no members listed");
    return result;
  }
  Walk{catalog, set, built, result}.From(set.members.front(), "", 0);
  result.complete = result.missing.empty();
  return result;
}
