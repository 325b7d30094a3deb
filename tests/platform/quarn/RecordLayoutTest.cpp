#include <gtest/gtest.h>

#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/FileDefinition.h"
#include "platform/records/RecordLayout.h"

namespace {

std::vector<std::string> FieldNames(const records::RecordLayout& layout) {
  std::vector<std::string> names;
  for (const records::FieldInfo& f : layout.Fields())
    names.push_back(f.name + " " + f.ops->type.Name());
  return names;
}

TEST(RecordLayout, KeepsTheFieldsInRecordOrderWithTheirTypes) {
  EXPECT_EQ(FieldNames(records::LayoutOf<quarn::RPNumbering>()),
            (std::vector<std::string>{"TrType CSTRING(6)", "SeqSet CSTRING(5)", "NextNo LONG"}));
  const records::RecordLayout& type = records::LayoutOf<quarn::RPTRType>();
  EXPECT_EQ(type.Table(), "RPTRType");
  EXPECT_EQ(type.Prefix(), "RPT1");
  ASSERT_EQ(type.Fields().size(), 16u);
  EXPECT_EQ(FieldNames(type)[3], "Numbering STRING(1)");
  EXPECT_EQ(FieldNames(type).back(), "EntityID CSTRING(11)");
  EXPECT_EQ(FieldNames(records::LayoutOf<quarn::RPTransHdr>())[21], "NetAmt PDECIMAL(19,4)");
}

TEST(RecordLayout, NamesItsKeysWithTheirComponents) {
  const records::RecordLayout& header = records::LayoutOf<quarn::RPTransHdr>();
  const records::KeyInfo* primary = header.PrimaryKey();
  ASSERT_NE(primary, nullptr);
  EXPECT_EQ(primary->name, "PK");
  EXPECT_TRUE(primary->autoNumbered);
  EXPECT_EQ(header.Columns()[static_cast<size_t>(header.AutoNumberColumn())].name, "Sys");
  const records::KeyInfo* number = header.FindKey("no_");
  ASSERT_NE(number, nullptr);
  EXPECT_FALSE(number->unique);
  EXPECT_EQ(header.Columns()[static_cast<size_t>(number->columns[0])].name, "TrNo");
  EXPECT_EQ(header.FindKey("NoSuchKey"), nullptr);
}

TEST(RecordLayout, AGroupOverATimestampIsOneColumnOfTwoFields) {
  const records::RecordLayout& header = records::LayoutOf<quarn::RPTransHdr>();
  int column = header.FindColumn("EntryTime");
  ASSERT_GE(column, 0);
  EXPECT_TRUE(header.Columns()[static_cast<size_t>(column)].IsTimestamp());
  EXPECT_GE(header.FindField("EntryTime_DATE"), 0);
  EXPECT_GE(header.FindField("EntryTime_TIME"), 0);
  EXPECT_EQ(header.FindColumn("EntryTime_DATE"), -1);
  EXPECT_EQ(header.Columns().size() + 1, header.Fields().size());
}

TEST(RecordLayout, EveryRegisteredFileHasAUsableLayout) {
  std::vector<const records::FileDefinition*> files = records::AllFiles();
  EXPECT_GE(files.size(), 22u);
  for (const records::FileDefinition* file : files) {
    const records::RecordLayout& layout = *file->layout;
    EXPECT_EQ(records::FindFileByPrefix(file->prefix), file) << file->label;
    EXPECT_FALSE(layout.Columns().empty()) << file->label;
    // Every table but the pass-through carrier is found again by its primary key.
    if (file->label != "DUMMYTOTALS") {
      EXPECT_NE(layout.PrimaryKey(), nullptr) << file->label;
    }
  }
}

TEST(RecordLayout, SecondHandlesShareTheLayoutNotTheBuffer) {
  const records::FileDefinition* supplier = records::FindFile("apsupplier");
  const records::FileDefinition* second = records::FindFile("APSUPPLIER2");
  ASSERT_NE(supplier, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(supplier->layout, second->layout);
  EXPECT_EQ(second->prefix, "APS1");
  EXPECT_EQ(supplier->buffer(), &quarn::APS4());
  EXPECT_EQ(second->buffer(), &quarn::APS1());
  EXPECT_NE(&quarn::APS4(), &quarn::APS1());
  EXPECT_NE(second->FindKey("APS1:KEY1"), nullptr);
  EXPECT_EQ(second->FindKey("APS4:KEY1"), nullptr) << "another file's prefix";
}

}  // namespace
