#include "platform/access/AccessSettings.h"

namespace accesslib {

AccessSettings& AccessSettings::Instance() {
  static AccessSettings settings;
  return settings;
}

void AccessSettings::SetDataPath(std::string path) {
  std::lock_guard lock(mutex_);
  dataPath_ = std::move(path);
}

std::string AccessSettings::DataPath() const {
  std::lock_guard lock(mutex_);
  return dataPath_;
}

void AccessSettings::SetFont(DefaultFont font) {
  std::lock_guard lock(mutex_);
  font_ = std::move(font);
}

DefaultFont AccessSettings::Font() const {
  std::lock_guard lock(mutex_);
  return font_;
}

}  // namespace accesslib
