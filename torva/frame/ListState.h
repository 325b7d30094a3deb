#pragma once
// What the module's document lists compute their buttons from and into: a button's
// state (shown or hidden, usable or not) and the current period as the lists read it
// before every event. Plain values and one read of the period row; the read uses the
// calling thread's PXPeriod buffer.

namespace torva {

// A button's state: shown or hidden, and when shown, usable or not.
struct ButtonState {
  bool visible = true;
  bool enabled = true;
  bool operator==(const ButtonState&) const = default;
};

// The login's current period.
struct ListPeriod {
  bool found = true;
  int apStatus = 0;      // 0 open, 1 closed, 2 closed permanently
  bool opening = false;  // the opening-balance period
};

// The period row of GLO:CurrentPeriod into the PXPeriod buffer; `found` false without one.
ListPeriod ReadListPeriod();

}  // namespace torva
