#pragma once
// The dialog that sets the AP status of the current period back to open after a plain
// close (APCreate_ReopenPeriod); a period closed permanently, or one already open, offers
// no OK. The twins differ in their checks before the statement and in its arguments. One
// per window, on its thread.

#include <string>

#include "torva/frame/DialogWindow.h"

namespace torva {

class ReopenPeriodDialog : public DialogWindow {
 public:
  using DialogWindow::DialogWindow;

 protected:
  int OpenedDialog() override;
  int CheckValues() override;
  void DoWork() override;

  // The twin's refusal before the statement, already shown; level 0 lets it go on.
  virtual int CheckReopen() { return classlib::level::kBenign; }
  // The statement for the period.
  virtual std::string Statement(const std::string& period) const = 0;
};

}  // namespace torva
