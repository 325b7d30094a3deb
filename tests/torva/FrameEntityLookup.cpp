// The frame tests' entity lookup: the entities in code order; Select or a double-click
// leaves the chosen one in the PXEntity buffer. The window's Insert button is not the
// lookup's and does nothing. The window is resizable and the record toolbar moves in its
// list.

#include "FrameFixtures.h"
#include "torva/frame/ListWindow.h"

namespace frametest {
namespace {

const torva::ListProfile kProfile{
    .procedure = "FrameEntityLookup",
    .resource = "fixture$framelookup",
    .browses = {{.file = "PXENTITY",
                 .alias = "PXE",
                 .columns = {{.field = "PXE:EntityID", .key = "PXE:KEY1"},
                             {.field = "PXE:Description"}},
                 .buttons = {.select = "?Select", .close = "?Close"},
                 .toolbarTarget = true}},
    .resizer = torva::ResizerProfile{.strategy = classlib::WindowResizeClass::kResize},
};

}  // namespace

void FrameEntityLookup() { classlib::RunWindow<torva::ListWindow>(kProfile); }

}  // namespace frametest
