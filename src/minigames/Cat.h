#pragma once
// Joins text and whole numbers into one string by appending, which also keeps g++ 12 from a
// false overlap warning that "literal" + std::to_string(...) sets off.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace cat_detail {
inline void Append(std::string& out, std::string_view part) { out.append(part); }
template <class N, std::enable_if_t<std::is_integral_v<N>, int> = 0>
void Append(std::string& out, N number) {
  out.append(std::to_string(number));
}
}  // namespace cat_detail

template <class... Parts>
std::string Cat(const Parts&... parts) {
  std::string out;
  (cat_detail::Append(out, parts), ...);
  return out;
}
