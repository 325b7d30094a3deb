#pragma once
// The Print button of the supplier inquiries: the database names the report file of the
// identifier (PX_CallReportID), the report takes its parameters from the identifier's
// PX_PrintButtonParameter rows over the names the window has bound, and is previewed with
// the title and application argument the inquiry passes (where the module's list prints
// pass "None"). A failed query shows "File Error" and prints nothing; a report file that
// does not open prints nothing and says nothing. On the window's thread.

#include <string_view>

namespace torva {

// True when the preview was shown.
bool PrintInquiry(std::string_view reportID, std::string_view title, std::string_view application);

// The amount picture of the inquiries' columns and figures, from GLO:APPicturePrice.
const char* InquiryAmountPicture();

}  // namespace torva
