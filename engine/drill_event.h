// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/drill_state.h"

#include <functional>

namespace quorvel {

// Runs one event of the main window (a problem button, Check, Print to File) as a whole: the
// event works on a copy of the state and on a view that holds back its changes. When the event
// completes, the state is taken over and the view changes are applied in their order. When it
// raises DrillError, nothing changes but the feedback, which shows the error's sentence.
// Returns whether the event completed.
bool RunDrillEvent(DrillState &state, DrillView &view, const std::function<void(DrillState &, DrillView &)> &event);

} // namespace quorvel
