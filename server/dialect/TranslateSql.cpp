#include "server/dialect/TranslateSql.h"

#include <map>
#include <optional>

#include "platform/core/Text.h"
#include "server/dialect/ComparedSum.h"
#include "server/dialect/ExactLiteral.h"
#include "server/dialect/FunctionRewrites.h"
#include "server/dialect/LiteralComparison.h"
#include "server/dialect/Tokenizer.h"

namespace server {
namespace {

using Tokens = std::vector<Token>;

bool IsOwner(const Token& token) {
  return (token.kind == Token::Kind::Word || token.kind == Token::Kind::QuotedName) &&
         core::EqualsIgnoreCase(token.Name(), "DBA");
}

bool IsName(const Token& token) {
  return token.kind == Token::Kind::Word || token.kind == Token::Kind::QuotedName;
}

bool IsComparison(const Token& token) {
  for (std::string_view op : {"=", "<>", "!=", "<", ">", "<=", ">="}) {
    if (token.IsSymbol(op)) return true;
  }
  return false;
}

// Words after which a sign belongs to the number that follows it.
bool SignFollows(const Token& word) {
  static constexpr std::string_view kWords[] = {
      "and", "between", "by", "case", "else",   "having", "in",   "is",     "like", "limit",
      "not", "offset",  "on", "or",   "return", "select", "then", "values", "when", "where"};
  for (std::string_view w : kWords) {
    if (word.IsWord(w)) return true;
  }
  return false;
}

// Translates the tokens of one statement. Each parenthesised part is emitted on its own,
// so that what a "select first" inside it adds (its LIMIT) closes that part.
class StatementTranslator {
 public:
  StatementTranslator(const Tokens& tokens, Engine engine) : tokens_(tokens), engine_(engine) {
    PairIfs();
  }

  std::string Emit(size_t begin, size_t end) {
    std::string out;
    std::string tail;  // what the part adds after its last token
    size_t last = LastSolid(begin, end);
    for (size_t i = begin; i < end;) {
      i = EmitAt(i, end, out, tail);
      if (!tail.empty() && i > last) {
        out += tail;
        tail.clear();
      }
    }
    return out + tail;
  }

  // The index after the matching ')' of the '(' at open, or the end when unmatched.
  size_t Close(size_t open, size_t end) const {
    int depth = 0;
    for (size_t i = open; i < end; ++i) {
      if (tokens_[i].IsSymbol("(")) ++depth;
      if (tokens_[i].IsSymbol(")") && --depth == 0) return i + 1;
    }
    return end;
  }

  // The argument ranges between the '(' at open and its ')' (close is past the ')').
  std::vector<std::pair<size_t, size_t>> Arguments(size_t open, size_t close) const {
    std::vector<std::pair<size_t, size_t>> ranges;
    int depth = 0;
    size_t start = open + 1;
    for (size_t i = open + 1; i + 1 < close; ++i) {
      if (tokens_[i].IsSymbol("(")) ++depth;
      if (tokens_[i].IsSymbol(")")) --depth;
      if (depth == 0 && tokens_[i].IsSymbol(",")) {
        ranges.push_back({start, i});
        start = i + 1;
      }
    }
    if (close > open + 1 && (start < close - 1 || !ranges.empty()))
      ranges.push_back({start, close - 1});
    if (ranges.size() == 1 && LastSolid(ranges[0].first, ranges[0].second) == SIZE_MAX)
      ranges.clear();
    return ranges;
  }

  std::string EmitTrimmed(size_t begin, size_t end) {
    return std::string(core::Trim(Emit(begin, end)));
  }

  // While false, numeric literals are written as they are, for the arguments of a
  // routine call, whose literal values are read from the text exactly.
  void QuoteInexactNumbers(bool on) { quoteInexactNumbers_ = on; }

  size_t NextSolid(size_t i, size_t end) const {
    while (i < end && tokens_[i].IsBlank()) ++i;
    return i;
  }

 private:
  // True when the '-' or '+' at i is a sign rather than a subtraction or an addition: it
  // follows no value (the start, an operator or an opening parenthesis, a keyword).
  bool IsSign(size_t i) const {
    while (i > 0 && tokens_[i - 1].IsBlank()) --i;
    if (i == 0) return true;
    const Token& before = tokens_[i - 1];
    if (before.kind == Token::Kind::Symbol) return !before.IsSymbol(")") && !before.IsSymbol("?");
    return before.kind == Token::Kind::Word && SignFollows(before);
  }

  // A numeric literal at i, with the sign before it when there is one, that the engine
  // would read with fewer digits: written as its exact text (see ExactLiteral).
  std::optional<size_t> EmitExactNumber(size_t i, size_t end, std::string& out) const {
    if (!quoteInexactNumbers_) return std::nullopt;
    const Token& t = tokens_[i];
    bool sign = (t.IsSymbol("-") || t.IsSymbol("+")) && IsSign(i);
    size_t number = sign ? NextSolid(i + 1, end) : i;
    if (number >= end || tokens_[number].kind != Token::Kind::Number) return std::nullopt;
    auto exact = ExactLiteral(tokens_[number].text, sign && t.IsSymbol("-"), engine_);
    if (!exact) return std::nullopt;
    out += *exact;
    return number + 1;
  }

  // True when the call from i to close (past its ')') is an operand of a comparison:
  // `sum(x) > 0`, `0 < sum(x)`, `sum(x) [not] between ...`, `sum(x) [not] in (...)`.
  bool IsCompared(size_t i, size_t close, size_t end) const {
    size_t before = i;
    while (before > 0 && tokens_[before - 1].IsBlank()) --before;
    if (before > 0 && (IsComparison(tokens_[before - 1]) || tokens_[before - 1].IsWord("between")))
      return true;
    size_t after = NextSolid(close, end);
    if (after < end && tokens_[after].IsWord("not")) after = NextSolid(after + 1, end);
    return after < end && (IsComparison(tokens_[after]) || tokens_[after].IsWord("between") ||
                           tokens_[after].IsWord("in"));
  }

  size_t LastSolid(size_t begin, size_t end) const {
    for (size_t i = end; i > begin; --i) {
      if (!tokens_[i - 1].IsBlank()) return i - 1;
    }
    return SIZE_MAX;
  }

  // Pairs each "if" with its "endif" (same depth, nested ones inside), so that only a
  // complete "if ... endif" expression becomes a CASE; an "if" of another kind of text
  // ("drop table if exists") is left alone.
  void PairIfs() {
    std::vector<std::pair<size_t, int>> open;
    int depth = 0;
    for (size_t i = 0; i < tokens_.size(); ++i) {
      const Token& t = tokens_[i];
      if (t.IsSymbol("(")) ++depth;
      if (t.IsSymbol(")")) --depth;
      if (t.IsWord("if")) open.push_back({i, depth});
      if (t.IsWord("endif") && !open.empty() && open.back().second == depth) {
        replaced_[open.back().first] = "CASE WHEN";
        replaced_[i] = "END";
        for (size_t j = open.back().first + 1; j < i; ++j) {
          if (tokens_[j].IsWord("elseif")) replaced_[j] = "WHEN";
        }
        open.pop_back();
      }
    }
  }

  // A text literal compared with a number literal ('1'=0), with nothing around it that
  // binds tighter than the comparison: its outcome, written as 1 = 1 or 1 = 0, and the
  // index after it; nothing when the tokens at i are no such comparison.
  std::optional<size_t> FoldLiteralComparison(size_t i, size_t end, std::string& out) const {
    size_t op = NextSolid(i + 1, end);
    size_t right = op < end ? NextSolid(op + 1, end) : end;
    if (right >= end) return std::nullopt;
    size_t after = NextSolid(right + 1, end);
    if (!LoosePrevious(i) || (after < end && !LooseNext(tokens_[after]))) return std::nullopt;
    std::optional<bool> outcome = CompareTextWithNumber(tokens_[i], tokens_[op], tokens_[right]);
    if (!outcome) return std::nullopt;
    out += *outcome ? "1 = 1" : "1 = 0";
    return right + 1;
  }

  // Whether what stands before token i binds less tightly than a comparison: nothing, an
  // opening parenthesis, a comma or a word of logic.
  bool LoosePrevious(size_t i) const {
    while (i > 0 && tokens_[i - 1].IsBlank()) --i;
    if (i == 0) return true;
    const Token& t = tokens_[i - 1];
    if (t.IsSymbol("(") || t.IsSymbol(",")) return true;
    for (const char* word : {"and", "or", "not", "where", "when", "then", "else", "on", "having",
                             "select", "if", "elseif"}) {
      if (t.IsWord(word)) return true;
    }
    return false;
  }

  static bool LooseNext(const Token& t) {
    if (t.IsSymbol(")") || t.IsSymbol(",")) return true;
    for (const char* word : {"and", "or", "then", "else", "end", "endif", "when", "elseif",
                             "order", "group", "having", "union", "from"}) {
      if (t.IsWord(word)) return true;
    }
    return false;
  }

  // Emits what starts at token i and returns the index after it.
  size_t EmitAt(size_t i, size_t end, std::string& out, std::string& tail) {
    const Token& t = tokens_[i];
    if (auto found = replaced_.find(i); found != replaced_.end()) {
      out += found->second;
      return i + 1;
    }
    if (t.kind == Token::Kind::String || t.kind == Token::Kind::Number) {
      if (std::optional<size_t> next = FoldLiteralComparison(i, end, out)) return *next;
    }
    // The owner DBA, quoted or not, is dropped: the connection's schema stands for it.
    if (IsOwner(t) && i + 2 < end && tokens_[i + 1].IsSymbol(".") && IsName(tokens_[i + 2]))
      return i + 2;
    if (t.kind == Token::Kind::QuotedName) {
      // Names are case-insensitive on both engines; PostgreSQL's stored names are lower case.
      out += engine_ == Engine::PostgreSQL ? core::Lower(t.text) : std::string(t.text);
      return i + 1;
    }
    if (t.IsSymbol("(")) {
      size_t close = Close(i, end);
      bool closed = close > i + 1 && tokens_[close - 1].IsSymbol(")");
      out += "(" + Emit(i + 1, closed ? close - 1 : close) + (closed ? ")" : "");
      return close;
    }
    if (auto after = EmitExactNumber(i, end, out)) return *after;
    if (t.kind != Token::Kind::Word) {
      out += t.text;
      return i + 1;
    }
    size_t next = NextSolid(i + 1, end);
    if (t.IsWord("select") && next < end) {
      // "select first" and "select top n": one row, or n rows, of the select.
      if (tokens_[next].IsWord("first")) {
        out += t.text;
        out += " ";
        tail += " LIMIT 1";
        return NextSolid(next + 1, end);
      }
      size_t count = NextSolid(next + 1, end);
      if (tokens_[next].IsWord("top") && count < end &&
          tokens_[count].kind == Token::Kind::Number) {
        out += t.text;
        out += " ";
        tail += " LIMIT " + std::string(tokens_[count].text);
        return NextSolid(count + 1, end);
      }
    }
    // "delete DBA.T where ...": the table right after the verb, without FROM.
    if (t.IsWord("delete") && next < end && tokens_[next].kind == Token::Kind::Word &&
        !tokens_[next].IsWord("from")) {
      out += t.text;
      out += " FROM ";
      return next;
    }
    if (t.IsWord("current") && next < end) {
      std::string now;
      if (tokens_[next].IsWord("date")) now = CurrentDateText(engine_);
      if (tokens_[next].IsWord("time")) now = CurrentTimeText(engine_);
      if (tokens_[next].IsWord("timestamp")) now = CurrentTimestampText(engine_);
      if (!now.empty()) {
        out += now;
        return next + 1;
      }
    }
    if (t.IsWord("on") && next < end && tokens_[next].IsWord("existing")) {
      size_t what = NextSolid(next + 1, end);
      if (what < end && tokens_[what].IsWord("skip")) {
        // An existing row is left unchanged.
        tail += " ON CONFLICT DO NOTHING";
        return NextSolid(what + 1, end);
      }
      if (what < end && tokens_[what].IsWord("error")) return NextSolid(what + 1, end);
    }
    if (next < end && tokens_[next].IsSymbol("(") && IsSumFunction(t.text)) {
      size_t close = Close(next, end);
      if (close > next + 1 && tokens_[close - 1].IsSymbol(")") && IsCompared(i, close, end)) {
        std::string call = std::string(t.text) + "(" + Emit(next + 1, close - 1) + ")";
        if (auto compared = ComparedSum(call, engine_)) {
          out += *compared;
          return close;
        }
      }
    }
    if (next < end && tokens_[next].IsSymbol("(") && HasFunctionRewrite(t.text)) {
      size_t close = Close(next, end);
      std::vector<std::string> arguments;
      for (auto [from, to] : Arguments(next, close)) arguments.push_back(EmitTrimmed(from, to));
      if (auto rewritten = RewriteFunctionCall(t.text, arguments, engine_)) {
        out += *rewritten;
        return close;
      }
    }
    out += t.text;
    return i + 1;
  }

  const Tokens& tokens_;
  Engine engine_;
  std::map<size_t, std::string> replaced_;
  bool quoteInexactNumbers_ = true;
};

// The statements of the text: split at semicolons outside parentheses.
std::vector<Tokens> SplitStatements(const Tokens& tokens) {
  std::vector<Tokens> statements(1);
  int depth = 0;
  for (const Token& t : tokens) {
    if (t.IsSymbol("(")) ++depth;
    if (t.IsSymbol(")")) --depth;
    if (depth <= 0 && t.IsSymbol(";")) {
      statements.emplace_back();
      continue;
    }
    statements.back().push_back(t);
  }
  return statements;
}

// "NoResultCall [DBA.]name(arguments)", "call [DBA.]name(arguments)" and
// "select [DBA.]name(arguments)": fills the call and returns true.
bool ReadCall(StatementTranslator& translator, const Tokens& tokens, TranslatedStatement& call) {
  size_t end = tokens.size();
  size_t i = translator.NextSolid(0, end);
  if (i == end) return false;
  bool select = tokens[i].IsWord("select");
  if (!select && !tokens[i].IsWord("NoResultCall") && !tokens[i].IsWord("call")) return false;
  i = translator.NextSolid(i + 1, end);
  if (i < end && IsOwner(tokens[i]) && i + 2 < end && tokens[i + 1].IsSymbol(".")) i += 2;
  if (i >= end || !IsName(tokens[i])) return false;
  call.routine = std::string(tokens[i].Name());
  size_t open = translator.NextSolid(i + 1, end);
  size_t close = open;
  if (open < end && tokens[open].IsSymbol("(")) {
    close = translator.Close(open, end);
    translator.QuoteInexactNumbers(false);
    for (auto [from, to] : translator.Arguments(open, close)) {
      call.arguments.push_back(translator.EmitTrimmed(from, to));
    }
    translator.QuoteInexactNumbers(true);
  } else if (select) {
    return false;
  }
  if (translator.NextSolid(close, end) != end) return false;
  call.kind = TranslatedStatement::Kind::Call;
  call.wantsResult = select;
  return true;
}

}  // namespace

std::vector<TranslatedStatement> TranslateSql(std::string_view sql, Engine engine) {
  std::vector<TranslatedStatement> translated;
  Tokens all = Tokenize(sql);
  for (const Tokens& tokens : SplitStatements(all)) {
    StatementTranslator translator(tokens, engine);
    size_t first = translator.NextSolid(0, tokens.size());
    if (first == tokens.size()) continue;
    TranslatedStatement statement;
    size_t second = translator.NextSolid(first + 1, tokens.size());
    if (tokens[first].IsWord("commit") &&
        (second == tokens.size() ||
         (tokens[second].IsWord("work") &&
          translator.NextSolid(second + 1, tokens.size()) == tokens.size()))) {
      statement.kind = TranslatedStatement::Kind::Commit;
      translated.push_back(std::move(statement));
      continue;
    }
    statement.sql = std::string(core::Trim(translator.Emit(0, tokens.size())));
    if (!ReadCall(translator, tokens, statement)) {
      statement.kind = TranslatedStatement::Kind::Sql;
      statement.routine.clear();
      statement.arguments.clear();
    }
    translated.push_back(std::move(statement));
  }
  return translated;
}

}  // namespace server
