#pragma once
// Splits SQL text into tokens, so that the dialect layer changes only what it means to:
// string literals and quoted names are single tokens and are never looked into, and the
// tokens put back together give the text unchanged. Stateless; thread-safe.

#include <string>
#include <string_view>
#include <vector>

#include "server/dialect/Token.h"

namespace server {

std::vector<Token> Tokenize(std::string_view sql);

// The tokens' texts put back together.
std::string Join(const std::vector<Token>& tokens);

}  // namespace server
