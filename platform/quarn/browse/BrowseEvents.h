#pragma once
// The buttons and events of an SQL browse: its actions by button, key, double-click and toolbar,
// the list's field events and the window's close, handed to the browse. Window's thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/quarn/browse/QRBBUTTONS.h"

namespace runtime {
class Window;
}

namespace classlib {
class WindowManager;
}

namespace quarn {

class QRBLOCMANAGER;

class BrowseEvents {
 public:
  // A move in the list, by whatever road it comes (a key, a scroll, the toolbar).
  enum class Step { Up, Down, PageUp, PageDown, Top, Bottom };

  // What the events ask of their browse.
  class Browse {
   public:
    virtual int InsertRow() = 0;
    virtual int ChangeRow() = 0;
    virtual int DeleteRow() = 0;
    // The selected row into the buffers with its whole record; false when there is none.
    virtual bool ChooseRow() = 0;
    virtual void Go(Step step) = 0;
    virtual void SortOn(int listColumn) = 0;
    virtual void LocateText(const std::string& text) = 0;
    // The locator was cleared: the rows from the first one.
    virtual void Unlocate() = 0;
    // The user selected the list's row.
    virtual void SelectionMoved(size_t row) = 0;
    virtual void WindowClosing() = 0;

   protected:
    ~Browse() = default;
  };

  explicit BrowseEvents(Browse& browse);
  ~BrowseEvents();
  BrowseEvents(const BrowseEvents&) = delete;
  BrowseEvents& operator=(const BrowseEvents&) = delete;

  void SetManager(classlib::WindowManager& manager) { manager_ = &manager; }
  // The list control; the close handler joins the window's manager.
  void SetList(int listControl);
  void SetLocator(QRBLOCMANAGER& locator) { locator_ = &locator; }
  QRBLOCMANAGER* Locator() const { return locator_; }

  void SetUpdate(int insertButton, int insertKey, int changeButton, int changeKey, int deleteButton,
                 int deleteKey);
  // Outside a lookup (the select request) the Select button is not shown.
  void SetSelect(int selectButton, int selectKey, bool selecting);
  void SetClose(int closeButton, int closeKey);
  // The keys the list alerts: its moving keys and the buttons' keys.
  std::vector<int> AlertedKeys() const;

  // The window's events as its overrides hand them on; a level other than 0 ends the
  // event's handling.
  int TakeAccepted();
  int TakeFieldEvent();
  bool TakeToolbar(int button);
  std::vector<int> ToolbarButtons() const;

 private:
  class CloseHandler;
  void Act(QRBBUTTONS::Action action, bool byKey);
  runtime::Window& Window() const;

  Browse& browse_;
  classlib::WindowManager* manager_ = nullptr;
  int list_ = 0;
  QRBBUTTONS buttons_;
  QRBLOCMANAGER* locator_ = nullptr;
  std::unique_ptr<CloseHandler> closeHandler_;
};

}  // namespace quarn
