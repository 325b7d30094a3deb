#pragma once
// The pattern the module's lists of AP documents (purchase invoices, payments,
// adjustments) are written on: the kind's globals set for its header form before every
// event; the action buttons a list names, each run with the window's values taken into
// the buffers; Preview, Print and Print2 to Print5 on the list's printouts, and a right
// click on a print button printing a range; the buttons' captions from the printouts'
// labels; the General and System Generated tabs of a list that has them, with their
// filter and count; the Void, Post, Unpost and Change No steps the lists share, on the
// document in the RPTransHdr buffer; and, for the lists entered in a header form, the
// highlighted row read again and the buttons made to follow DocumentListState. A list
// adds its columns and what its own actions check. One per window, on its thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FieldTypes.h"
#include "torva/frame/DocumentList.h"
#include "torva/frame/DocumentListState.h"
#include "torva/frame/ListState.h"
#include "torva/frame/ListWindow.h"
#include "torva/lookups/DocumentPrint.h"
#include "torva/posting/ListPosting.h"

namespace torva {

// What a document list is beyond its window profile.
struct DocumentListProfile {
  core::SHORT transCode;               // RPT:TransCode of the listed documents
  const DocumentPrintouts& printouts;  // its Preview, Print and Print2 to Print5
  const char* unpostCaption;           // the title of the unpost refusal
  bool tabbed = false;                 // General and System Generated tabs
  bool emptyFormLabels = true;         // an empty label still captions Print2 to Print5
  // For a list whose buttons follow DocumentListState: the positions of its rights, and
  // whether it has the invoicing buttons (Create Invoice, Batch Tax Inv).
  DocumentRightPositions rights = {};
  bool invoicing = false;
  StatusIcons icons = {};  // the icon list's numbers of the status flags
  // The list's own button that starts the process making its documents, shown and
  // enabled as Create Invoice is; and a list from which no document is entered, whose
  // Insert stays disabled whatever the row, the period and the rights.
  const char* createButton = nullptr;
  bool insertOff = false;
};

// The rights list of a list whose buttons follow DocumentListState, under its key.
RightsProfile DocumentRightsProfile(std::string_view key, const DocumentRightPositions& at);

class DocumentListWindow : public ListWindow {
 public:
  DocumentListWindow(const ListProfile& profile, const DocumentListProfile& list,
                     runtime::Window& window);

  int TakeEvent() final;

 protected:
  using Action = std::function<void()>;

  // Before and after the frame takes the event; the window may have closed in between
  // (AfterListEvent runs only while it is open).
  virtual void BeforeListEvent() {}
  virtual void AfterListEvent() {}
  // The highlighted row read again from the table and the buttons made to follow it.
  virtual void Refresh() = 0;
  // After Preview or Print of the highlighted document; the row read again by default.
  virtual void AfterPrint() { Refresh(); }
  // What the list adds before a document is posted or unposted (each shows its own
  // refusal): the last checks before the posting dialog, and before an unpost.
  virtual bool MayPost() { return true; }
  virtual bool MayUnpost() { return true; }

  int TakeAcceptedFirst() override;
  // The list's browse, which gives each row its status icons and notes an empty fill.
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t index) override;
  bool NoRows() const { return noRows_; }

  // A button of the list's own: the window's values are taken into the buffers first.
  void OnButton(const char* control, Action action);
  // The buttons of a list entered in its header form: Approve as the list checks it,
  // Post and Unpost, Void (also refused for a document approved by its rows) and Change
  // No.
  void OnDocumentButtons(Action approve);
  // The list's set-up with its filter and the header form of the kind; once the form has
  // closed, FormClosed answers true (once) so that the row is read again.
  quarn::BrowseSetUp HeaderFormSetUp(size_t index, std::string filter, void (*form)());
  bool FormClosed();
  // The window counted and registered with the data module under the procedure's name
  // (and released again by Kill), the login's AP defaults loaded.
  void OpenedDocumentList(std::string_view procedure);
  int KillDocumentList(std::string_view procedure);
  // The icon list's blank, printed, void and tick icons (1 to 4).
  void ShowStatusIconNames();
  // The names the printouts' parameter rows may name the highlighted header by.
  void BindHeaderNames();
  // The print labels read and shown, the print buttons alerted for the right click.
  void ShowPrintLabels();
  const DocumentPrintLabels& Labels() const { return labels_; }
  void ShowButton(const char* control, const ButtonState& state);
  // Print2 to Print5 in their group, Post's caption and Print's caption.
  void ShowPrintAndPost(const bool printFormShown[4], bool unpost, bool reprintLabel);

  // The tab shown: 0 General, 1 System Generated; the filter of the login's sites,
  // entities, period and types (on the tab, for a tabbed list), and how many documents
  // the tab may show.
  core::SHORT Tab() const { return tab_; }
  std::string TabFilter() const;
  core::LONG DocumentsOfTab() const;

  // For a list whose buttons follow DocumentListState: what the login holds; the
  // highlighted document read again in an open period with the login's place in its
  // chain; the buttons shown (the net amount column is the list's own).
  DocumentListRights HeldRights();
  DocumentListRow ReadDocumentRow(const ListPeriod& period, bool noRows);
  void ShowDocumentButtons(const DocumentListButtons& buttons);
  // The period rule applied before an event, so that a button it disables does not act;
  // after it, the highlighted row read again when `readRow`, the buttons shown and, when
  // what the Price right allows changed, the columns (ShowColumns).
  void FollowPeriodRule();
  void FollowDocumentState(bool readRow);
  virtual void ShowColumns(bool /*netAmountShown*/) {}
  const ListPeriod& Period() const { return period_; }
  // The highlighted document as the last FollowDocumentState read it.
  const DocumentListRow& Row() const { return row_; }
  // The login's place in the highlighted document's chain, as it was when highlighted.
  core::SHORT ApproverNo() const { return approverNo_; }
  core::BYTE GroupNo() const { return groupNo_; }

  // Void of an open document (also one approved by its rows when `byRows`), asked first.
  void VoidDocument(bool byRows);
  // Post of an unposted document, Unpost of a posted and approved one.
  void PostOrUnpost();
  // The unpost of the posted and approved document: refused while its journal is posted
  // in the ledger or MayUnpost refuses; false when refused.
  bool Unpost();
  // Whether Post and Unpost only set the mark; the company's setting by default.
  virtual bool WithoutJournal() { return PostWithoutJournal(); }
  // The highlighted document renumbered, the list read again.
  void ChangeNumber();

 private:
  struct Button {
    const char* control;
    Action action;
  };
  bool TakeBatchPrint(int field);
  int Print(int form);
  void TakeTabChange();

  const DocumentListProfile& list_;
  std::vector<Button> buttons_;
  DocumentPrintLabels labels_;
  core::SHORT tab_ = 0;
  core::SHORT approverNo_ = 0;
  core::BYTE groupNo_ = 0;
  bool noRows_ = true;
  ListPeriod period_;
  DocumentListRow row_{.none = true};
  DocumentListButtons state_;
  bool columnsShown_ = false;
  bool formClosed_ = false;
};

}  // namespace torva
