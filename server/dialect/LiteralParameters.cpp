#include "server/dialect/LiteralParameters.h"

#include "server/dialect/SqlLiteral.h"
#include "server/dialect/Tokenizer.h"

namespace server {
namespace {

// More literals than this make a statement of many rows (a bulk insert), seldom sent twice.
constexpr size_t kMostLiterals = 64;

bool IsAnyWord(const Token& token, std::initializer_list<std::string_view> words) {
  for (std::string_view word : words) {
    if (token.IsWord(word)) return true;
  }
  return false;
}

bool IsParameterisedKind(const Token& first) {
  return IsAnyWord(first, {"select", "insert", "update", "delete", "with", "replace", "values"});
}

// A quoted run closed by its own quote: the tokenizer ends an unclosed one with the text,
// and the engine must report that, not a parameter in its place.
bool IsClosed(std::string_view quoted) {
  if (quoted.size() < 2) return false;
  size_t i = 1;
  while (i < quoted.size()) {
    if (quoted[i] == '\'') {
      if (i + 1 == quoted.size()) return true;
      if (quoted[i + 1] != '\'') return false;
      i += 2;
    } else {
      ++i;
    }
  }
  return false;
}

// Marks of parameters other than a plain '?', and quotes of names the tokenizer does not
// know ([name], `name`), within which a quote would be read wrongly.
bool MarksOrQuotesOtherwise(const std::vector<Token>& tokens) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.kind != Token::Kind::Symbol) continue;
    for (std::string_view mark : {"[", "`", ":", "::", "@", "$", "#"}) {
      if (t.IsSymbol(mark)) return true;
    }
    if (t.IsSymbol("?") && i + 1 < tokens.size() &&
        (tokens[i + 1].kind == Token::Kind::Number || tokens[i + 1].kind == Token::Kind::Word))
      return true;
  }
  return false;
}

// What holds at one depth of parentheses while the text is read.
struct Level {
  bool resultList = false;   // between SELECT (or RETURNING) and the end of its column list
  bool patternCall = false;  // the arguments of like(...), glob(...) and their kind
};

// The words that end a SELECT's result column list at its own depth.
bool EndsResultList(const Token& word, const Token* before, const Token* beforeThat) {
  if (word.IsWord("from")) {
    // "a IS [NOT] DISTINCT FROM b" is a comparison, not the FROM clause.
    bool distinct = before && before->IsWord("distinct") && beforeThat &&
                    (beforeThat->IsWord("is") || beforeThat->IsWord("not"));
    return !distinct;
  }
  return IsAnyWord(word, {"where", "group", "having", "window", "order", "limit", "union",
                          "intersect", "except"});
}

bool IsPatternWord(const Token& word) {
  return IsAnyWord(word, {"like", "glob", "regexp", "match"});
}

}  // namespace

std::optional<ParameterisedText> LiteralsAsParameters(std::string_view sql) {
  std::vector<Token> tokens = Tokenize(sql);
  size_t first = 0;
  while (first < tokens.size() && tokens[first].IsBlank()) ++first;
  if (first == tokens.size() || !IsParameterisedKind(tokens[first])) return std::nullopt;
  if (MarksOrQuotesOtherwise(tokens)) return std::nullopt;

  // Which string tokens become parameters, decided in one pass.
  std::vector<size_t> literals;
  std::vector<Level> levels(1);
  const Token* before = nullptr;      // the last solid token
  const Token* beforeThat = nullptr;  // the one before it
  int own = 0;
  for (size_t i = first; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.IsBlank()) continue;
    if (t.IsSymbol("?")) ++own;
    if (t.IsSymbol("(")) {
      levels.push_back({.patternCall = before && IsPatternWord(*before)});
    } else if (t.IsSymbol(")")) {
      if (levels.size() > 1) levels.pop_back();
    } else if (t.IsWord("select") || t.IsWord("returning")) {
      levels.back().resultList = true;
    } else if (t.kind == Token::Kind::Word && EndsResultList(t, before, beforeThat)) {
      levels.back().resultList = false;
    } else if (t.kind == Token::Kind::String) {
      bool kept = !IsClosed(t.text);
      // A prefix (x'0A') or a name's part ('t'.col) belongs to the literal.
      kept =
          kept || (i > 0 && !tokens[i - 1].IsBlank() && tokens[i - 1].kind != Token::Kind::Symbol);
      kept =
          kept ||
          (before && (before->IsSymbol(".") || IsPatternWord(*before) || before->IsWord("escape")));
      size_t next = i + 1;
      while (next < tokens.size() && tokens[next].IsBlank()) ++next;
      kept = kept || (next < tokens.size() && tokens[next].IsSymbol("."));
      for (const Level& level : levels) kept = kept || level.resultList || level.patternCall;
      if (!kept) literals.push_back(i);
    }
    beforeThat = before;
    before = &t;
  }
  if (literals.empty() || literals.size() > kMostLiterals) return std::nullopt;

  ParameterisedText result;
  result.ownParameters = own;
  result.text.reserve(sql.size() + 4 * (literals.size() + static_cast<size_t>(own)));
  int ownSeen = 0;
  size_t nextLiteral = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (nextLiteral < literals.size() && literals[nextLiteral] == i) {
      ++nextLiteral;
      result.text += "?" + std::to_string(own + static_cast<int>(nextLiteral));
      result.values.push_back(*SqlLiteral(t.text));
    } else if (t.IsSymbol("?")) {
      result.text += "?" + std::to_string(++ownSeen);
    } else {
      result.text += t.text;
    }
  }
  return result;
}

}  // namespace server
