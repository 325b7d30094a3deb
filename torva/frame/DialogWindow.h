#pragma once
// A dialog of the module: a small window that takes a few values and runs one piece of
// work when OK is pressed (a statement or query on the server, a record written,
// settings saved). OK takes the screen into the variables, runs the dialog's checks (one
// that refuses shows its message, may put the focus back on its field and keeps the
// dialog open with the user's values) and then the work, and closes the dialog; Cancel
// and the close box close it without work. Its Init is the window's own: OpenDialog,
// then the values primed and the drop lists set up, then SetAlerts. One per window, on
// its thread.

#include <vector>

#include "torva/frame/ModuleWindow.h"

namespace torva {

class DialogWindow : public ModuleWindow {
 public:
  using ModuleWindow::ModuleWindow;

  int TakeAccepted() override;

 protected:
  struct DialogControls {
    int firstField = 0;
    int okButton = 0;
    int cancelButton = 0;
  };
  // The opening up to the open window: the procedure's name, the request, the rights when
  // the dialog has a rights list, the toolbar and translator, the tables it uses opened.
  // A level other than 0 ends Init.
  int OpenDialog(const std::vector<classlib::RelationManager*>& relations,
                 const DialogControls& controls);

  // The dialog's checks in its own order: level 0 lets the work run; a refusal (level 5)
  // has shown its message already.
  virtual int CheckValues() { return classlib::level::kBenign; }
  // The work of OK; the dialog closes after it whatever it reports.
  virtual void DoWork() = 0;

 private:
  DialogControls controls_;
};

}  // namespace torva
