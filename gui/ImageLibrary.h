#pragma once
// The images windows name (button icons, image controls, list icons), found by name in
// the folders the host gives: "Insert.ico", "~Insert.ico" (the '~' that marks an image
// linked into the program is ignored) or "Insert" with any image extension Qt reads.
// Used on the GUI thread only.

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gui {

class ImageLibrary {
 public:
  void AddFolder(std::filesystem::path folder);

  // A null pixmap or icon when the name is empty or no folder holds the image.
  QPixmap Pixmap(std::string_view name) const;
  QIcon Icon(std::string_view name) const;

 private:
  QString FileOf(std::string_view name) const;

  std::vector<std::filesystem::path> folders_;
  mutable std::map<std::string, QPixmap, std::less<>> cache_;
};

}  // namespace gui
