#include "gui/ImageLibrary.h"

#include <QFileInfo>
#include <array>

#include <QApplication>
#include <QStyle>

namespace gui {

namespace {

constexpr std::array<const char*, 6> kExtensions{".png", ".ico", ".svg", ".bmp", ".gif", ".jpg"};

}  // namespace

void ImageLibrary::AddFolder(std::filesystem::path folder) {
  folders_.push_back(std::move(folder));
  cache_.clear();
}

QString ImageLibrary::FileOf(std::string_view name) const {
  if (!name.empty() && name.front() == '~') name.remove_prefix(1);
  // A name is looked up inside the folders only: it never reaches outside them.
  if (name.empty() || name.find('/') != std::string_view::npos ||
      name.find('\\') != std::string_view::npos || name == "." || name == "..") {
    return {};
  }
  std::string file(name);
  for (const auto& folder : folders_) {
    std::filesystem::path exact = folder / file;
    if (QFileInfo(QString::fromStdString(exact.string())).isFile()) {
      return QString::fromStdString(exact.string());
    }
    for (const char* extension : kExtensions) {
      std::filesystem::path other = folder / (file + extension);
      if (QFileInfo(QString::fromStdString(other.string())).isFile()) {
        return QString::fromStdString(other.string());
      }
    }
  }
  return {};
}

QPixmap ImageLibrary::Pixmap(std::string_view name) const {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  QString file = FileOf(name);
  QPixmap pixmap = file.isEmpty() ? QPixmap() : QPixmap(file);
  cache_.emplace(std::string(name), pixmap);
  return pixmap;
}

QIcon ImageLibrary::Icon(std::string_view name) const {
  QPixmap pixmap = Pixmap(name);
  if (!pixmap.isNull()) return QIcon(pixmap);
  // The images the lists' own buttons name, when no folder has them: the desktop's own.
  QString base = QFileInfo(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
                     .completeBaseName()
                     .toLower();
  if (base == QStringLiteral("clear")) {
    return QApplication::style()->standardIcon(QStyle::SP_LineEditClearButton);
  }
  if (base == QStringLiteral("refresh")) {
    return QApplication::style()->standardIcon(QStyle::SP_BrowserReload);
  }
  return {};
}

}  // namespace gui
