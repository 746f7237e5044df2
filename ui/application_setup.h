// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quorvel {

// What the program sets on the application before it makes its first window: its name,
// organisation and version (which also place the settings file), the desktop entry it belongs to,
// the window icon, and the desktop's style with the program's own menu overflow arrow. Needs the
// QApplication to exist. The program, its start-up benchmark and the screenshot tool all call
// this, so they start alike.
void SetUpApplication();

} // namespace quorvel
