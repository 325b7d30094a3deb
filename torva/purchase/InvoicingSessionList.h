#pragma once
// The list window of an invoicing process that fills a session by one supplier (the older
// invoicing of receivings, the return invoicing): the session's rows with their marks, a
// double click flipping one, Select All and Deselect All, the marked rows' count and net,
// and Create Invoice, which counts the marked rows' groups (one number typed for a type
// numbered by hand goes to one document only), has the process's database function make
// the documents and tells how many it made; the list closes whatever the creation did.
// One per window, on its thread.

#include <memory>
#include <optional>
#include <string>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/SqlFailure.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/purchase/InvoicingSession.h"

namespace torva {

// The list's profile: the session's rows (number, manual reference of the inventory
// document, project, terms, currency, net, tax, taxable) with their sort choices.
ListProfile SessionListProfile(std::string_view procedure, std::string_view resource);

class InvoicingSessionList : public ListWindow {
 public:
  // The creation's failure is shown in the given form.
  InvoicingSessionList(const ListProfile& profile, runtime::Window& window, core::LONG session,
                       std::string invoiceNo, quarn::SqlFailure failure);

  int TakeEvent() override;

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t) override;
  quarn::BrowseSetUp SetUpOf(size_t index) override;
  int OpenedList() override;
  int TakeAcceptedFirst() override;

  // A refusal of the process's own before anything is counted: true keeps the list open.
  virtual bool RefusesCreation() { return false; }
  // The query of the database function that makes the documents and answers their count.
  virtual std::string CreationCall() const = 0;

  const InvoicingSession& Session() const { return session_; }
  const core::PDECIMAL<19, 2>& MarkedNet() const { return net_; }

  // A date as the creation functions read it: year/month/day.
  static std::string SlashedDate(core::Date date);

 private:
  void Totals();
  // The query's one number; nothing, the driver's message shown, when it failed.
  std::optional<long long> Ask(const std::string& sql, const quarn::SqlFailure& failure) const;
  // False when a refusal keeps the list open.
  bool CreateDocuments();

  InvoicingSession session_;
  std::string invoiceNo_;
  quarn::SqlFailure failure_;
  core::SHORT marked_ = 0;
  core::PDECIMAL<19, 2> net_;
};

}  // namespace torva
