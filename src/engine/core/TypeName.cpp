/*
 * Turns the compiler's type names into readable ones and trims their scopes.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>
#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace engine {

std::string Demangle(const char* mangled) {
#if defined(__GNUG__)
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> pretty(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  if (status == 0 && pretty) return pretty.get();
#endif
  return mangled;
}

std::string ShortTypeNameOf(const std::type_info& type) {
  const std::string name = TypeNameOf(type);
  // Searching backwards from the first '<' ignores scopes in template arguments: a::Box<b::C>
  // gives Box<b::C>. Without a '<' the whole name is searched.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
