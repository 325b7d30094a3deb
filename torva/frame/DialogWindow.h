#pragma once
// A dialog of the module, run from its profile: a small window that takes a few values
// and runs one piece of work when OK is pressed (a statement or query on the server, a
// record written, settings saved). OK takes the screen into the variables, runs the
// dialog's checks (one that refuses shows its message, may put the focus back on its
// field and keeps the dialog open with the user's values) and then the work, and closes
// the dialog; Cancel and the close box close it without work. Its Init is always, in this
// order: the opening (rights, toolbar and translator, the tables, the window), the drop
// lists, the window's own set-up (OpenedDialog: the values primed), the alerts. One per
// window, on its thread.

#include <vector>

#include "platform/classlib/RunWindow.h"
#include "torva/frame/ModuleWindow.h"

namespace torva {

class DialogWindow : public ModuleWindow {
 public:
  DialogWindow(const DialogProfile& profile, runtime::Window& window);

  int Init() final;
  int TakeAccepted() override;
  int Kill() override;

 protected:
  const DialogProfile& Profile() const { return profile_; }
  // The window's own set-up once it is open. A level other than 0 ends Init.
  virtual int OpenedDialog() { return classlib::level::kBenign; }
  // The dialog's checks in its own order: level 0 lets the work run; a refusal (level 5)
  // has shown its message already.
  virtual int CheckValues() { return classlib::level::kBenign; }
  // The work of OK; the dialog closes after it whatever it reports, unless the work
  // called StayOpen (it failed and wrote nothing, the user may try again or cancel).
  virtual void DoWork() = 0;
  void StayOpen() { stayOpen_ = true; }

 private:
  const DialogProfile& profile_;
  int okButton_ = 0, cancelButton_ = 0;
  bool counted_ = false;
  bool stayOpen_ = false;
};

}  // namespace torva
