#pragma once
// Draws laid-out report pages into a PDF: page header, captions with a rule under them,
// body, page footer, in the standard font. Stateless; thread-safe.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/report/LaidOutPage.h"
#include "platform/report/PageGeometry.h"

namespace report {

// The PDF's bytes; `title` goes into the document's properties.
core::Result<std::string> WritePdf(const std::vector<LaidOutPage>& pages,
                                   const PageGeometry& geometry, std::string_view title);

}  // namespace report
