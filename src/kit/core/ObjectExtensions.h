#pragma once
// Conversions between records and field maps (field name -> value). C++ has no run-time field
// lookup, so a record takes part by listing its fields in a FieldTable specialisation:
//
//   template <> struct FieldTable<LocalData> {
//     static constexpr auto fields() { return std::make_tuple(Field("fbName", &LocalData::fbName)); }
//   };
//
// Values are JSON values, converted with the field type's from_json / to_json. A field whose
// value does not convert keeps its default and is named in one warning; the value is not
// logged, since maps may carry keys or personal data.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

// Which fields AsDictionary takes, as with run-time field selection: an instance field is taken
// when Instance is set and Public or NonPublic matches its declared access. (The tables list
// instance fields only, so Static alone selects nothing.)
enum class BindingFlags : uint32_t { Default = 0, Instance = 4, Static = 8, Public = 16, NonPublic = 32 };
constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
  return static_cast<BindingFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(BindingFlags set, BindingFlags flag) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

using FieldMap = std::map<std::string, nlohmann::json>;

template <class T, class M>
struct FieldDescriptor {
  const char* name;
  M T::*member;
  bool isPublic;
};

template <class T, class M>
constexpr FieldDescriptor<T, M> Field(const char* name, M T::*member, bool isPublic = true) {
  return {name, member, isPublic};
}

template <class T>
struct FieldTable;  // specialised by each record that takes part

namespace ObjectExtensions {

inline constexpr BindingFlags kDefaultBinding = BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;

void WarnUnconvertible(const char* field);

template <class T>
T ToObject(const FieldMap& map) {
  T object{};
  std::apply(
      [&](const auto&... field) {
        auto assign = [&](const auto& f) {
          auto it = map.find(f.name);
          if (it == map.end()) return;
          try {
            object.*(f.member) = it->second.template get<std::remove_cvref_t<decltype(object.*(f.member))>>();
          } catch (const nlohmann::json::exception&) {
            WarnUnconvertible(f.name);
          }
        };
        (assign(field), ...);
      },
      FieldTable<T>::fields());
  return object;
}

template <class T>
FieldMap AsDictionary(const T& source, BindingFlags bindingAttr = kDefaultBinding) {
  FieldMap map;
  if (!HasFlag(bindingAttr, BindingFlags::Instance)) return map;
  std::apply(
      [&](const auto&... field) {
        auto take = [&](const auto& f) {
          const bool wanted = f.isPublic ? HasFlag(bindingAttr, BindingFlags::Public)
                                         : HasFlag(bindingAttr, BindingFlags::NonPublic);
          if (wanted) map[f.name] = nlohmann::json(source.*(f.member));
        };
        (take(field), ...);
      },
      FieldTable<T>::fields());
  return map;
}

}  // namespace ObjectExtensions
