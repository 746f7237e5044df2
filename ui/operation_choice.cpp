#include "operation_choice.h"

#include "main_window.h"

namespace quorvel {

void ApplyOperationChoice(frmMain &window) {
    const QString c = window.comboOpperationChoice->currentText();
    const auto is = [&c](const char *choice) { return c == QLatin1String(choice); };
    const auto prompt = [&window](const char *text) { window.Label2->setText(QLatin1String(text)); };

    // Each test stands on its own, in this order: Division Only and Order of Operations undo
    // parts of the steps before them.
    if (is(kAdditionOnly)) prompt(kPromptAdd);
    if (is(kSubtractionOnly)) prompt(kPromptSubtract);
    if (is(kAddSubtractCombination)) prompt(kPromptWorkWith);
    if (is(kMultiplicationOnly)) prompt(kPromptWorkWith);
    window.Label2->show();
    window.ComboNumber->show();
    window.cmdMedium->show();
    window.cmdHard->show();
    window.cmdWhole->show();
    window.cmdOperations->hide();
    if (is(kDivisionOnly)) prompt(kPromptRoundDivision);
    if (is(kDivisionOnly)) window.ComboNumber->hide();
    if (is(kOrderOfOperations)) {
        window.cmdMedium->hide();
        window.cmdHard->hide();
        window.cmdWhole->hide();
        window.cmdOperations->show();
        prompt(kPromptWorkWith);
    }
}

} // namespace quorvel
