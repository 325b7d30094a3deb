// The frame tests' entity lookup: the entities in code order; Select or a double-click
// leaves the chosen one in the PXEntity buffer. The window's Insert button is not the
// lookup's and does nothing.

#include "FrameFixtures.h"
#include "platform/classlib/RelationManager.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/PX.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Queue.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"

namespace frametest {
namespace {

using classlib::level::kBenign;

struct EntityRow {
  core::CSTRING<11> entity;
  core::CSTRING<51> description;
  core::BYTE mark = 0;
  core::CSTRING<1024> position;
};

class EntityLookup : public torva::ListWindow {
 public:
  EntityLookup(runtime::Window& window, runtime::QueueBase& rows)
      : ListWindow("FrameEntityLookup", window), rows_(rows) {}

  int Init() override {
    runtime::Window& w = Window();
    if (int result = OpenList({&entities_}); result != kBenign) return result;
    AddListBrowse(browse_, entities_.Me());
    browse_.SetUpView(entities_.Me(), "PXE", rows_, 3, 4, w.Equate("?List"));
    browse_.AddSelectField(1, "PXE:EntityID", "PXE:KEY1", "PXE");
    browse_.AddSelectField(2, "PXE:Description", "", "PXE");
    browse_.AddQueueField(1, "PXE:EntityID", 1, 0);
    browse_.AddQueueField(2, "PXE:Description", 2, 0);
    browse_.SetUpFilters(" ");
    InitSelectAndClose(browse_, w.Equate("?Select"), w.Equate("?Close"));
    ShowList(browse_);
    return kBenign;
  }

 private:
  runtime::QueueBase& rows_;
  classlib::RelationManager& entities_ = classlib::RelationManager::ForFile("PXENTITY");
  quarn::QRBSQL1 browse_;
};

}  // namespace

void FrameEntityLookup() {
  runtime::Queue<EntityRow> rows({{"PXE:EntityID", &EntityRow::entity},
                                  {"PXE:Description", &EntityRow::description},
                                  {"Mark", &EntityRow::mark},
                                  {"Position", &EntityRow::position}});
  runtime::Window window("fixture$framelookup", "P1$BROWSEWINDOW");
  EntityLookup manager(window, rows);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace frametest
