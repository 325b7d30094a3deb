#include "server/drivers/StatementLease.h"

#include <utility>

namespace server {

StatementLease::StatementLease(StatementLease&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)),
      busy_(std::exchange(other.busy_, nullptr)),
      owned_(std::move(other.owned_)),
      error_(std::move(other.error_)) {}

StatementLease& StatementLease::operator=(StatementLease&& other) noexcept {
  if (this != &other) {
    Release();
    statement_ = std::exchange(other.statement_, nullptr);
    busy_ = std::exchange(other.busy_, nullptr);
    owned_ = std::move(other.owned_);
    error_ = std::move(other.error_);
  }
  return *this;
}

void StatementLease::Release() {
  if (statement_) statement_->Reset();
  if (busy_) *busy_ = false;
  statement_ = nullptr;
  busy_ = nullptr;
  owned_.reset();
}

}  // namespace server
