#include "server/dialect/LiteralComparison.h"

#include "platform/core/Decimal.h"
#include "platform/core/Text.h"
#include "server/dialect/SqlLiteral.h"

namespace server {
namespace {

std::optional<core::Decimal> NumberOf(const Token& token) {
  std::optional<SqlValue> value = SqlLiteral(token.text);
  if (!value) return std::nullopt;
  if (token.kind == Token::Kind::String) return core::Decimal::Parse(core::Trim(value->AsText()));
  if (value->IsNumber()) return value->AsDecimal();
  return std::nullopt;
}

}  // namespace

std::optional<bool> CompareTextWithNumber(const Token& left, const Token& op, const Token& right) {
  bool pair = (left.kind == Token::Kind::String && right.kind == Token::Kind::Number) ||
              (left.kind == Token::Kind::Number && right.kind == Token::Kind::String);
  if (!pair || op.kind != Token::Kind::Symbol) return std::nullopt;
  bool equal = op.IsSymbol("="), unequal = op.IsSymbol("<>") || op.IsSymbol("!=");
  bool ordered = op.IsSymbol("<") || op.IsSymbol(">") || op.IsSymbol("<=") || op.IsSymbol(">=");
  if (!equal && !unequal && !ordered) return std::nullopt;
  std::optional<core::Decimal> a = NumberOf(left), b = NumberOf(right);
  if (!a || !b) {
    if (ordered) return std::nullopt;
    return unequal;
  }
  auto order = *a <=> *b;
  if (equal) return order == 0;
  if (unequal) return order != 0;
  if (op.IsSymbol("<")) return order < 0;
  if (op.IsSymbol(">")) return order > 0;
  if (op.IsSymbol("<=")) return order <= 0;
  return order >= 0;
}

}  // namespace server
