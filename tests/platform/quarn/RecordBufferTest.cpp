#include <gtest/gtest.h>

#include <thread>

#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"

namespace {

TEST(RecordBuffer, ClearsCopiesAndCompares) {
  quarn::RPTRType& type = quarn::RPT1();
  type.TrType = "AB";
  type.Description = "Purchases";
  type.CL = 5;
  quarn::RPTRType copy = type;
  EXPECT_TRUE(records::SameRecord(copy, type));
  copy.Description = "Purchases   ";  // trailing blanks are padding
  EXPECT_TRUE(records::SameRecord(copy, type));
  copy.CL = 6;
  EXPECT_FALSE(records::SameRecord(copy, type));
  records::ClearRecord(type);
  EXPECT_TRUE(type.TrType.IsBlank());
  EXPECT_EQ(type.CL, 0);
  EXPECT_TRUE(records::SameRecord(type, quarn::RPTRType{}));
}

TEST(RecordBuffer, EachThreadHasItsOwnBuffers) {
  quarn::APS4().SuppID = "MAIN";
  std::string seen;
  std::thread other([&] {
    seen = quarn::APS4().SuppID.Str();
    quarn::APS4().SuppID = "OTHER";
  });
  other.join();
  EXPECT_EQ(seen, "");
  EXPECT_EQ(quarn::APS4().SuppID, "MAIN");
}

}  // namespace
