#include "server/lines/LineQuantity.h"

#include "server/lines/LineRounding.h"

namespace server::lines {

core::Decimal DimensionQuantity(const core::Decimal& qt, const core::Decimal& length,
                                const core::Decimal& width, const core::Decimal& height) {
  return Stored(qt * length * width * height);
}

}  // namespace server::lines
