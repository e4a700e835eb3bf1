/*
 * Backs the shared steps: setUpLine stores the focus field and result label that lineImpedance
 * later uses, so it must run first.
 */
#include "lineimpedance.h"

const QString LineImpedanceWindow::decimalHint =
    QStringLiteral("separare i decimali con il punto del tastierino numerico");

void LineImpedanceWindow::setUpLine(std::initializer_list<TextBox*> fields, QWidget* focusAfterMessage,
                                    Label* result, Button* calculateButton, std::function<void()> calculate)
{
    focusAfterMessage_ = focusAfterMessage;
    result_ = result;
    setFontStyle(result, 9, true);
    for (TextBox* field : fields)
        field->onChange([result] { result->setText(QString()); });
    calculateButton->onClick(std::move(calculate));
}

void LineImpedanceWindow::lineImpedance(std::initializer_list<Check> checks,
                                        const std::function<QString()>& formattedZ)
{
    for (const Check& check : checks) {
        // The first failing check stops the run, so formattedZ, e.g. 377 * d / S, is never
        // evaluated on rejected inputs.
        if (check.fails) {
            warn(check.message, focusAfterMessage_);
            return;
        }
    }
    result_->setText("L'IMPEDENZA E' DI  :  " + formattedZ() + "  OHM");
}
