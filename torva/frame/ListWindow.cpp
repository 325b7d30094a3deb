#include "torva/frame/ListWindow.h"

#include "platform/classlib/FileManager.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"

namespace torva {

using classlib::level::kBenign;

int ListWindow::OpenList(const std::vector<classlib::RelationManager*>& relations) {
  if (int result = BeginWindow(); result != kBenign) return result;
  OpenRelations(relations);
  OpenWindow();
  return kBenign;
}

void ListWindow::AddListBrowse(quarn::QRBSQL1& browse, classlib::FileManager& mainTable,
                               std::string_view label) {
  mainTable.UseFile(request == runtime::kSelectRecord ? 3 : 2);
  AddBrowse(browse, label);
}

void ListWindow::InitUpdateButtons(quarn::QRBSQL1& browse, int insertButton, int changeButton,
                                   int deleteButton) {
  int changeKey = request == runtime::kSelectRecord ? runtime::key::kEnter
                                                    : runtime::key::kMouseLeft2;
  browse.InitUpdate(insertButton, runtime::key::kInsert, changeButton, changeKey, deleteButton,
                    runtime::key::kDelete);
}

void ListWindow::InitSelectAndClose(quarn::QRBSQL1& browse, int selectButton, int closeButton) {
  browse.InitSelect(selectButton, runtime::key::kMouseLeft2, request);
  browse.InitClose(closeButton, runtime::key::kEsc);
}

void ListWindow::ShowList(quarn::QRBSQL1& mainBrowse) {
  SetAlerts();
  mainBrowse.ApplyOrder(1);
  mainBrowse.SelectBrowse(1, 0);
}

}  // namespace torva
