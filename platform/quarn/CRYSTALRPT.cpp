#include "platform/quarn/CRYSTALRPT.h"

#include <string.h>

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/quarn/DatabaseRowSource.h"
#include "platform/quarn/ReportFolder.h"
#include "platform/report/ReportLibrary.h"
#include "platform/report/ReportOutput.h"
#include "platform/runtime/MessageBox.h"

namespace quarn {
namespace {

constexpr const char* kReportError = "Report Error";

void Wipe(std::string& secret) {
  explicit_bzero(secret.data(), secret.size());
  secret.clear();
}

void ShowReportError(const std::string& text) {
  runtime::Message(text, kReportError, runtime::icon::kHand);
}

}  // namespace

CRYSTALRPT::~CRYSTALRPT() {
  WipeLogOn();
}

void CRYSTALRPT::WipeLogOn() {
  Wipe(dataSource_);
  Wipe(user_);
  Wipe(password_);
  connected_ = false;
}

void CRYSTALRPT::Reset() {
  report_.reset();
  reportFile_.clear();
  openError_.clear();
  request_.reset();
  WipeLogOn();
}

bool CRYSTALRPT::Open(std::string_view reportFile) {
  report_.reset();
  openError_.clear();
  reportFile_ = std::string(core::Trim(reportFile));
  if (reportFile_.empty()) {
    openError_ = "No report file is named for this report.";
    return false;
  }
  auto opened = report::ReportLibrary(ReportFolder()).Open(reportFile_);
  if (!opened) {
    openError_ = opened.Error();
    return false;
  }
  report_.emplace(std::move(opened).Value());
  return true;
}

bool CRYSTALRPT::Connect(std::string_view dataSource, std::string_view /*database*/,
                         std::string_view user, std::string_view password, core::LONG /*option1*/,
                         core::LONG /*option2*/, core::LONG /*option3*/, core::LONG /*option4*/) {
  WipeLogOn();
  if (!report_) return false;
  dataSource_ = dataSource;
  user_ = user;
  password_ = password;
  connected_ = true;
  return true;
}

bool CRYSTALRPT::SetTextParameter(std::string_view name, std::string_view value,
                                  std::string_view subreport, core::LONG /*option*/) {
  if (!report_ || !core::Trim(subreport).empty()) return false;
  return report_->SetText(core::Trim(name), value).Ok();
}

bool CRYSTALRPT::SetDateParameter(std::string_view name, std::string_view subreport,
                                  core::LONG dayNumber, core::LONG /*option1*/,
                                  core::LONG /*option2*/) {
  if (!report_ || !core::Trim(subreport).empty()) return false;
  if (dayNumber != 0 && (dayNumber < core::Date::kFirstDay || dayNumber > core::Date::kLastDay)) {
    return false;
  }
  return report_->SetDate(core::Trim(name), core::Date(dayNumber)).Ok();
}

bool CRYSTALRPT::RefusesToRender() const {
  if (!report_) {
    ShowReportError("The report " + reportFile_ + " cannot be printed.|" + openError_);
    return true;
  }
  if (!connected_) {
    ShowReportError("The report " + reportFile_ + " is not logged on to the database.");
    return true;
  }
  return false;
}

std::optional<report::RenderedReport> CRYSTALRPT::Render() const {
  if (RefusesToRender()) return std::nullopt;
  DatabaseRowSource rows;
  auto rendered = report_->Render(rows);
  if (!rendered) {
    ShowReportError(rendered.Error());
    return std::nullopt;
  }
  return std::move(rendered).Value();
}

bool CRYSTALRPT::Preview(const PrintRequest& request) {
  request_ = request;
  std::optional<report::RenderedReport> rendered = Render();
  if (!rendered) return false;
  auto shown = report::ReportOutput::Shared().Preview(*rendered, request.title);
  if (!shown) ShowReportError(shown.Error());
  return shown.Ok();
}

bool CRYSTALRPT::PrintReport(core::LONG copies, core::LONG /*showPrintDialog*/,
                             core::LONG /*printer*/, core::LONG /*collate*/,
                             core::LONG /*option*/) {
  return Print(request_.value_or(PrintRequest{}), copies);
}

bool CRYSTALRPT::Print(const PrintRequest& request, core::LONG copies) {
  request_ = request;
  std::optional<report::RenderedReport> rendered = Render();
  if (!rendered) return false;
  for (core::LONG copy = 0; copy < std::max<core::LONG>(copies, 1); ++copy) {
    auto printed = report::ReportOutput::Shared().Print(*rendered, request.title);
    if (!printed) {
      ShowReportError(printed.Error());
      return false;
    }
  }
  return true;
}

CRYSTALRPT& CRYSTALREPORT() {
  thread_local CRYSTALRPT report;
  return report;
}

}  // namespace quarn
