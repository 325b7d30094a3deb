#pragma once
// Lays the controls of a window (or of a tab, group or option) out in resource order,
// without coordinates: a prompt beside the field after it in a form, a "..." button
// beside its field, runs of buttons in a row to the right, lists, text boxes, sheets
// and groups across the whole width. GUI thread only.

#include <QWidget>
#include <vector>

#include "platform/runtime/Control.h"

namespace gui {

class WindowView;

// Every control's view exists; containers lay out their own children in turn.
void LayOutControls(WindowView& window, QWidget& area,
                    const std::vector<runtime::Control*>& controls);

}  // namespace gui
