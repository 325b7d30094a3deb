#pragma once
// A statement lent by a connection for one use: the statement is reset and handed back
// (or freed, when it was made for this use only) when the lease ends. Move-only; belongs
// to the connection's thread.

#include <memory>

#include "server/drivers/Statement.h"
#include "server/drivers/Status.h"

namespace server {

class StatementLease {
 public:
  // A lease that holds no statement, only the reason why.
  explicit StatementLease(Status error) : error_(std::move(error)) {}
  // A statement of the connection's cache, marked busy while lent.
  StatementLease(Statement* cached, bool* busy) : statement_(cached), busy_(busy) { *busy_ = true; }
  // A statement made for this use only.
  explicit StatementLease(std::unique_ptr<Statement> owned)
      : statement_(owned.get()), owned_(std::move(owned)) {}
  // A statement made for this use over one of the connection's cache (which it runs),
  // marked busy while lent.
  StatementLease(std::unique_ptr<Statement> owned, bool* busy)
      : statement_(owned.get()), busy_(busy), owned_(std::move(owned)) {
    *busy_ = true;
  }

  StatementLease(StatementLease&& other) noexcept;
  StatementLease& operator=(StatementLease&& other) noexcept;
  StatementLease(const StatementLease&) = delete;
  StatementLease& operator=(const StatementLease&) = delete;
  ~StatementLease() { Release(); }

  bool Ok() const { return statement_ != nullptr; }
  const Status& Error() const { return statement_ ? statement_->Error() : error_; }
  Statement* operator->() const { return statement_; }
  Statement& operator*() const { return *statement_; }

 private:
  void Release();

  Statement* statement_ = nullptr;
  bool* busy_ = nullptr;
  std::unique_ptr<Statement> owned_;
  Status error_;
};

}  // namespace server
