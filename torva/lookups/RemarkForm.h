#pragma once
// The form of one additional remark of a document or of one of its lines, for the request
// the calling form's remarks list hands over. The calling form names the document through
// the globals GLO:SITEID, GLO:SYS, GLO:APP (and GLO:LINENO for a line), from which each
// twin primes a new remark. A posted or void document, or a period closed for payables
// (the RPTransHdr and PXPeriod buffers as the calling form left them), takes no remark:
// the form shows the remark with OK disabled, nothing is primed, changed or deleted, and
// only Cancel closes the form. One per window, on its thread.

#include <string_view>

#include "platform/classlib/ToolbarUpdateClass.h"
#include "platform/classlib/WindowResizeClass.h"
#include "torva/frame/FormWindow.h"

namespace torva {

// table: the remarks table's file label; remarks: the entry of its text.
FormProfile RemarkFormProfile(std::string_view procedure, std::string_view resource,
                              std::string_view table, std::string_view remarks);

class RemarkForm : public FormWindow {
 public:
  using FormWindow::FormWindow;

  int PrimeUpdate() override;

 protected:
  int OpenedForm() override;

 private:
  bool locked_ = false;
  classlib::WindowResizeClass resizer_;
  classlib::ToolbarUpdateClass toolbarTarget_;
};

}  // namespace torva
