#include "torva/frame/KeptName.h"

#include <mutex>
#include <set>

namespace torva {

std::string_view KeptName(std::string text) {
  static std::mutex mutex;
  // The nodes of a set never move, so the views stay valid.
  static std::set<std::string, std::less<>> kept;
  std::lock_guard lock(mutex);
  return *kept.insert(std::move(text)).first;
}

std::string_view KeptField(std::string_view prefix, std::string_view field) {
  return KeptName(std::string(prefix) + ":" + std::string(field));
}

std::string_view KeptControl(std::string_view prefix, std::string_view field) {
  return KeptName("?" + std::string(prefix) + ":" + std::string(field));
}

}  // namespace torva
