#include "server/dialect/Placeholders.h"

#include "server/dialect/Tokenizer.h"

namespace server {

std::string NumberPlaceholders(std::string_view sql) {
  std::string text;
  text.reserve(sql.size() + 16);
  int count = 0;
  for (const Token& token : Tokenize(sql)) {
    if (token.IsSymbol("?")) {
      text += "$" + std::to_string(++count);
    } else {
      text += token.text;
    }
  }
  return text;
}

}  // namespace server
