// RPTRTYPEGETNEWTRNO: the next number of an AP or AR transaction type, the number every
// AP document gets when it is first stored.

#include "platform/quarn/records/RP.h"
#include "torva/frame/DrawNewNumber.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NewNumbers.h"
#include "torva/frame/ReadByKey.h"

namespace torva {
namespace {

class TransactionTypeNumbering : public NumberingTables {
 public:
  std::optional<NumberingType> ReadType(std::string_view code) const override {
    if (!core::CSTRING<6>::Fits(code)) return std::nullopt;
    quarn::RPT1().TrType = code;
    if (ReadByKey(classlib::FileManager::ForFile("RPTRTYPE"), "RPT1:PK") != 0) return std::nullopt;
    return NumberingType{quarn::RPT1().Numbering.View()[0], quarn::RPT1().CL};
  }

  classlib::FileManager& CounterRow(std::string_view code,
                                    std::string_view sequenceSet) const override {
    quarn::RPN().TrType = code;
    quarn::RPN().SeqSet = sequenceSet;
    return classlib::FileManager::ForFile("RPNUMBERING");
  }
};

const ExportRegistration kExport("RPTRTYPEGETNEWTRNO", kNewNumberSignature,
                                 &ExportedNewNumber<&RPTRTYPEGETNEWTRNO>);

}  // namespace

std::string RPTRTYPEGETNEWTRNO(std::string_view trType, core::LONG period) {
  return DrawNewNumber(TransactionTypeNumbering(), trType, period);
}

}  // namespace torva
