#include "torva/numbering/NumberingForm.h"

#include <string>

#include "platform/classlib/RelationManager.h"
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

const std::string kRightsList = "Access" + std::string(31, '|');

class CounterForm : public FormWindow {
 public:
  CounterForm(const char* procedure, runtime::Window& window) : FormWindow(procedure, window) {}

  int Init() override {
    runtime::Window& w = Window();
    UseRights(Procedure(), kRightsList);
    AddHistoryFile(quarn::RPN(), history_);
    AddHistoryField(w.Equate("?RPN:TrType"), 1);
    AddHistoryField(w.Equate("?RPN:SeqSet"), 2);
    AddHistoryField(w.Equate("?RPN:NextNo"), 3);
    if (int result = OpenForm({counters_, {&types_, &periods_}},
                              {w.Equate("?RPN:TrType"), w.Equate("?OK"), w.Equate("?Cancel")});
        result != kBenign) {
      return result;
    }
    SetAlerts();
    return kBenign;
  }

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
    ReadByKey(types_.Me(), "RPT1:PK");
    FormWindow::Reset(force);
  }

 private:
  quarn::RPNumbering history_;
  bool refused_ = false;
  classlib::RelationManager& counters_ = classlib::RelationManager::ForFile("RPNUMBERING");
  classlib::RelationManager& types_ = classlib::RelationManager::ForFile("RPTRTYPE");
  classlib::RelationManager& periods_ = classlib::RelationManager::ForFile("PXPERIOD");
};

}  // namespace

void ShowNumberingForm(const char* procedure, const char* resource) {
  runtime::Window window(resource, "P1$QUICKWINDOW");
  quarn::RPNumbering& counter = quarn::RPN();
  window.Bind("RPN:TrType", counter.TrType);
  window.Bind("RPN:SeqSet", counter.SeqSet);
  window.Bind("RPN:NextNo", counter.NextNo);
  CounterForm manager(procedure, window);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace torva
