#pragma once
// The files of the data module that the module uses, by their labels ("RPTRTYPE"): each
// gets the module's error manager when the module starts.

#include <array>
#include <cstddef>
#include <string_view>

namespace torva {

inline constexpr size_t kModuleFileCount = 159;

const std::array<std::string_view, kModuleFileCount>& ModuleFiles();

}  // namespace torva
