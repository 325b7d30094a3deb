#pragma once
// Reads and writes the rows of one file of the data module (a table or a view) through
// this thread's database connection, one record buffer at a time: fetch by a key, insert,
// update and delete, and reading in key order from a position. Results are the runtime's
// error codes (FileErrors.h); the driver's message of the last failure stays readable.
// There is one manager per file and thread (ForFile); the error handler set with
// SetErrors is shared by the managers of that file on all threads.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classlib/FileErrors.h"
#include "platform/classlib/RecordSql.h"
#include "platform/records/FileDefinition.h"
#include "server/drivers/Connection.h"

namespace classlib {

class FileManager {
 public:
  // This thread's manager of the file with that label ("RPTRTYPE"); an unknown label is a
  // programming error (std::invalid_argument).
  static FileManager& ForFile(std::string_view label);
  // This thread's manager of the file when it has made one and still holds it; null
  // otherwise, also once the thread (or the program) is ending and its managers are gone.
  static FileManager* ForFileIfMade(std::string_view label);

  explicit FileManager(const records::FileDefinition& file);
  FileManager(const FileManager&) = delete;
  FileManager& operator=(const FileManager&) = delete;

  const records::FileDefinition& File() const { return file_; }
  const std::string& Label() const { return file_.label; }
  // This thread's record buffer of the file.
  void* Buffer() const { return file_.buffer(); }

  void SetErrors(ErrorClass* errors);
  // The same for a file by its label, also one whose layout the data module does not
  // define yet; its managers take the handler when they are made.
  static void SetErrorsFor(std::string_view label, ErrorClass* errors);
  static ErrorClass* ErrorsFor(std::string_view label);
  ErrorClass* Errors() const;

  // Opening checks that the table answers (90 with the driver's message otherwise) and
  // counts; the last Close ends any reading in key order. The other operations open the
  // file on first use by themselves.
  int Open();
  int Close();
  bool IsOpen() const { return opened_ > 0; }
  // The use mode a window gives (2 to change rows, 3 to select one); the file is opened
  // on first use whatever the mode.
  int UseFile(int mode = 0);
  int UseMode() const { return useMode_; }

  // The row whose key fields equal those in the buffer ("RPT1:PK" or "PK"); for a key that
  // is not unique, the first such row in key order. 0, 35 or 90. The buffer holds the row.
  int Fetch(std::string_view key);
  int TryFetch(std::string_view key);
  // Adds the buffer as a row. An auto-numbered key field left 0 is given its number here
  // and stands in the buffer afterwards. 0, 40 (a duplicate key is refused, never
  // overwritten) or 90.
  int Insert();
  int TryInsert();
  // Writes the buffer over the row last read or written by this manager (its key fields
  // may change): only the columns the buffer changed since, so that what others wrote
  // to the row meanwhile (a header's totals kept from its lines) stands. 0, 33 when there
  // is no such row, 35 when it is gone meanwhile, 40 or 90.
  int Update();
  int TryUpdate();
  // Removes the row last read or written; afterwards there is none. 0, 33, 35 or 90.
  int Delete();
  int TryDelete();

  // Reading in key order: Set starts before the first row (Next) or after the last one
  // (Previous); SetFromBuffer starts at the key values in the buffer, so that Next gives
  // the first row at or after them and Previous the first at or before them. Next and
  // Previous give 0 with the row in the buffer, 33 at the end, or 90. Rows are read
  // ahead in pages; a page holds rows as they were when it was read.
  void Set(std::string_view key);
  void SetFromBuffer(std::string_view key);
  int Next();
  int TryNext();
  int Previous();
  int TryPrevious();
  // The rows of the first page read ahead (later pages grow up to 512 rows).
  void SetReadAhead(int rows);

  // Hands out the counter field of the row whose primary key is in the buffer and raises
  // it in the same statement; a missing row is created with the counter at 2 and hands
  // out 1. The buffer then holds the row's new counter. 0 or 90.
  // With a ceiling, a counter beyond it is not raised (nor a missing row created when 1
  // is beyond it): drawn is then the value above the ceiling, and the buffer holds it.
  int DrawCounter(std::string_view counterField, long long& drawn,
                  std::optional<long long> ceiling = std::nullopt);

  // The buffer cleared, ready for a new row (an auto-numbered field stays 0 until Insert).
  int PrimeRecord();
  void ClearBuffer();
  // A copy of the buffer kept under a number, to restore it or to see whether it changed.
  int SaveBuffer();
  void RestoreBuffer(int id, bool restore = true);
  bool EqualBuffer(int id) const;

  // The code and the message of this thread's last operation on the file.
  int ErrorCode() const { return last_.code; }
  const std::string& ErrorMessage() const { return last_.message; }

 private:
  struct Cursor {
    const records::KeyInfo* key = nullptr;
    std::vector<int> order;  // the key's columns, then the primary key's others
    bool fromBuffer = false;
    bool started = false;
    bool descending = false;
    bool exhausted = false;
    std::vector<server::SqlValue> last;  // order values of the row last handed out
    size_t filled = 0;                   // rows of the page read ahead
    size_t next = 0;                     // the page's next row to hand out
    int nextPage = 0;
  };

  server::Connection* Connect();
  const records::KeyInfo& KeyNamed(std::string_view name) const;
  int Fail(int code, std::string message);
  // 40 for a duplicate key, else 90, with the driver's message.
  int FailWith(const server::Status& error);
  int Succeed();
  int Reported(int code);
  std::vector<server::SqlValue> Values(const std::vector<int>& columns) const;
  int ReadRow(const server::Statement& statement, void* record);
  bool PrimaryKeyWhere(std::string& where, std::vector<server::SqlValue>& parameters);
  void KeepPosition();
  int Step(bool descending);
  int ReadPage(server::Connection& connection, bool descending);
  int InsertNumbered(server::Connection& connection);
  int Write(int (FileManager::*operation)(server::Connection&));
  int DoInsert(server::Connection& connection);
  int DoUpdate(server::Connection& connection);
  int DoDelete(server::Connection& connection);

  const records::FileDefinition& file_;
  const records::RecordLayout& layout_;
  int opened_ = 0;
  int useMode_ = 0;
  FileError last_;
  uint64_t connectionSerial_ = 0;
  std::optional<RecordSql> sql_;
  std::vector<std::string> fetchSql_;                      // per key, for key values without nulls
  std::optional<std::vector<server::SqlValue>> position_;  // primary key of the current row
  records::RecordLayout::RecordPtr asRead_{nullptr, nullptr};  // the current row as read or written
  Cursor cursor_;
  // The records a page is read into; kept from page to page.
  std::vector<records::RecordLayout::RecordPtr> page_;
  int readAhead_ = 32;
  std::map<int, records::RecordLayout::RecordPtr> saved_;
  int nextSaved_ = 1;
};

}  // namespace classlib
