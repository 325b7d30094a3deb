#include "platform/quarn/PX_CRPreviewPrint.h"

#include "platform/core/Text.h"

namespace quarn {

bool PX_CRPreviewPrint(CRYSTALRPT& report, core::BYTE destination, std::string_view title,
                       std::string_view module, std::string_view site, core::LONG sys,
                       core::LONG permission) {
  CRYSTALRPT::PrintRequest request{std::string(core::Clip(title)), std::string(core::Clip(module)),
                                   std::string(core::Clip(site)), sys, permission};
  return destination == 0 ? report.Preview(request) : report.Print(request);
}

}  // namespace quarn
