#include "server/dialect/Tokenizer.h"

#include "platform/core/Text.h"

namespace server {
namespace {

bool IsWordStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

bool IsWordChar(char c) {
  return IsWordStart(c) || (c >= '0' && c <= '9') || c == '$' || c == '#' || c == '@';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The end of a quoted run that starts at `at` (the opening quote); a doubled quote stands
// for one quote inside. An unclosed run ends with the text, and the engine reports it.
size_t QuotedEnd(std::string_view sql, size_t at, char quote) {
  size_t i = at + 1;
  while (i < sql.size()) {
    if (sql[i] == quote) {
      if (i + 1 < sql.size() && sql[i + 1] == quote) {
        i += 2;
        continue;
      }
      return i + 1;
    }
    ++i;
  }
  return sql.size();
}

size_t NumberEnd(std::string_view sql, size_t at) {
  size_t i = at;
  while (i < sql.size() && IsDigit(sql[i])) ++i;
  if (i < sql.size() && sql[i] == '.') {
    ++i;
    while (i < sql.size() && IsDigit(sql[i])) ++i;
  }
  if (i < sql.size() && (sql[i] == 'e' || sql[i] == 'E')) {
    size_t j = i + 1;
    if (j < sql.size() && (sql[j] == '+' || sql[j] == '-')) ++j;
    if (j < sql.size() && IsDigit(sql[j])) {
      i = j;
      while (i < sql.size() && IsDigit(sql[i])) ++i;
    }
  }
  return i;
}

}  // namespace

bool Token::IsWord(std::string_view word) const {
  return kind == Kind::Word && core::EqualsIgnoreCase(text, word);
}

bool Token::IsSymbol(std::string_view symbol) const {
  return kind == Kind::Symbol && text == symbol;
}

std::string_view Token::Name() const {
  if (kind == Kind::QuotedName && text.size() >= 2) return text.substr(1, text.size() - 2);
  return text;
}

std::vector<Token> Tokenize(std::string_view sql) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < sql.size()) {
    char c = sql[i];
    size_t end = i + 1;
    Token::Kind kind = Token::Kind::Symbol;
    if (IsSpace(c)) {
      kind = Token::Kind::Space;
      while (end < sql.size() && IsSpace(sql[end])) ++end;
    } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      kind = Token::Kind::Comment;
      end = sql.find('\n', i);
      end = end == std::string_view::npos ? sql.size() : end;
    } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
      kind = Token::Kind::Comment;
      end = sql.find("*/", i + 2);
      end = end == std::string_view::npos ? sql.size() : end + 2;
    } else if (c == '\'') {
      kind = Token::Kind::String;
      end = QuotedEnd(sql, i, '\'');
    } else if (c == '"') {
      kind = Token::Kind::QuotedName;
      end = QuotedEnd(sql, i, '"');
    } else if (IsWordStart(c)) {
      kind = Token::Kind::Word;
      while (end < sql.size() && IsWordChar(sql[end])) ++end;
    } else if (IsDigit(c) || (c == '.' && i + 1 < sql.size() && IsDigit(sql[i + 1]))) {
      kind = Token::Kind::Number;
      end = NumberEnd(sql, c == '.' ? i + 1 : i);
      if (c == '.') end = std::max(end, i + 2);
    } else if (i + 1 < sql.size()) {
      std::string_view pair = sql.substr(i, 2);
      if (pair == "<=" || pair == ">=" || pair == "<>" || pair == "!=" || pair == "||" ||
          pair == "::") {
        end = i + 2;
      }
    }
    tokens.push_back(Token{kind, sql.substr(i, end - i)});
    i = end;
  }
  return tokens;
}

std::string Join(const std::vector<Token>& tokens) {
  std::string text;
  for (const Token& t : tokens) text += t.text;
  return text;
}

}  // namespace server
