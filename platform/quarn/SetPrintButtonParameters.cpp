#include <optional>

#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/PrintButton.h"
#include "platform/quarn/PrintLoginContext.h"
#include "platform/quarn/records/PX.h"

namespace quarn {
namespace {

constexpr std::string_view kParameterFile = "PX_PRINTBUTTONPARAMETER";
constexpr std::string_view kPeriodFile = "PXPERIOD";

struct PeriodDates {
  core::Date start, end;
};

// The dates of the current period, read once per print and only when a row asks for
// them; the window's period buffer is left as it was.
class CurrentPeriod {
 public:
  explicit CurrentPeriod(core::LONG period) : period_(period) {}

  const std::optional<PeriodDates>& Dates() {
    if (read_) return dates_;
    read_ = true;
    classlib::FileManager& periods = classlib::FileManager::ForFile(kPeriodFile);
    int saved = periods.SaveBuffer();
    PXP().PeriodID = period_;
    if (periods.TryFetch("KEY1") == classlib::kNoError) {
      dates_ = PeriodDates{PXP().StartDate, PXP().EndDate};
    }
    periods.RestoreBuffer(saved);
    return dates_;
  }

 private:
  core::LONG period_;
  bool read_ = false;
  std::optional<PeriodDates> dates_;
};

class ParameterRow {
 public:
  ParameterRow(CRYSTALRPT& report, const PX_PrintButtonParameter& row)
      : report_(report), name_(row.ParameterName.Clipped()) {}

  void Text(std::string_view value) { report_.SetTextParameter(name_, value, "", 1); }
  void Date(core::LONG day) { report_.SetDateParameter(name_, "", day, 1, 0); }

 private:
  CRYSTALRPT& report_;
  std::string name_;
};

core::LONG DayNumber(const core::Value& value) {
  long long day = value.AsNumber().ToInteger();
  return day < 0 || day > core::Date::kLastDay ? 0 : static_cast<core::LONG>(day);
}

void SetSystemValue(ParameterRow& parameter, std::string_view name, const PrintLoginContext& login,
                    CurrentPeriod& period) {
  auto is = [&](std::string_view known) { return core::EqualsIgnoreCase(name, known); };
  if (is("CurrentSite")) {
    parameter.Text(login.currentSiteID);
  } else if (is("CurrentLogin")) {
    parameter.Text(login.currentLogin);
  } else if (is("CurrentPeriod")) {
    parameter.Text(std::to_string(login.currentPeriod));
  } else if (is("CurrentEntity")) {
    parameter.Text(login.currentEntityID);
  } else if (is("StartDate") || is("EndDate")) {
    if (const auto& dates = period.Dates()) {
      parameter.Date((is("StartDate") ? dates->start : dates->end).DayNumber());
    }
  } else if (is("Today")) {
    parameter.Date(core::Date::Today().DayNumber());
  }
}

}  // namespace

void SetPrintButtonParameters(CRYSTALRPT& report, std::string_view reportID,
                              const core::Bindings& bindings) {
  std::string id(core::Trim(reportID));
  if (id.empty() || !decltype(PXPBP().ReportID)::Fits(id)) return;
  PrintLoginContext login = CurrentPrintLoginContext();
  CurrentPeriod period(login.currentPeriod);
  classlib::FileManager& rows = classlib::FileManager::ForFile(kParameterFile);
  rows.ClearBuffer();
  PXPBP().ReportID = id;
  rows.SetFromBuffer("FK_PX_PrintButtonReportFile");
  while (rows.Next() == classlib::kNoError && PXPBP().ReportID == id) {
    const PX_PrintButtonParameter& row = PXPBP();
    ParameterRow parameter(report, row);
    bool isDate = core::EqualsIgnoreCase(core::Trim(row.ValueType.View()), "Date");
    std::string kind = core::Upper(core::Trim(row.Kind.View()));
    std::string value = row.Value.Clipped();
    if (kind == "S") {
      SetSystemValue(parameter, core::Trim(value), login, period);
    } else if (kind == "E") {
      core::Result<core::Value> result = core::Evaluate(value, bindings);
      if (isDate) {
        parameter.Date(result ? DayNumber(*result) : 0);
      } else {
        parameter.Text(result ? result->AsText() : "");
      }
    } else if (kind == "U") {
      if (isDate) {
        parameter.Date(DayNumber(core::Value(value)));
      } else {
        parameter.Text(value);
      }
    }
  }
}

}  // namespace quarn
