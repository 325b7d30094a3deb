#include "torva/types/TypeBrowse.h"

namespace torva {

namespace {

constexpr size_t kMarkField = 10, kPositionField = 11;

}  // namespace

TypeQueue::TypeQueue()
    : Queue({{"RPT1:TrType", &TypeRow::trType},
             {"RPT1:Description", &TypeRow::description},
             {"RPT1:TransCode", &TypeRow::transCode},
             {"RPT1:AppSetID", &TypeRow::appSetID},
             {"RPT1:TaxCalc", &TypeRow::taxCalc},
             {"RPT1:System_", &TypeRow::system},
             {"RPT1:EntityID", &TypeRow::entityID},
             {"RPT1:Numbering", &TypeRow::numbering},
             {"RPT1:RP_", &TypeRow::side},
             {"Mark", &TypeRow::mark},
             {"Position", &TypeRow::position}}) {}

void TypeBrowse::SetUp(classlib::FileManager& types, TypeQueue& queue, int listControl,
                       bool withSide, std::string_view globalFilter) {
  SetUpView(types, "RPT1", queue, kMarkField, kPositionField, listControl);
  int n = 0;
  AddSelectField(++n, "RPT1:TrType", "RPT1:PK", "RPT1");
  AddSelectField(++n, "RPT1:Description", "", "RPT1");
  AddSelectField(++n, "RPT1:Numbering", "", "RPT1");
  AddSelectField(++n, "RPT1:TransCode", "RPT1:Code", "RPT1");
  if (withSide) AddSelectField(++n, "RPT1:RP_", "", "RPT1");
  AddSelectField(++n, "RPT1:AppSetID", "", "RPT1");
  AddSelectField(++n, "RPT1:System_", "", "RPT1");
  AddSelectField(++n, "RPT1:TaxCalc", "", "RPT1");
  AddSelectField(++n, "RPT1:EntityID", "RPT1:FK_EntityID", "RPT1");
  AddQueueField(1, "RPT1:TrType", 1, 0);
  AddQueueField(2, "RPT1:Description", 2, 0);
  AddQueueField(3, "RPT1:TransCode", 3, 0);
  AddQueueField(4, "RPT1:AppSetID", 4, 0);
  AddQueueField(5, "RPT1:TaxCalc", 5, 0);
  AddQueueField(6, "RPT1:System_", 6, 0);
  AddQueueField(7, "RPT1:EntityID", 7, 0);
  AddQueueField(0, "RPT1:Numbering", 8, 1);
  if (withSide) AddQueueField(0, "RPT1:RP_", 9, 1);
  SetUpFilters(globalFilter);
}

bool DrawsNumbers(const core::STRING<1>& numbering) { return numbering.View() != "1"; }

}  // namespace torva
