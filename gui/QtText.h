#pragma once
// Texts between the runtime (UTF-8 std::string) and Qt (QString), texts without their
// access-key marks, and the runtime's 0xRRGGBB colours as Qt colours. Stateless;
// thread-safe.

#include <QColor>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Control.h"

namespace gui {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) {
  return text.toUtf8().toStdString();
}

// None for the runtime's "no colour", which leaves the front end's default.
inline std::optional<QColor> ToQColor(int colour) {
  if (colour == runtime::kColorNone || colour < 0) return std::nullopt;
  return QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

// The text as shown without its access-key marks ("&Insert" reads "Insert", "&&" is a
// plain '&'), for widgets that show no access keys.
inline QString WithoutMnemonic(const QString& text) {
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

}  // namespace gui
