#include "torva/frame/TranslationTable.h"

#include "platform/runtime/ListFormat.h"
#include "platform/runtime/ResourceLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using torva::TranslationPair;
using torva::TranslationTable;

struct ReadPair {
  std::string english;
  std::string indonesian;
};

// Reads the block the way the translator does: the count word, then count - 2 pairs of
// length-prefixed texts. Fails the test when a text runs past the length handed over or the
// pairs end before it.
std::vector<ReadPair> ReadBlock(const TranslationTable& table) {
  const std::uint8_t* data = table.Data();
  const std::size_t length = table.Length();
  std::vector<ReadPair> pairs;
  if (length < 2) {
    ADD_FAILURE() << "no count word";
    return pairs;
  }
  const std::size_t count = data[0] | (data[1] << 8);
  if (count < 2) {
    ADD_FAILURE() << "count word " << count << " is less than two";
    return pairs;
  }
  std::size_t at = 2;
  auto readText = [&](std::string& text) {
    if (at >= length || at + 1 + data[at] > length) return false;
    text.assign(reinterpret_cast<const char*>(data + at + 1), data[at]);
    at += 1 + data[at];
    return true;
  };
  for (std::size_t i = 0; i < count - 2; ++i) {
    ReadPair pair;
    if (!readText(pair.english) || !readText(pair.indonesian)) {
      ADD_FAILURE() << "pair " << i << " runs past the length " << length;
      return pairs;
    }
    pairs.push_back(std::move(pair));
  }
  EXPECT_EQ(at, length) << "the pairs must end exactly at the length handed over";
  return pairs;
}

const std::vector<ReadPair>& ModulePairs() {
  static const std::vector<ReadPair> pairs = ReadBlock(TranslationTable::Module());
  return pairs;
}

std::map<std::string, std::string> ModuleDictionary() {
  std::map<std::string, std::string> dictionary;
  for (const ReadPair& pair : ModulePairs()) dictionary.emplace(pair.english, pair.indonesian);
  return dictionary;
}

// Accelerator marks in a text: each "&" except a doubled "&&", which shows one ampersand.
int AcceleratorCount(const std::string& text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (i + 1 < text.size() && text[i + 1] == '&') {
      ++i;
    } else {
      ++count;
    }
  }
  return count;
}

std::size_t LeadingBlanks(const std::string& text) {
  return std::min(text.find_first_not_of(' '), text.size());
}

}  // namespace

TEST(TranslationTable, LaysOutCountPairsAndClosingEmptyPair) {
  const TranslationPair pairs[] = {{"b", "Bb"}, {"a", ""}};
  const TranslationTable table(pairs);
  const std::vector<std::uint8_t> expected = {4, 0, 1, 'a', 0, 1, 'b', 2, 'B', 'b', 0, 0};
  ASSERT_EQ(table.Length(), expected.size() - 2);
  EXPECT_EQ(std::vector<std::uint8_t>(table.Data(), table.Data() + expected.size()), expected);
  EXPECT_EQ(table.PairCount(), 2u);

  const TranslationTable empty({});
  EXPECT_EQ(empty.Length(), 2u);
  EXPECT_EQ(std::vector<std::uint8_t>(empty.Data(), empty.Data() + 4),
            (std::vector<std::uint8_t>{2, 0, 0, 0}));
}

TEST(TranslationTable, RefusesATableTheTranslatorWouldMisread) {
  const std::string longest(255, 'x');
  const std::string tooLong(256, 'x');
  const std::vector<std::vector<TranslationPair>> bad = {
      {{"OK", "OK"}, {"Cancel", "Batal"}, {"OK", "Oke"}},
      {{"", "Kosong"}},
      {{tooLong, "Panjang"}},
      {{"Long", tooLong}},
      {{"Caf\xC3\xA9", "Kafe"}},
      {{"Coffee", "Kopi \x80"}},
  };
  for (const auto& pairs : bad) {
    EXPECT_THROW(TranslationTable{pairs}, std::invalid_argument) << pairs.front().english;
  }
  const TranslationPair atTheLimit[] = {{longest, longest}, {"\x7F", "\x01"}};
  EXPECT_NO_THROW(TranslationTable{atTheLimit});
}

TEST(TranslationTable, ModuleTableHasItsCountWordAndClosingPair) {
  const TranslationTable& table = TranslationTable::Module();
  const std::uint8_t* data = table.Data();
  EXPECT_EQ(data[0] | (data[1] << 8), 1018);
  EXPECT_EQ(table.PairCount(), 1016u);
  EXPECT_EQ(ModulePairs().size(), 1016u);
  EXPECT_EQ(data[table.Length()], 0) << "closing empty pair, English side";
  EXPECT_EQ(data[table.Length() + 1], 0) << "closing empty pair, Indonesian side";
  EXPECT_EQ(&TranslationTable::Module(), &table) << "built once";
}

TEST(TranslationTable, ModuleKeysAreStrictlyAscendingByCharacterCode) {
  const auto& pairs = ModulePairs();
  ASSERT_FALSE(pairs.empty());
  for (std::size_t i = 1; i < pairs.size(); ++i) {
    EXPECT_LT(pairs[i - 1].english, pairs[i].english) << "at pair " << i;
  }
  EXPECT_EQ(pairs.front().english, "  Default Value");
  EXPECT_EQ(pairs.back().english, "to:");
}

// The keys must equal the window texts character for character, so a slip while editing
// the Indonesian side of a line shows here. The fingerprint covers every key in order;
// change it only together with a deliberate change of a window text.
TEST(TranslationTable, ModuleKeysKeepTheirExactText) {
  std::uint64_t fingerprint = 0xcbf29ce484222325ULL;  // FNV-1a over "key\n" for each key
  std::size_t longest = 0;
  for (const ReadPair& pair : ModulePairs()) {
    for (char c : pair.english + "\n") {
      fingerprint = (fingerprint ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    longest = std::max(longest, pair.english.size());
  }
  EXPECT_EQ(fingerprint, 0xfce744d9a73cbc7fULL);
  EXPECT_EQ(longest, 161u);

  const auto dictionary = ModuleDictionary();
  for (const char* key :
       {"Advise other users to refrain from accessing this period\"s vouchers",
        "Change current user\"s password", "ID && General Info", "Record Will Be Changed  (1)",
        "Discount & Rounding", "<+Invoice#>", "SchNo_", "n(19.2)", "Partial, Minimal = 1"}) {
    EXPECT_TRUE(dictionary.contains(key)) << key;
  }
}

TEST(TranslationTable, AgreedRowsCarryTheirIndonesianText) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"&Insert", "&Tambah"},
      {"&Change", "Ubah"},
      {"&Delete", "Hapus"},
      {"&Browse", "&Lihat"},
      {"&Help", "&Bantuan"},
      {"&Search:", "&Cari:"},
      {"Sort By:", "Urutkan:"},
      {"E&xit", "Keluar"},
      {"Cancel", "Batal"},
      {"OK", "OK"},
      {"AP Transaction Type", "Jenis Transaksi AP"},
      {"Numbering", "Penomoran"},
      {"Copy &Users", "Salin &User"},
      {"Record Will Be Added", "Data akan ditambah"},
      {"Record Will Be Changed", "Data akan diubah"},
      {"QRB SQL Browse in action...", "Sedang melihat QRB SQL..."},
      {"Supplier ID", "Kode  Supplier"},
      {"<+Account Code>", "<+Kode Account>"},
      {"  Default Value", "  Nilai Default"},
      {" Grouping", " Pengelompokan"},
      {"Grouping", "Pengelompokan"},
      {" to", " s/d"},
      {"to", "s/d"},
      {"&File", "&File"},
      {"@n-21.2", "@n-21.2"},
      {"<+>", "<+>"},
  };
  const auto dictionary = ModuleDictionary();
  for (const auto& [english, indonesian] : rows) {
    const auto found = dictionary.find(english);
    ASSERT_NE(found, dictionary.end()) << '"' << english << '"';
    EXPECT_EQ(found->second, indonesian) << '"' << english << '"';
  }
}

TEST(TranslationTable, ModuleTextsFitTheTranslatorAndKeepTheirForm) {
  for (const ReadPair& pair : ModulePairs()) {
    const std::string& text = pair.indonesian;
    SCOPED_TRACE('"' + pair.english + "\" -> \"" + text + '"');
    EXPECT_FALSE(text.empty());
    EXPECT_LE(text.size(), 255u);
    EXPECT_TRUE(std::ranges::all_of(text, [](char c) { return (c & 0x80) == 0; }));
    EXPECT_LE(AcceleratorCount(text), 1);
    // Leading blanks indent a text under its group and a closing colon marks a prompt; both
    // belong to the layout, not to the language.
    EXPECT_EQ(LeadingBlanks(text), LeadingBlanks(pair.english));
    if (pair.english.ends_with(':')) {
      EXPECT_TRUE(text.ends_with(':'));
    }
    // A value the program puts into a text must find its place in the translation, and a
    // message keeps its line breaks.
    for (char number = '1'; number <= '9'; ++number) {
      const std::string placeholder = {'%', number};
      EXPECT_EQ(text.find(placeholder) != std::string::npos,
                pair.english.find(placeholder) != std::string::npos)
          << placeholder;
    }
    EXPECT_EQ(std::ranges::count(text, '|'), std::ranges::count(pair.english, '|'));
  }
}

// Every text a clerk reads on these windows has its Indonesian: the invoicing processes,
// the debit adjustment form, the credit adjustment list, the cost-centre windows, the
// advance allocation windows, the opening invoice and payment forms, the purchase return
// form, list and invoice picker, the payment run form and list and the return invoicing,
// the lookups of the creation of payments, the payment run's payment detail with its line
// editor, the contra list lookup and the creation of payments. Pictures and codes are keys
// that read the same.
TEST(TranslationTable, TheSessionWindowsReadWhollyInIndonesian) {
  const auto dictionary = ModuleDictionary();
  auto& library = runtime::ResourceLibrary::Instance();
  for (const char* resource :
       {"torva$torva170", "torva$torva086", "torva$torva087", "torva$torva059",
        "torva$torva054", "torva$torva093", "torva$torva094", "torva$torva095",
        "torva$torva153", "torva$torva155", "torva$torva157", "torva$torva164",
        "torva$torva129", "torva$torva134", "torva$torva135", "torva$torva169",
        "torva$torva036", "torva$torva092", "torva$torva057", "torva$torva156",
        "torva$torva056", "torva$torva206", "torva$torva207", "torva$torva150",
        "torva$torva151", "torva$torva096", "torva$torva211", "torva$torva212",
        "torva$torva213", "torva$torva214", "torva$torva208", "torva$torva209",
        "torva$torva210"}) {
    for (const runtime::WindowDefinition& window : library.File(resource).windows) {
      SCOPED_TRACE(std::string(resource) + " " + window.label);
      std::vector<std::string> texts = {window.caption};
      for (const runtime::ControlDefinition& control : window.controls) {
        texts.push_back(control.text);
        texts.push_back(control.tip);
        if (control.format.empty()) continue;
        auto format = runtime::ListFormat::Parse(control.format);
        ASSERT_TRUE(format.Ok()) << control.equate;
        for (const runtime::ListColumn& column : format->Columns()) {
          texts.push_back(column.header);
        }
      }
      for (const std::string& text : texts) {
        if (text.find_first_not_of(' ') == std::string::npos) continue;
        EXPECT_TRUE(dictionary.contains(text)) << '"' << text << '"';
      }
    }
  }
}
