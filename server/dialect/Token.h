#pragma once
// One lexical token of SQL text: the piece of the text it covers and its kind. A plain
// value type; it points into the text it came from.

#include <string_view>

namespace server {

struct Token {
  enum class Kind {
    Word,        // a name or keyword: DBA, select, RPT1, isnull
    QuotedName,  // a double-quoted name: "DBA", "RP_"
    String,      // a single-quoted literal, quotes included: 'it''s'
    Number,      // 12, 3.5, .5, 1e3
    Space,       // blanks and line breaks
    Comment,     // -- to the end of the line, or /* ... */
    Symbol,      // an operator or punctuation mark: ( ) , . ; = <> <= || ?
  };

  Kind kind = Kind::Symbol;
  std::string_view text;

  bool IsWord(std::string_view word) const;      // a Word equal to word, ignoring case
  bool IsSymbol(std::string_view symbol) const;  // a Symbol equal to symbol
  bool IsBlank() const { return kind == Kind::Space || kind == Kind::Comment; }
  // The name a Word or QuotedName stands for, without the quotes.
  std::string_view Name() const;
};

}  // namespace server
