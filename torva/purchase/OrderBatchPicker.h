#pragma once
// The lists of received purchase orders the invoice header's order number is picked
// from: one profile for the orders without a project and the orders with one (the twins
// Select_POBatchShip and Select_POBatchShipProject), and the list class that limits them
// to the invoice's entity, its date and, with the site limit, the login's site. The
// choice stays in the VSO_BATCH_SHIPPEDCOMPLETED, PSTransHdr and APSupplier buffers. One
// per window, on its thread.

#include "torva/frame/ListWindow.h"
#include "torva/frame/WindowProfile.h"

namespace torva {

// The orders with a project (true) or without one (false).
const ListProfile& OrderBatchProfile(bool withProject);

class OrderBatchPicker : public ListWindow {
 public:
  OrderBatchPicker(const ListProfile& profile, runtime::Window& window, bool withProject)
      : ListWindow(profile, window), withProject_(withProject) {}

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override;

 private:
  bool withProject_;
};

}  // namespace torva
