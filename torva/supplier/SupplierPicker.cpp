/*
 * Builds the list description of a supplier lookup from a buffer prefix and keeps the lookup's
 * panel in step with the highlighted row. The list reads into the buffer that supplier_ returns.
 * After an event has been handled, TakeEvent compares that buffer's SuppID with shown_ and
 * refreshes the panel when they differ. The inquiry windows read APS4, so a lookup over another
 * buffer first fetches the same supplier there.
 */
#include "torva/supplier/SupplierPicker.h"

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"
#include "torva/frame/KeptName.h"
#include "torva/hierarchy/HierarchyNames.h"
#include "torva/supplier/SupplierLookups.h"

namespace torva {

using quarn::ColumnUse;

ListProfile SupplierPickerProfile(std::string_view procedure, std::string_view resource,
                                  std::string_view file, std::string_view prefix,
                                  void (*advance)()) {
  auto field = [prefix](std::string_view name) { return KeptField(prefix, name); };
  // Gives the same name as field, but in a std::string of its own, for the join and sort entries.
  auto link = [prefix](std::string_view name) { return std::string(KeptField(prefix, name)); };
  // The joined tables keep their aliases whatever the prefix is. APG has to stay, because the
  // filter text of SupplierEntityLimit names the G/L group by it. The fourth column, the group A
  // description, is captioned by its number in OpenedList, so moving it means changing that number
  // too.
  return ListProfile{
      .procedure = procedure,
      .resource = resource,
      .files = {"APTABLENAMES", "RPTRANSHDR"},
      .browses = {{.file = file,
                   .alias = prefix,
                   .columns = {{.field = field("SuppID"), .key = field("KEY1")},
                               {.field = field("SuppName")},
                               {.field = field("Address")},
                               {.field = "APS2:Description"},
                               {.field = field("CurrencyID"), .use = ColumnUse::Read,
                                .key = field("FK_APSUPPLIER_REF_PXCURRENCY")},
                               {.field = field("City"), .use = ColumnUse::Read},
                               {.field = field("State"), .use = ColumnUse::Read},
                               {.field = field("Phones"), .use = ColumnUse::Read},
                               {.field = field("PriceGroupID"), .use = ColumnUse::Read,
                                .key = field("FK_PriceID")},
                               {.field = field("CreditLimit"), .use = ColumnUse::Read},
                               {.field = field("CreditStatus"), .use = ColumnUse::Read},
                               {.field = field("BlockAP_"), .use = ColumnUse::Read},
                               {.field = field("IgnoreCL_"), .use = ColumnUse::Read},
                               {.field = "APS2:GroupA_ID", .use = ColumnUse::Read},
                               {.field = "APS3:GroupB_ID", .use = ColumnUse::Read},
                               {.field = "APS3:Description", .use = ColumnUse::Read},
                               {.field = "APG:ID", .use = ColumnUse::Read},
                               {.field = "APG:Description", .use = ColumnUse::Read},
                               {.field = "PXC2:CountryID", .use = ColumnUse::Read},
                               {.field = "PXC2:Name_", .use = ColumnUse::Read},
                               {.field = "PXD:DeliveryMtdID", .use = ColumnUse::Read}},
                   .joins = {{.key = "APS2:KEY1", .alias = "APS2", .linkingFields = {link("GroupA_ID")}},
                             {.key = "APS3:KEY1", .alias = "APS3", .linkingFields = {link("GroupB_ID")}},
                             {.key = "APG:KEY1", .alias = "APG", .linkingFields = {link("GL_GroupID")}},
                             {.key = "PXC2:KEY1", .alias = "PXC2", .linkingFields = {link("CountryID")}},
                             {.key = "PXD:PXDeliveryMtd",
                              .alias = "PXD",
                              .linkingFields = {link("DeliveryMtdID")}}},
                   .locator = quarn::BrowseLocator{},
                   .buttons = {.select = "?Select", .close = "?Close"}}},
      .sortChoices = {{"Supplier ID", link("SuppID")},
                      {"Supplier Name", link("SuppName")},
                      {"Address", link("Address")},
                      {"Group A", "APS2:Description"}},
      .calls = SupplierInquiryCalls(advance),
  };
}

SupplierPicker::SupplierPicker(const ListProfile& profile, runtime::Window& window,
                               quarn::APSupplier& (*supplier)())
    : ListWindow(profile, window), supplier_(supplier) {
  window.Bind("LOC:CreditStatus", creditStatus_);
}

int SupplierPicker::OpenedList() {
  runtime::Window& w = Window();
  // The columns leave out the purchasing block, which the inquiry buttons depend on, so the whole
  // record is asked for.
  Browse().SetFetchRecord(1);
  ReadFirstHierarchyNames();
  // The list opens at the document's supplier, as if the user had typed its code.
  if (!quarn::RPT().SuppID.View().empty()) {
    w["?LOC:Locator"].SetValue(core::Value(quarn::RPT().SuppID.Str()));
    // Setting the value alone does not start a search; the posted Accepted event does, once the
    // event loop takes it. With no supplier in the document neither is done.
    w.Post(runtime::event::kAccepted, w.Equate("?LOC:Locator"));
  }
  w["?List"].SetHeader(4, quarn::APT().GroupA.Str());
  w["?GroupALabel"].SetText(quarn::APT().GroupA.Str());
  w["?GroupBLabel"].SetText(quarn::APT().GroupB.Str());
  // A tree level without a name shows no label.
  w["?GroupALabel"].SetHidden(IsBlankName(quarn::APT().GroupA.View()));
  w["?GroupBLabel"].SetHidden(IsBlankName(quarn::APT().GroupB.View()));
  if (request == runtime::kSelectRecord) w.Select(w.Equate("?LOC:Locator"));
  return classlib::level::kBenign;
}

int SupplierPicker::TakeEvent() {
  // The base class goes first, so the buffer already holds the row the event moved to. The event
  // may also have closed the window, hence the IsOpen test before the panel is touched.
  int result = ListWindow::TakeEvent();
  if (Window().IsOpen() && supplier_().SuppID != shown_) ShowHighlightedSupplier();
  return result;
}

void SupplierPicker::ShowHighlightedSupplier() {
  runtime::Window& w = Window();
  const quarn::APSupplier& supplier = supplier_();
  shown_ = supplier.SuppID.View();
  // Compares the addresses of the buffers, not their contents. For a lookup of APS1 the code is
  // put into APS4 before the fetch, because KEY1 is looked up by the value standing in the buffer.
  if (&supplier != &quarn::APS4()) {
    quarn::APS4().SuppID = supplier.SuppID.View();
    classlib::FileManager::ForFile("APSUPPLIER").TryFetch("KEY1");
  }
  w["?IgnoreMarker"].SetHidden(supplier.IgnoreCL_ != 1);
  std::string_view status = CreditStatusText(supplier.CreditStatus);
  if (!status.empty()) creditStatus_ = status;
  // Takes APS4 rather than the list's own buffer, so the button states come from the record the
  // inquiry windows will read.
  EnableSupplierInquiries(w, quarn::APS4());
  w.Display();
}

}  // namespace torva
