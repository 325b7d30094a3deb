#pragma once
// What the purchase invoice header form's rules share across their files: the lists and
// drops of its profile by position, the date text of its messages, quoting of values in
// its server text, reading a record by key, its settings, the invoice in the header
// buffer as a where clause, and reading a transaction type. Used on the form's thread.

#include <optional>
#include <string>
#include <string_view>

#include "platform/classlib/FileManager.h"
#include "platform/classlib/Level.h"
#include "platform/core/Date.h"
#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"
#include "platform/core/Picture.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/RP.h"
#include "torva/frame/ReadByKey.h"

namespace torva::invoice_form {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::RPT;

// The lists inside the form, in the order of its profile.
inline constexpr size_t kLineList = 0;
inline constexpr size_t kApprovalList = 1;
inline constexpr size_t kRemarksList = 2;
// The currency's drop list, the first of the profile's drops.
inline constexpr size_t kCurrencyDrop = 0;
inline constexpr core::LONG kSupervisorLevel = 3;
// INGLGroup's X of an advance item.
inline constexpr core::SHORT kAdvanceGroup = 1;

inline std::string DayMonthYear(core::Date date) {
  return core::Picture::Of("@d6-").Format(date);
}

inline std::string Quoted(std::string_view value) {
  return core::SqlEscape(core::Clip(value));
}

inline bool Found(std::string_view file, std::string_view key) {
  return ReadByKey(classlib::FileManager::ForFile(file), key) == classlib::kNoError;
}

inline std::string Setting(std::string_view key, std::string_view fallback) {
  return std::string(core::Trim(quarn::GETCONFIG(key, "G", "G", fallback)));
}

inline core::SHORT SettingNumber(std::string_view key, std::string_view fallback) {
  std::string text = Setting(key, fallback);
  std::optional<core::Decimal> number = core::Decimal::Parse(text);
  return number ? static_cast<core::SHORT>(number->ToInteger()) : core::SHORT{0};
}

// "SiteID='JKT' and Sys=7": the invoice in the header buffer.
inline std::string ThisInvoice() {
  return "SiteID='" + Quoted(quarn::RPT().SiteID.View()) +
         "' and Sys=" + std::to_string(quarn::RPT().Sys);
}

// The type into the RPTRType buffer; false (the buffer cleared of all but the code) when
// there is none.
inline bool ReadType(std::string_view trType) {
  quarn::RPT1() = {};
  quarn::RPT1().TrType = core::Clip(trType);
  return Found("RPTRTYPE", "RPT1:PK");
}

}  // namespace torva::invoice_form
