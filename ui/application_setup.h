#pragma once

namespace quorvel {

// What the program sets on the application before it makes its first window: its name,
// organisation and version (which also place the settings file), the desktop entry it belongs to
// and the window icon. Needs the QApplication to exist. The program, its start-up benchmark and
// the screenshot tool all call this, so they start alike.
void SetUpApplication();

} // namespace quorvel
