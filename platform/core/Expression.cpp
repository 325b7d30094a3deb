#include "platform/core/Expression.h"

#include <cctype>

namespace core {

namespace {

std::string Key(std::string_view name) { return Upper(Trim(name)); }

}  // namespace

void Bindings::Bind(std::string_view name, Getter getter) { getters_[Key(name)] = std::move(getter); }

void Bindings::Unbind(std::string_view name) { getters_.erase(Key(name)); }

const Bindings::Getter* Bindings::Find(std::string_view name) const {
  auto it = getters_.find(Key(name));
  return it == getters_.end() ? nullptr : &it->second;
}

struct Expression::Node {
  enum class Op {
    Literal, Name, Call, Negate, Not, Add, Subtract, Multiply, Divide, Modulo, Power, Concat,
    Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, And, Or
  };
  Op op = Op::Literal;
  Value literal;
  std::string name;  // upper case for names and functions
  std::vector<Node> args;
};

namespace {

using Node = Expression::Node;
using Op = Node::Op;

struct Token {
  enum class Kind { End, Number, Text, Name, Symbol } kind = Kind::End;
  std::string text;
  size_t position = 0;
};

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) { Advance(); }

  Result<Node> ParseAll() {
    Node n = ParseOr();
    if (error_.empty() && token_.kind != Token::Kind::End) Fail("unexpected '" + token_.text + "'");
    if (!error_.empty()) return Result<Node>::Failure(error_);
    return n;
  }

 private:
  void Fail(const std::string& why) {
    if (error_.empty()) {
      error_ = "syntax error at position " + std::to_string(token_.position + 1) + " of \"" +
               std::string(text_) + "\": " + why;
    }
  }

  void Advance() {
    size_t i = pos_;
    while (i < text_.size() && std::isspace(static_cast<unsigned char>(text_[i]))) ++i;
    token_ = Token{};
    token_.position = i;
    if (i >= text_.size()) {
      pos_ = i;
      return;
    }
    char c = text_[i];
    if (std::isdigit(static_cast<unsigned char>(c)) ||
        (c == '.' && i + 1 < text_.size() && std::isdigit(static_cast<unsigned char>(text_[i + 1])))) {
      size_t start = i;
      while (i < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[i])) || text_[i] == '.')) ++i;
      token_ = {Token::Kind::Number, std::string(text_.substr(start, i - start)), start};
    } else if (c == '\'') {
      std::string s;
      ++i;
      bool closed = false;
      while (i < text_.size()) {
        if (text_[i] == '\'') {
          if (i + 1 < text_.size() && text_[i + 1] == '\'') {
            s += '\'';
            i += 2;
            continue;
          }
          closed = true;
          ++i;
          break;
        }
        s += text_[i++];
      }
      token_ = {Token::Kind::Text, s, token_.position};
      if (!closed) Fail("unclosed string");
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t start = i;
      while (i < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[i])) || text_[i] == '_' ||
                                  text_[i] == ':')) {
        ++i;
      }
      token_ = {Token::Kind::Name, std::string(text_.substr(start, i - start)), start};
    } else {
      static const char* kTwo[] = {"<>", "<=", ">=", "=<", "=>", "~="};
      std::string sym(1, c);
      for (const char* two : kTwo) {
        if (text_.substr(i, 2) == two) sym = two;
      }
      i += sym.size();
      token_ = {Token::Kind::Symbol, sym, token_.position};
    }
    pos_ = i;
  }

  bool IsWord(const char* word) const {
    return token_.kind == Token::Kind::Name && Upper(token_.text) == word;
  }
  bool IsSymbol(const char* sym) const { return token_.kind == Token::Kind::Symbol && token_.text == sym; }

  static Node Binary(Op op, Node left, Node right) {
    Node n;
    n.op = op;
    n.args.push_back(std::move(left));
    n.args.push_back(std::move(right));
    return n;
  }

  Node ParseOr() {
    Node left = ParseAnd();
    while (error_.empty() && IsWord("OR")) {
      Advance();
      left = Binary(Op::Or, std::move(left), ParseAnd());
    }
    return left;
  }

  Node ParseAnd() {
    Node left = ParseNot();
    while (error_.empty() && IsWord("AND")) {
      Advance();
      left = Binary(Op::And, std::move(left), ParseNot());
    }
    return left;
  }

  Node ParseNot() {
    if (IsWord("NOT") || IsSymbol("~")) {
      Advance();
      Node n;
      n.op = Op::Not;
      n.args.push_back(ParseNot());
      return n;
    }
    return ParseComparison();
  }

  Node ParseComparison() {
    Node left = ParseConcat();
    struct {
      const char* sym;
      Op op;
    } static const kOps[] = {{"=", Op::Equal},        {"<>", Op::NotEqual},   {"~=", Op::NotEqual},
                             {"<", Op::Less},         {"<=", Op::LessEqual},  {"=<", Op::LessEqual},
                             {">", Op::Greater},      {">=", Op::GreaterEqual}, {"=>", Op::GreaterEqual}};
    for (const auto& entry : kOps) {
      if (IsSymbol(entry.sym)) {
        Advance();
        return Binary(entry.op, std::move(left), ParseConcat());
      }
    }
    return left;
  }

  Node ParseConcat() {
    Node left = ParseAdditive();
    while (error_.empty() && IsSymbol("&")) {
      Advance();
      left = Binary(Op::Concat, std::move(left), ParseAdditive());
    }
    return left;
  }

  Node ParseAdditive() {
    Node left = ParseTerm();
    while (error_.empty() && (IsSymbol("+") || IsSymbol("-"))) {
      Op op = token_.text == "+" ? Op::Add : Op::Subtract;
      Advance();
      left = Binary(op, std::move(left), ParseTerm());
    }
    return left;
  }

  Node ParseTerm() {
    Node left = ParseUnary();
    while (error_.empty() && (IsSymbol("*") || IsSymbol("/") || IsSymbol("%"))) {
      Op op = token_.text == "*" ? Op::Multiply : (token_.text == "/" ? Op::Divide : Op::Modulo);
      Advance();
      left = Binary(op, std::move(left), ParseUnary());
    }
    return left;
  }

  Node ParseUnary() {
    if (IsSymbol("-") || IsSymbol("+")) {
      bool negate = token_.text == "-";
      Advance();
      Node operand = ParseUnary();
      if (!negate) return operand;
      Node n;
      n.op = Op::Negate;
      n.args.push_back(std::move(operand));
      return n;
    }
    Node base = ParsePrimary();
    if (error_.empty() && IsSymbol("^")) {
      Advance();
      return Binary(Op::Power, std::move(base), ParseUnary());
    }
    return base;
  }

  Node ParsePrimary() {
    Node n;
    switch (token_.kind) {
      case Token::Kind::Number: {
        auto d = Decimal::Parse(token_.text);
        if (!d) {
          Fail("bad number '" + token_.text + "'");
          return n;
        }
        n.literal = Value(*d);
        Advance();
        return n;
      }
      case Token::Kind::Text:
        n.literal = Value(token_.text);
        Advance();
        return n;
      case Token::Kind::Name: {
        n.name = Upper(token_.text);
        Advance();
        if (IsSymbol("(")) {
          n.op = Op::Call;
          Advance();
          if (!IsSymbol(")")) {
            n.args.push_back(ParseOr());
            while (error_.empty() && IsSymbol(",")) {
              Advance();
              n.args.push_back(ParseOr());
            }
          }
          if (!IsSymbol(")")) {
            Fail("')' expected");
            return n;
          }
          Advance();
        } else {
          n.op = Op::Name;
        }
        return n;
      }
      case Token::Kind::Symbol:
        if (IsSymbol("(")) {
          Advance();
          Node inner = ParseOr();
          if (!IsSymbol(")")) {
            Fail("')' expected");
            return inner;
          }
          Advance();
          return inner;
        }
        Fail("unexpected '" + token_.text + "'");
        return n;
      case Token::Kind::End:
        Fail("the expression ends too early");
        return n;
    }
    return n;
  }

  std::string_view text_;
  size_t pos_ = 0;
  Token token_;
  std::string error_;
};

// Both numbers, or a number and a text that spells one, compare as numbers; two texts
// compare as the runtime compares strings, trailing blanks ignored.
int CompareValues(const Value& a, const Value& b) {
  bool numeric = (a.IsNumber() && b.IsNumber()) || (a.IsNumber() && b.LooksNumeric()) ||
                 (b.IsNumber() && a.LooksNumeric());
  if (numeric) {
    Decimal x = a.AsNumber(), y = b.AsNumber();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  return TextCompare(a.AsText(), b.AsText());
}

class Evaluator {
 public:
  explicit Evaluator(const Bindings& bindings) : bindings_(bindings) {}
  std::string error;

  Value Eval(const Node& n) {
    if (!error.empty()) return Value();
    switch (n.op) {
      case Op::Literal: return n.literal;
      case Op::Name: {
        const Bindings::Getter* g = bindings_.Find(n.name);
        if (g == nullptr) {
          error = "unknown name " + n.name;
          return Value();
        }
        return (*g)();
      }
      case Op::Call: return Call(n);
      case Op::Negate: return Value(-Eval(n.args[0]).AsNumber());
      case Op::Not: return Value(Eval(n.args[0]).IsTrue() ? 0 : 1);
      case Op::And: {
        if (!Eval(n.args[0]).IsTrue()) return Value(0);
        return Value(Eval(n.args[1]).IsTrue() ? 1 : 0);
      }
      case Op::Or: {
        if (Eval(n.args[0]).IsTrue()) return Value(1);
        return Value(Eval(n.args[1]).IsTrue() ? 1 : 0);
      }
      case Op::Concat: return Value(Eval(n.args[0]).AsText() + Eval(n.args[1]).AsText());
      default: break;
    }
    Value a = Eval(n.args[0]);
    Value b = Eval(n.args[1]);
    if (!error.empty()) return Value();
    try {
      switch (n.op) {
        case Op::Add: return Value(a.AsNumber() + b.AsNumber());
        case Op::Subtract: return Value(a.AsNumber() - b.AsNumber());
        case Op::Multiply: return Value(a.AsNumber() * b.AsNumber());
        case Op::Divide:
        case Op::Modulo: {
          Decimal y = b.AsNumber();
          if (y.IsZero()) {
            error = "division by zero";
            return Value();
          }
          Decimal x = a.AsNumber();
          if (n.op == Op::Divide) return Value(x / y);
          Decimal q = (x / y).Truncate(0);
          return Value(x - q * y);
        }
        case Op::Power: {
          Decimal base = a.AsNumber();
          long long exp = b.AsNumber().ToInteger();
          Decimal r(1);
          for (long long i = 0; i < (exp < 0 ? -exp : exp); ++i) r *= base;
          if (exp < 0) r = Decimal(1) / r;
          return Value(r);
        }
        case Op::Equal: return Value(CompareValues(a, b) == 0 ? 1 : 0);
        case Op::NotEqual: return Value(CompareValues(a, b) != 0 ? 1 : 0);
        case Op::Less: return Value(CompareValues(a, b) < 0 ? 1 : 0);
        case Op::LessEqual: return Value(CompareValues(a, b) <= 0 ? 1 : 0);
        case Op::Greater: return Value(CompareValues(a, b) > 0 ? 1 : 0);
        case Op::GreaterEqual: return Value(CompareValues(a, b) >= 0 ? 1 : 0);
        default: break;
      }
    } catch (const ValueError& e) {
      error = e.what();
    }
    return Value();
  }

 private:
  Value Call(const Node& n) {
    std::vector<Value> args;
    for (const Node& a : n.args) args.push_back(Eval(a));
    if (!error.empty()) return Value();
    auto need = [&](size_t count) {
      if (args.size() != count) {
        error = n.name + " takes " + std::to_string(count) + " argument" + (count == 1 ? "" : "s");
        return false;
      }
      return true;
    };
    auto date = [&](size_t i) { return Date(static_cast<int32_t>(args[i].AsNumber().ToInteger())); };
    const std::string& f = n.name;
    if (f == "TODAY" && need(0)) return Value(static_cast<long long>(Date::Today().DayNumber()));
    if (f == "CLOCK" && need(0)) return Value(static_cast<long long>(Time::Now().Value()));
    if (f == "CLIP" && need(1)) return Value(std::string(Clip(args[0].AsText())));
    if (f == "LEFT" && need(1)) return Value(std::string(TrimLeft(args[0].AsText())));
    if (f == "UPPER" && need(1)) return Value(Upper(args[0].AsText()));
    if (f == "LOWER" && need(1)) return Value(Lower(args[0].AsText()));
    if (f == "LEN" && need(1)) return Value(static_cast<long long>(args[0].AsText().size()));
    if (f == "SUB" && need(3)) {
      return Value(Sub(args[0].AsText(), static_cast<int>(args[1].AsNumber().ToInteger()),
                       static_cast<int>(args[2].AsNumber().ToInteger())));
    }
    if (f == "INT" && need(1)) return Value(args[0].AsNumber().Truncate(0));
    if (f == "ABS" && need(1)) return Value(args[0].AsNumber().Abs());
    if (f == "ROUND" && need(2)) {
      // ROUND(value, step): to the nearest multiple of step, half away from zero.
      Decimal step = args[1].AsNumber();
      if (step.IsZero()) return args[0];
      Decimal units = (args[0].AsNumber() / step).Round(0);
      return Value(units * step);
    }
    if (f == "DATE" && need(3)) {
      Date d = Date::Normalized(static_cast<int>(args[2].AsNumber().ToInteger()),
                                static_cast<int>(args[0].AsNumber().ToInteger()),
                                static_cast<int>(args[1].AsNumber().ToInteger()));
      return Value(static_cast<long long>(d.DayNumber()));
    }
    if (f == "DAY" && need(1)) return Value(static_cast<long long>(date(0).Day()));
    if (f == "MONTH" && need(1)) return Value(static_cast<long long>(date(0).Month()));
    if (f == "YEAR" && need(1)) return Value(static_cast<long long>(date(0).Year()));
    if (error.empty()) error = "unknown function " + f;
    return Value();
  }

  const Bindings& bindings_;
};

}  // namespace

Result<Expression> Expression::Compile(std::string_view text) {
  Parser parser(text);
  Result<Node> root = parser.ParseAll();
  if (!root) return Result<Expression>::Failure(root.Error());
  Expression e;
  e.text_ = std::string(text);
  e.root_ = std::make_shared<const Node>(std::move(root).Value());
  return e;
}

Result<Value> Expression::Evaluate(const Bindings& bindings) const {
  Evaluator evaluator(bindings);
  Value v = evaluator.Eval(*root_);
  if (!evaluator.error.empty()) {
    return Result<Value>::Failure(evaluator.error + " in \"" + text_ + "\"");
  }
  return v;
}

Result<Value> Evaluate(std::string_view text, const Bindings& bindings) {
  Result<Expression> e = Expression::Compile(text);
  if (!e) return Result<Value>::Failure(e.Error());
  return e->Evaluate(bindings);
}

}  // namespace core
