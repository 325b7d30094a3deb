#pragma once
// A list window of the module: one or more SQL browses (QRBSQL1) over a table, their
// Insert, Change and Delete buttons calling the window's update form, or, for a lookup,
// their Select and Exit buttons. Its Init is the window's own: the opening (OpenList),
// then per browse its use mode and its set-up routine (AddListBrowse, then the browse's
// own calls), the buttons (InitUpdateButtons, InitSelectAndClose) and last ShowList. A
// completed change keeps the list's rows and reselects the same row number (the browse's
// CallUpdate); event 1023 reloads every list. One per window, on its thread.

#include <string_view>
#include <vector>

#include "torva/frame/ModuleWindow.h"

namespace classlib {
class FileManager;
class RelationManager;
}  // namespace classlib

namespace torva {

class ListWindow : public ModuleWindow {
 public:
  using ModuleWindow::ModuleWindow;

 protected:
  // The opening up to the open window with its rights applied: the procedure's name, the
  // request, the rights, the toolbar and translator, the relations of every table the
  // window reads. A level other than 0 ends Init.
  int OpenList(const std::vector<classlib::RelationManager*>& relations);
  // A browse of the window under its label ("SQL1"), its main table used for reading, or
  // for choosing when the window runs with the select request. The main list, the one
  // the user works in, is added first unless a lookup says otherwise.
  void AddListBrowse(quarn::QRBSQL1& browse, classlib::FileManager& mainTable,
                     std::string_view label = "SQL1");
  // The update form's buttons and keys: Insert, Delete, and for Change the double-click,
  // or Enter when the window runs with the select request. The form is called with the
  // request in GlobalRequest.
  void InitUpdateButtons(quarn::QRBSQL1& browse, int insertButton, int changeButton,
                         int deleteButton);
  // A list that can choose a row: Select (button, double-click) ends the window with the
  // completed response and the row in the buffers; Exit and Escape end it cancelled.
  void InitSelectAndClose(quarn::QRBSQL1& browse, int selectButton, int closeButton);
  // The last steps of Init: the alerts, the first sort applied and the main list read.
  // A window's other lists apply their own order before it.
  void ShowList(quarn::QRBSQL1& mainBrowse);
};

}  // namespace torva
