#pragma once
// What a login may choose to work in: the sites of LoginSites and the entities of
// LoginEntities that name it, each with its description, and the periods open for AP;
// with the two currencies of the company settings. Read through the calling thread's
// connection. A plain value type.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Date.h"
#include "platform/core/FieldTypes.h"
#include "platform/core/Result.h"

namespace host {

struct Choice {
  std::string id;
  std::string description;
};

struct PeriodChoice {
  core::LONG id = 0;
  std::string description;
  core::Date start, end;
};

struct LoginChoices {
  std::vector<Choice> sites;          // in the order of their IDs
  std::vector<Choice> entities;       // in the order of their IDs
  std::vector<PeriodChoice> periods;  // in period order
  std::string homeCurrency;
  std::string secondCurrency;

  static core::Result<LoginChoices> Read(std::string_view login);

  // The period to offer first: the one the date falls in, else the last that began
  // before it, else the first. None when there are no periods.
  size_t PeriodFor(core::Date date) const;
};

}  // namespace host
