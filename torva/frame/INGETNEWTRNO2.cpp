// INGETNEWTRNO2: the next number of a transaction type of the suite, for callers outside
// the module. These types carry no counter length: continuous numbers end in ten digits,
// the others in six.

#include "platform/quarn/records/PX.h"
#include "torva/frame/DrawNewNumber.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NewNumbers.h"
#include "torva/frame/ReadByKey.h"

namespace torva {
namespace {

constexpr int kContinuousDigits = 10;
constexpr int kPeriodicDigits = 6;

class SuiteTypeNumbering : public NumberingTables {
 public:
  std::optional<NumberingType> ReadType(std::string_view code) const override {
    if (!core::CSTRING<6>::Fits(code)) return std::nullopt;
    quarn::PXT().TrType = code;
    if (ReadByKey(classlib::FileManager::ForFile("PXTRTYPE"), "PXT:KEY1") != 0) {
      return std::nullopt;
    }
    char method = quarn::PXT().Numbering.View()[0];
    return NumberingType{method, method == '2' ? kContinuousDigits : kPeriodicDigits};
  }

  classlib::FileManager& CounterRow(std::string_view code,
                                    std::string_view sequenceSet) const override {
    quarn::PXN().TrType = code;
    quarn::PXN().SeqSet = sequenceSet;
    return classlib::FileManager::ForFile("PXNUMBERING");
  }
};

const ExportRegistration kExport("INGETNEWTRNO2", kNewNumberSignature,
                                 &ExportedNewNumber<&INGETNEWTRNO2>);

}  // namespace

std::string INGETNEWTRNO2(std::string_view trType, core::LONG period) {
  return DrawNewNumber(SuiteTypeNumbering(), trType, period);
}

}  // namespace torva
