#include "platform/report/BoundQuery.h"

namespace report {

std::string BoundQuery::Text(const std::function<std::string(size_t place)>& placeholder) const {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += placeholder(i - 1);
    text += pieces[i];
  }
  return text;
}

std::string BoundQuery::Text() const {
  return Text([](size_t) { return std::string("?"); });
}

}  // namespace report
