#pragma once
// The settings the module gives the access library when it loads: the data path and the
// default typeface of the library's windows. Process-wide; thread-safe.

#include <mutex>
#include <string>

namespace accesslib {

struct DefaultFont {
  std::string typeface;
  int size = 0;
  int weight = 0;
};

class AccessSettings {
 public:
  static AccessSettings& Instance();

  void SetDataPath(std::string path);
  std::string DataPath() const;
  void SetFont(DefaultFont font);
  DefaultFont Font() const;

 private:
  AccessSettings() = default;

  mutable std::mutex mutex_;
  std::string dataPath_;
  DefaultFont font_;
};

}  // namespace accesslib
