/*
 * Runs a compiled statement whose trailing parameters stand for literals of the text, binding them
 * on the first step after construction or Reset.
 */
#include "server/drivers/LiteralBoundStatement.h"

namespace server {

LiteralBoundStatement::LiteralBoundStatement(Statement& compiled, std::vector<SqlValue> literals,
                                             int ownParameters)
    : compiled_(&compiled), literals_(std::move(literals)), ownParameters_(ownParameters) {}

// Needs owned_ declared before compiled_, because members initialise in declaration order.
LiteralBoundStatement::LiteralBoundStatement(std::unique_ptr<Statement> compiled,
                                             std::vector<SqlValue> literals, int ownParameters)
    : owned_(std::move(compiled)),
      compiled_(owned_.get()),
      literals_(std::move(literals)),
      ownParameters_(ownParameters) {}

Statement::Step LiteralBoundStatement::Next() {
  if (!literalsBound_) {
    // Literals follow the caller's own parameters, counted from 1: with two of those, the first
    // literal binds at 3.
    for (size_t i = 0; i < literals_.size(); ++i)
      compiled_->Bind(ownParameters_ + static_cast<int>(i) + 1, literals_[i]);
    literalsBound_ = true;
  }
  Step step = compiled_->Next();
  if (step == Step::Error) error_ = compiled_->Error();
  return step;
}

void LiteralBoundStatement::Reset() {
  compiled_->Reset();
  // Makes the next run bind the literals again.
  literalsBound_ = false;
  error_ = Status::Ok();
}

}  // namespace server
