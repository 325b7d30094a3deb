#include "platform/quarn/PassThroughCarrier.h"

#include "platform/classlib/FileManager.h"
#include "platform/runtime/MessageBox.h"

namespace quarn {

PassThroughCarrier::PassThroughCarrier() : file_(classlib::FileManager::ForFile("DUMMYTOTALS")) {
  if (file_.IsOpen()) {
    ready_ = true;
    return;
  }
  if (file_.Open() != classlib::kNoError) {
    runtime::Stop(file_.ErrorMessage());
    return;
  }
  openedHere_ = true;
  ready_ = true;
}

PassThroughCarrier::~PassThroughCarrier() {
  if (openedHere_) file_.Close();
}

}  // namespace quarn
