#include "server/dialect/SqlLiteral.h"

#include <charconv>

#include "server/dialect/Tokenizer.h"

namespace server {

std::optional<SqlValue> SqlLiteral(std::string_view text) {
  std::vector<Token> tokens;
  for (const Token& token : Tokenize(text)) {
    if (!token.IsBlank()) tokens.push_back(token);
  }
  bool negative = false;
  if (tokens.size() == 2 && (tokens[0].IsSymbol("-") || tokens[0].IsSymbol("+"))) {
    negative = tokens[0].IsSymbol("-");
    tokens.erase(tokens.begin());
    if (tokens[0].kind != Token::Kind::Number) return std::nullopt;
  }
  if (tokens.size() != 1) return std::nullopt;
  const Token& token = tokens[0];
  if (token.kind == Token::Kind::String) {
    std::string_view inner =
        token.text.substr(1, token.text.size() >= 2 ? token.text.size() - 2 : 0);
    std::string value;
    for (size_t i = 0; i < inner.size(); ++i) {
      value += inner[i];
      if (inner[i] == '\'' && i + 1 < inner.size() && inner[i + 1] == '\'') ++i;
    }
    return SqlValue::Text(std::move(value));
  }
  if (token.IsWord("null")) return SqlValue::Null();
  if (token.kind != Token::Kind::Number) return std::nullopt;
  long long whole = 0;
  auto [end, ec] = std::from_chars(token.text.data(), token.text.data() + token.text.size(), whole);
  if (ec == std::errc() && end == token.text.data() + token.text.size()) {
    return SqlValue::Integer(negative ? -whole : whole);
  }
  std::optional<core::Decimal> number = core::Decimal::Parse(token.text);
  if (!number) return std::nullopt;  // exponent forms go through the engine
  return SqlValue::Number(negative ? -*number : *number);
}

}  // namespace server
