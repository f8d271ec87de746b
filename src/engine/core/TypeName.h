#pragma once
// The readable name of a C++ type as the compiler spells it in source ("engine::Camera"), for
// logs and for the service container's lookups by name.
#include <string>
#include <typeinfo>

namespace engine {

// The demangled form of a type_info name; the raw name where it cannot be demangled.
std::string Demangle(const char* mangled);

inline std::string TypeNameOf(const std::type_info& type) { return Demangle(type.name()); }

// The same without its namespaces or enclosing classes ("Camera" for engine::Camera); template
// arguments keep theirs.
std::string ShortTypeNameOf(const std::type_info& type);

}  // namespace engine
