#include "platform/quarn/browse/QRBSIZES.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "platform/classlib/INIClass.h"
#include "platform/quarn/IniFiles.h"
#include "platform/runtime/Control.h"

namespace quarn {
namespace {

std::vector<int> Numbers(const std::string& text) {
  std::vector<int> numbers;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) {
    int n = 0;
    auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), n);
    if (ec != std::errc() || end != item.data() + item.size()) return {};
    numbers.push_back(n);
  }
  return numbers;
}

}  // namespace

void QRBSIZES::Init(std::string iniFile, std::string procedure, std::string label) {
  iniFile_ = std::move(iniFile);
  procedure_ = std::move(procedure);
  label_ = std::move(label);
}

void QRBSIZES::Save(const runtime::Control& list, const Sort& sort) const {
  if (!Ready()) return;
  std::string widths;
  for (const runtime::ListColumn& c : list.Format().Columns()) {
    widths += (widths.empty() ? "" : ",") + std::to_string(c.width);
  }
  classlib::INIClass& ini = SharedIniFile(iniFile_);
  ini.Update(procedure_, label_ + "Widths", widths);
  ini.Update(procedure_, label_ + "Sort",
             std::to_string(sort.column) + (sort.descending ? ",1" : ",0"));
}

std::optional<QRBSIZES::Sort> QRBSIZES::Restore(runtime::Control& list) const {
  if (!Ready()) return std::nullopt;
  classlib::INIClass& ini = SharedIniFile(iniFile_);
  runtime::ListFormat format = list.Format();
  std::vector<int> widths = Numbers(ini.Fetch(procedure_, label_ + "Widths"));
  if (widths.size() == format.Columns().size()) {
    for (size_t i = 0; i < widths.size(); ++i) format.Columns()[i].width = widths[i];
    list.SetFormat(format.Text());
  }
  std::vector<int> sort = Numbers(ini.Fetch(procedure_, label_ + "Sort"));
  if (sort.size() != 2 || sort[0] < 1 || sort[0] > static_cast<int>(format.Columns().size())) {
    return std::nullopt;
  }
  return Sort{sort[0], sort[1] != 0};
}

}  // namespace quarn
