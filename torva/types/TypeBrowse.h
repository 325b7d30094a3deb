#pragma once
// The SQL browse of the transaction-type lists: the rows of RPTRType under the list's
// side filter, in the columns both lists share (type, description, document kind,
// approval set, tax calculation, system flag, entity), with the numbering method and
// the side kept beside them. The record buffer follows the selected row, so the list's
// buttons read the selected type from RPT1. One per list window, on its thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/runtime/Queue.h"

namespace classlib {
class FileManager;
}

namespace torva {

struct TypeRow {
  core::CSTRING<6> trType;
  core::CSTRING<41> description;
  core::SHORT transCode = 0;
  core::CSTRING<11> appSetID;
  core::STRING<1> taxCalc;
  core::SHORT system = 0;
  core::CSTRING<11> entityID;
  core::STRING<1> numbering;
  core::SHORT side = 0;
  core::BYTE mark = 0;
  core::CSTRING<1024> position;
};

class TypeQueue : public runtime::Queue<TypeRow> {
 public:
  TypeQueue();
};

class TypeBrowse : public quarn::QRBSQL1 {
 public:
  // The list's select fields and columns; withSide adds RPT1:RP_ to what the list reads.
  void SetUp(classlib::FileManager& types, TypeQueue& queue, int listControl, bool withSide,
             std::string_view globalFilter);
};

// Whether the type's numbering draws numbers (every method but manual).
bool DrawsNumbers(const core::STRING<1>& numbering);

}  // namespace torva
