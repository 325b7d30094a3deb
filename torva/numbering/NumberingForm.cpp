#include "torva/numbering/NumberingForm.h"

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/ReadByKey.h"
#include "torva/frame/SequenceSet.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

class CounterForm : public FormWindow {
 public:
  using FormWindow::FormWindow;

  // A counter that cannot be primed closes the form before it opens.
  int PrimeUpdate() override {
    int result = FormWindow::PrimeUpdate();
    return refused_ ? kNotify : result;
  }

  void PrimeFields() override {
    quarn::RPNumbering& counter = quarn::RPN();
    const quarn::RPTRType& type = quarn::RPT1();
    counter.TrType = type.TrType;
    char method = type.Numbering.View()[0];
    core::LONG period = quarn::GLO_CurrentPeriod();
    SequenceSet set = SequenceSet::For(method, period);
    switch (set.status) {
      case SequenceSet::Status::Numbered:
        counter.SeqSet = set.text;
        break;
      case SequenceSet::Status::NotNumbered:
        runtime::Message("Manual/Numbering not defined");
        refused_ = true;
        break;
      case SequenceSet::Status::PeriodMissing:
        runtime::Message(SequenceSet::PeriodNotFound(period));
        refused_ = true;
        break;
      case SequenceSet::Status::PeriodUnreadable:
        // The period file's error handler has told the user.
        refused_ = true;
        break;
    }
    FormWindow::PrimeFields();
  }

  // The type buffer always holds the counter's type.
  void Reset(bool force) override {
    quarn::RPT1().TrType = quarn::RPN().TrType;
    ReadByKey(classlib::FileManager::ForFile("RPTRTYPE"), "RPT1:PK");
    FormWindow::Reset(force);
  }

 private:
  bool refused_ = false;
};

}  // namespace

void ShowNumberingForm(std::string_view procedure, std::string_view resource) {
  // The rights key is the procedure's own name; the form has no rights but Access.
  const FormProfile profile{
      .procedure = procedure,
      .resource = resource,
      .rights = {.key = procedure},
      .table = "RPNUMBERING",
      .files = {"RPTRTYPE", "PXPERIOD"},
      .firstField = "?RPN:TrType",
      .history = {{"?RPN:TrType", 1}, {"?RPN:SeqSet", 2}, {"?RPN:NextNo", 3}},
  };
  classlib::RunWindow<CounterForm>(profile);
}

}  // namespace torva
