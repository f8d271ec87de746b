/*
 * Forwards each call to the store held in one file-level pointer. Reads test the pointer and fall
 * back on their own, while writes, deletes and Save go through a helper that reports the first one
 * dropped. The pointer and the warning flag have no lock, so Bind must not run alongside other
 * calls.
 */
#include "engine/core/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace engine {
namespace {

// Not owned: unbind the store before destroying it, or later calls use a dangling pointer.
Preferences* bound = nullptr;
bool warned = false;

// The store to write to, or nullptr after the one warning about a dropped write.
Preferences* Writable(const char* what, const std::string& key) {
  // One flag covers all operations and keys: after a dropped SetInt, a dropped DeleteKey is
  // silent.
  if (bound == nullptr && !warned) {
    warned = true;
    Log::Warning(std::string("PlayerPrefs: no preferences store is bound; ") + what + " \"" + key +
                 "\" is dropped (and so is every write until one is bound)");
  }
  return bound;
}

}  // namespace

void PlayerPrefs::Bind(Preferences* store) {
  bound = store;
  // Binding or unbinding re-arms the warning, so the first write dropped after shutdown is
  // reported again.
  warned = false;
}

Preferences* PlayerPrefs::Bound() { return bound; }

void PlayerPrefs::SetInt(const std::string& key, int value) {
  if (Preferences* p = Writable("SetInt", key)) p->SetInt(key, value);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  return bound ? bound->GetInt(key, defaultValue) : defaultValue;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  if (Preferences* p = Writable("SetFloat", key)) p->SetFloat(key, value);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return bound ? bound->GetFloat(key, defaultValue) : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  if (Preferences* p = Writable("SetString", key)) p->SetString(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return bound ? bound->GetString(key, defaultValue) : defaultValue;
}

// With no store, these queries answer as an empty one would.
bool PlayerPrefs::HasKey(const std::string& key) { return bound && bound->HasKey(key); }
PrefsType PlayerPrefs::TypeOf(const std::string& key) { return bound ? bound->TypeOf(key) : PrefsType::None; }
std::vector<std::string> PlayerPrefs::Keys() { return bound ? bound->Keys() : std::vector<std::string>{}; }

void PlayerPrefs::DeleteKey(const std::string& key) {
  if (Preferences* p = Writable("DeleteKey", key)) p->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
  // The "*" only fills the key's place in the warning text.
  if (Preferences* p = Writable("DeleteAll", "*")) p->DeleteAll();
}

bool PlayerPrefs::Save() {
  Preferences* p = Writable("Save", "*");
  if (!p) return false;
  // The true below means a store took the request, not that the data was written.
  p->Save();
  return true;
}

}  // namespace engine
