#pragma once
// PX_CRPreviewPrint, the data module's preview-and-print call for the opened report: the
// list prints pass (0, title, "None", "", 0, 1), the document prints (0, title, "AP",
// the document's SiteID, its Sys, the print permission). Destination 0 shows the preview
// from which the user prints; any other prints straight away. On the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/CRYSTALRPT.h"

namespace quarn {

bool PX_CRPreviewPrint(CRYSTALRPT& report, core::BYTE destination, std::string_view title,
                       std::string_view module, std::string_view site, core::LONG sys,
                       core::LONG permission);

}  // namespace quarn
