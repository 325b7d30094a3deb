// APGLGETNEWTRNO: the next number of a journal type of the general ledger, for callers
// outside the module.

#include "platform/quarn/records/GL.h"
#include "torva/frame/DrawNewNumber.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NewNumbers.h"
#include "torva/frame/ReadByKey.h"

namespace torva {
namespace {

// Tells DrawNewNumber where journal types and their counters are kept; the drawing itself is done
// there.
class JournalTypeNumbering : public NumberingTables {
 public:
  std::optional<NumberingType> ReadType(std::string_view code) const override {
    // A code too long for the field, over five characters, is refused here; cut short, it could
    // match another journal type.
    if (!core::CSTRING<6>::Fits(code)) return std::nullopt;
    quarn::GLJ().JournalType = code;
    if (ReadByKey(classlib::FileManager::ForFile("GLJOURNALTYPE"), "GLJ:KEY1") != 0) {
      // A type not on file gives no value, the same answer as a code that does not fit.
      return std::nullopt;
    }
    return NumberingType{quarn::GLJ().Numbering.View()[0], quarn::GLJ().CL};
  }

  classlib::FileManager& CounterRow(std::string_view code,
                                    std::string_view sequenceSet) const override {
    // Only sets the type and sequence set in the record and names the file; no row is read here.
    quarn::GLN().JournalType = code;
    quarn::GLN().SeqSet = sequenceSet;
    return classlib::FileManager::ForFile("GLNUMBERING");
  }
};

const ExportRegistration kExport("APGLGETNEWTRNO", kNewNumberSignature,
                                 &ExportedNewNumber<&APGLGETNEWTRNO>);

}  // namespace

std::string APGLGETNEWTRNO(std::string_view journalType, core::LONG period) {
  // The tables object is a temporary that lives until the call returns.
  return DrawNewNumber(JournalTypeNumbering(), journalType, period);
}

}  // namespace torva
