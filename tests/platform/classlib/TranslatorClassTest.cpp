#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "platform/classlib/TranslatorClass.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/ScriptedDriver.h"

using classlib::TranslatorClass;

namespace {

// A table as the module lays it out: the count (pairs + 2), then length-prefixed texts.
std::vector<std::byte> Table(const std::vector<std::pair<std::string, std::string>>& pairs,
                             int countAdjust = 0, bool closingPair = false) {
  std::vector<std::byte> t;
  size_t count = pairs.size() + 2 + static_cast<size_t>(countAdjust);
  t.push_back(std::byte(count & 0xFF));
  t.push_back(std::byte(count >> 8));
  auto text = [&](const std::string& s) {
    t.push_back(std::byte(s.size()));
    for (char c : s) t.push_back(std::byte(c));
  };
  for (const auto& [english, indonesian] : pairs) {
    text(english);
    text(indonesian);
  }
  if (closingPair) {
    t.push_back(std::byte(0));
    t.push_back(std::byte(0));
  }
  return t;
}

const std::vector<std::pair<std::string, std::string>> kPairs{
    {" Grouping", " Pengelompokan"},
    {"&Insert", "&Tambah"},
    {"Cancel", "Batal"},
    {"Copy AP Transaction type users", "Salin user jenis transaksi AP"},
    {"Copy from:", "Salin dari:"},
    {"Description", "Keterangan"},
    {"Grouping", "Pengelompokan"},
    {"OK", "OK"},
    {"Select Supplier", "Pilih Supplier"},
    {"Warning", "Peringatan"}};

TEST(TranslatorClass, TheTableAddsItsPairsAndKeysKeepTheirBlanks) {
  TranslatorClass t;
  t.Init();
  auto table = Table(kPairs);
  auto added = t.AddTranslation(table.data(), table.size());
  ASSERT_TRUE(added.Ok()) << added.Error();
  EXPECT_EQ(*added, kPairs.size());
  EXPECT_EQ(t.Translate("&Insert"), "&Insert");  // English until switched
  t.SetLanguage(TranslatorClass::Language::Indonesian);
  EXPECT_EQ(t.Translate("&Insert"), "&Tambah");
  EXPECT_EQ(t.Translate(" Grouping"), " Pengelompokan");
  EXPECT_EQ(t.Translate("Grouping"), "Pengelompokan");
  EXPECT_EQ(t.Translate("grouping"), "grouping");
  EXPECT_EQ(t.Translate("Not a key"), "Not a key");
  // Adding the same table again changes nothing but the generation.
  uint64_t generation = t.Generation();
  ASSERT_TRUE(t.AddTranslation(table).Ok());
  EXPECT_EQ(t.Count(), kPairs.size());
  EXPECT_GT(t.Generation(), generation);
}

// A text the program fills with values finds the key that holds placeholders where the
// values stand; the values keep their place in the translation, in any order.
TEST(TranslatorClass, AFilledTextTakesTheTranslationOfTheKeyWithItsPlaceholders) {
  TranslatorClass t;
  ASSERT_TRUE(
      t.AddTranslation(
           Table({{"%1 invoice(s) created successfully.", "%1 faktur berhasil dibuat."},
                  {"Date must be within %1 and %2.", "Tanggal harus di antara %1 dan %2."},
                  {"From %1 to %2", "Sampai %2 dari %1"},
                  {"Closing rate for period %1 is not available. |Needed.",
                   "Kurs penutupan periode %1 tidak tersedia. |Diperlukan."},
                  {"Total Percentage is more than 100%", "Total Persentase lebih dari 100%"},
                  {"Cancel", "Batal"}}))
          .Ok());
  t.SetLanguage(TranslatorClass::Language::Indonesian);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"3 invoice(s) created successfully.", "3 faktur berhasil dibuat."},
      {"0 invoice(s) created successfully.", "0 faktur berhasil dibuat."},
      {"Date must be within 01-02-2026 and 28-02-2026.",
       "Tanggal harus di antara 01-02-2026 dan 28-02-2026."},
      {"From A to B to C", "Sampai B to C dari A"},
      {"Closing rate for period 7 is not available. |Needed.",
       "Kurs penutupan periode 7 tidak tersedia. |Diperlukan."},
      {"Total Percentage is more than 100%", "Total Persentase lebih dari 100%"},
      // Texts that do not fit a key read as they are.
      {"3 invoice(s) created", "3 invoice(s) created"},
      {"Date must be within 01-02-2026.", "Date must be within 01-02-2026."},
      {"3 invoice(s) created successfully. Really", "3 invoice(s) created successfully. Really"},
      {"%1 invoice(s) created successfully.", "%1 faktur berhasil dibuat."},
      {"Cancel", "Batal"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(t.Translate(text), shown) << text;
  t.SetLanguage(TranslatorClass::Language::English);
  EXPECT_EQ(t.Translate("3 invoice(s) created successfully."),
            "3 invoice(s) created successfully.");
  t.Kill();
  t.SetLanguage(TranslatorClass::Language::Indonesian);
  EXPECT_EQ(t.Translate("3 invoice(s) created successfully."),
            "3 invoice(s) created successfully.");
}

TEST(TranslatorClass, ATableThatDoesNotHoldItsCountAddsNothing) {
  struct Case {
    std::vector<std::byte> table;
    std::string error;
  } cases[] = {
      {Table(kPairs, 1), "the translation table counts 11 pairs but holds 10"},
      {Table(kPairs, -1), "the translation table counts 9 pairs but holds 10"},
      {{std::byte(3)}, "the translation table has no count"},
  };
  auto cut = Table(kPairs);
  cut.resize(cut.size() - 3);
  cases[2].table = cut;
  cases[2].error = "pair 10 of the translation table runs past its end";
  for (const auto& c : cases) {
    TranslatorClass t;
    auto added = t.AddTranslation(c.table);
    ASSERT_FALSE(added.Ok());
    EXPECT_EQ(added.Error(), c.error);
    EXPECT_EQ(t.Count(), 0u);
  }
  // The closing empty pair lies after the length handed over; inside it, it ends the table.
  TranslatorClass t;
  EXPECT_TRUE(t.AddTranslation(Table(kPairs, 0, true)).Ok());
}

TEST(TranslatorClass, WindowsShowTranslatedTextsAndFollowASwitchOfLanguage) {
  auto script = runtime::Script::Parse(R"(
window "Salin user jenis transaksi AP"
  expect ?Name:Prompt "Salin dari:"
  expect ?List header 2 "Keterangan"
  expect ?OK "OK"
  expect ?Cancel "Batal"
  press ?OK
  message "Peringatan" "Copy from cannot be empty."
  press ?Lookup
window "Copy AP Transaction type users"
  expect ?Cancel "Cancel"
  press ?Cancel
)");
  ASSERT_TRUE(script.Ok()) << script.Error();
  runtime::ScriptedDriver driver(std::move(script).Value());
  runtime::DriverScope scope(driver);
  TranslatorClass t;
  ASSERT_TRUE(t.AddTranslation(Table(kPairs)).Ok());
  t.SetLanguage(TranslatorClass::Language::Indonesian);

  struct Switching : classlib::testing::DialogFixture {
    TranslatorClass* translatorToSwitch = nullptr;
    int TakeAccepted() override {
      if (GetWindow().Field() == GetWindow().Equate("?Lookup")) {
        translatorToSwitch->SetLanguage(TranslatorClass::Language::English);
      }
      return DialogFixture::TakeAccepted();
    }
  } dialog;
  dialog.translatorToSwitch = &t;
  dialog.AddItem(t);
  dialog.Run();
  EXPECT_EQ(driver.Finish(), std::vector<std::string>{});
  EXPECT_EQ(dialog.window["?Lookup"].ShownTip(), "Select Supplier");
}

}  // namespace
