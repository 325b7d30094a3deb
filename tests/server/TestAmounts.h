#pragma once
// A table of the server tests only: amounts and what is paid of them in PDECIMAL(19,4)
// columns, the amount with an index, in groups; its file is "TESTAMOUNT" under TAM. The
// buffer is per thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/KeyBuilder.h"

namespace testsupport {

struct TestAmount {
  static constexpr std::string_view kTable = "TestAmount";
  static constexpr std::string_view kPrefix = "TAM";

  core::LONG ID = 0;
  core::CSTRING<3> Grp;
  core::PDECIMAL<19, 4> Amount;
  core::PDECIMAL<19, 4> Paid;

  template <typename V>
  void Fields(V& v) {
    v.Field("ID", ID);
    v.Field("Grp", Grp);
    v.Field("Amount", Amount);
    v.Field("Paid", Paid);
  }
  static void Keys(quarn::KeyBuilder& k) { k.Primary("PK", {"ID"}).Key("Amount_", {"Amount"}); }
};

TestAmount& TAM();

}  // namespace testsupport
