#include "server/drivers/SqliteDecimalCollation.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "server/drivers/NumberText.h"

namespace server {
namespace {

int Collate(void*, int aLength, const void* a, int bLength, const void* b) {
  return SqliteDecimalCollation::Compare(
      std::string_view(static_cast<const char*>(a), static_cast<size_t>(aLength)),
      std::string_view(static_cast<const char*>(b), static_cast<size_t>(bLength)));
}

}  // namespace

int SqliteDecimalCollation::Compare(std::string_view a, std::string_view b) {
  std::optional<NumberText> x = NumberText::Scan(a);
  std::optional<NumberText> y = NumberText::Scan(b);
  if (x && y) return NumberText::Compare(*x, *y);
  if (x || y) return x ? -1 : 1;
  size_t common = std::min(a.size(), b.size());
  if (int bytes = common ? std::memcmp(a.data(), b.data(), common) : 0; bytes != 0) return bytes;
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

Status SqliteDecimalCollation::Install(sqlite3* db) {
  if (sqlite3_create_collation_v2(db, kName, SQLITE_UTF8, nullptr, &Collate, nullptr) !=
      SQLITE_OK) {
    return Status::Failure(sqlite3_errmsg(db));
  }
  return Status::Ok();
}

}  // namespace server
