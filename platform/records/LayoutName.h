#pragma once
// A table's name or prefix given as a template argument ("PXHeader1"), for the record
// structs that several tables of one layout share. A constant; thread-safe.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace records {

template <size_t N>
struct LayoutName {
  constexpr LayoutName(const char (&text)[N]) { std::copy_n(text, N, chars); }
  constexpr std::string_view View() const { return std::string_view(chars, N - 1); }
  char chars[N];
};

}  // namespace records
