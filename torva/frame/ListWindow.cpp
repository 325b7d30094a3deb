#include "torva/frame/ListWindow.h"

#include <algorithm>

#include "platform/classlib/FileManager.h"
#include "platform/classlib/INIClass.h"
#include "platform/quarn/QuarnModule.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleObjects.h"

namespace torva {

using classlib::level::kBenign;

ListWindow::ListWindow(const ListProfile& profile, runtime::Window& window)
    : ModuleWindow(std::string(profile.procedure), window), profile_(profile) {}

std::unique_ptr<quarn::QRBSQL1> ListWindow::MakeBrowse(size_t /*index*/) {
  return std::make_unique<quarn::QRBSQL1>();
}

quarn::BrowseSetUp ListWindow::SetUpOf(size_t index) { return browses_.DefaultSetUp(index); }

void ListWindow::SetUpAgain(size_t index) { browses_.SetUp(index, SetUpOf(index)); }

int ListWindow::Init() {
  UseRights(profile_.rights);
  UsePrintButtons(profile_.printButtons);
  UseCalls(profile_.calls);
  if (profile_.reloadWhenResized) ReloadWhenResized();
  if (int result = BeginWindow(); result != kBenign) return result;
  std::vector<std::string_view> files;
  for (const quarn::BrowseProfile& browse : profile_.browses) files.push_back(browse.file);
  for (std::string_view file : profile_.files) {
    if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
  }
  OpenFiles(files);
  OpenWindow();
  if (const std::optional<ResizerProfile>& resizer = profile_.resizer) {
    resizer_.Init(Window(), resizer->strategy, resizer->setMinSize, resizer->setMaxSize);
    AddItem(resizer_);
  }
  browses_.Attach(*this, Window(), Procedure(), ListFormatFile());
  for (size_t i = 0; i < profile_.browses.size(); ++i) {
    const quarn::BrowseProfile& browse = profile_.browses[i];
    // The main list is read, or chosen from when the window runs with the select request.
    classlib::FileManager::ForFile(browse.file)
        .UseFile(i == 0 && request == runtime::kSelectRecord ? 3 : 2);
    browses_.Add(browse, MakeBrowse(i));
    browses_.SetUp(i, SetUpOf(i));
    browses_.InitButtons(i, request, true);
    if (browse.toolbarTarget) Browse(i).AddToolbarTarget(Toolbar());
    browses_.InitLocator(i);
  }
  if (!profile_.sortChoices.empty()) {
    browses_.SetSortChoices(Control(profile_.sortList), Control(profile_.sortButton),
                            profile_.sortChoices);
  }
  if (int result = OpenedList(); result != kBenign) return result;
  SetAlerts();
  browses_.Show();
  return kBenign;
}

}  // namespace torva
