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

}  // namespace engine
