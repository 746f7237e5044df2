#pragma once

namespace quorvel {

class frmMain;

// The prompt of Label2 for each operation; the first is the one the window starts with.
inline constexpr const char *kPromptAdd = "How many numbers do you want to add?";
inline constexpr const char *kPromptSubtract = "How many numbers do you want to subtract?";
inline constexpr const char *kPromptWorkWith = "How many numbers do you want work with?";
inline constexpr const char *kPromptRoundDivision = "Round decimal answers to the nearest thousandth.";

// Adapts the main window to the operation just picked from the list of comboOpperationChoice:
// the prompt, whether the number-of-terms box is offered, and which problem buttons are. Changes
// nothing else; the next problem reads the operation from the combo box's text.
void ApplyOperationChoice(frmMain &window);

} // namespace quorvel
