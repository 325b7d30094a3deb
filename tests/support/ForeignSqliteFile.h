#pragma once
// Another application's SQLite file, for the tests that check that TORVA leaves such a
// database as it found it: a file in the rollback-journal mode with a table of customers
// and one of orders, in a temporary folder of its own that goes with the object. One
// test's; not copyable.

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace testsupport {

class ForeignSqliteFile {
 public:
  ForeignSqliteFile() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "torva-foreign.XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for a file");
    folder_ = pattern;
    sqlite3* db = nullptr;
    int rc = sqlite3_open(Path().c_str(), &db);
    if (rc == SQLITE_OK) {
      rc = sqlite3_exec(db,
                        "CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT);"
                        "INSERT INTO customers VALUES (1, 'Toko Makmur');"
                        "CREATE TABLE orders (id INTEGER PRIMARY KEY, customer INTEGER)",
                        nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("cannot write the other application's file");
    madeAs_ = Bytes();
  }
  ~ForeignSqliteFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  ForeignSqliteFile(const ForeignSqliteFile&) = delete;
  ForeignSqliteFile& operator=(const ForeignSqliteFile&) = delete;

  std::string Path() const { return (folder_ / "books.db").string(); }

  // Whether the file holds the bytes it was made with and nothing was left beside it (a
  // write-ahead log, a journal).
  bool Untouched() const {
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) ++files;
    return files == 1 && Bytes() == madeAs_;
  }

 private:
  std::string Bytes() const {
    std::ifstream in(Path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::filesystem::path folder_;
  std::string madeAs_;
};

}  // namespace testsupport
