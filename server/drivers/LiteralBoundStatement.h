#pragma once
// A compiled statement of a parameterised text (ParameterisedText) lent for one text that
// wrote its literals in place of the parameters after the caller's own: the caller binds
// its '?' marks as numbered in its own text, and the literals' values are bound before
// each run, also after a Reset. Belongs to its connection's thread.

#include <memory>
#include <vector>

#include "server/drivers/Statement.h"

namespace server {

class LiteralBoundStatement : public Statement {
 public:
  // Over a statement of the connection's cache, which outlives this one.
  LiteralBoundStatement(Statement& compiled, std::vector<SqlValue> literals, int ownParameters);
  // Over a statement compiled for this use only.
  LiteralBoundStatement(std::unique_ptr<Statement> compiled, std::vector<SqlValue> literals,
                        int ownParameters);

  void BindNull(int index) override { compiled_->BindNull(index); }
  void BindInteger(int index, long long value) override { compiled_->BindInteger(index, value); }
  void BindReal(int index, double value) override { compiled_->BindReal(index, value); }
  void BindText(int index, std::string_view value) override { compiled_->BindText(index, value); }
  void BindDecimal(int index, const core::Decimal& value) override {
    compiled_->BindDecimal(index, value);
  }

  Step Next() override;
  int ColumnCount() const override { return compiled_->ColumnCount(); }
  std::string ColumnName(int column) const override { return compiled_->ColumnName(column); }
  bool IsNull(int column) const override { return compiled_->IsNull(column); }
  long long Integer(int column) const override { return compiled_->Integer(column); }
  double Real(int column) const override { return compiled_->Real(column); }
  std::string_view Text(int column) const override { return compiled_->Text(column); }
  std::optional<core::Decimal> Decimal(int column) const override {
    return compiled_->Decimal(column);
  }
  SqlValue Value(int column) const override { return compiled_->Value(column); }
  long long Changes() const override { return compiled_->Changes(); }
  void Reset() override;

 private:
  std::unique_ptr<Statement> owned_;
  Statement* compiled_;
  std::vector<SqlValue> literals_;
  int ownParameters_;
  bool literalsBound_ = false;
};

}  // namespace server
