#pragma once
// What the seven windows of line impedance by geometry share: every field's Change clears the
// result, and CALCOLA runs the same steps. The inputs must be present, then the geometry must make
// sense (each test with its own message, all with the same title and the focus back in the first
// field), and only then is Z computed and written as "L'IMPEDENZA E' DI  :  ...  OHM".
//
// Each window declares its own tests, texts and formula:
//
//     lineImpedance({{s * h * d <= 0, missingData}, {d > h || d > s, "d < s   -   d < h"}},
//                   [&] { return formatPattern(Z..., "#,##0.##"); });

#include "common/calcwindow.h"

#include <functional>
#include <initializer_list>

class LineImpedanceWindow : public CalcWindow {
protected:
    using CalcWindow::CalcWindow;

    // One test of the inputs: when `fails`, the message is shown and nothing is computed.
    struct Check {
        bool fails;
        QString message;
    };

    // Declares the window's fields, the field that takes the focus after a message and the label
    // that shows the impedance; a change of any field clears it, CALCOLA runs `calculate`.
    void setUpLine(std::initializer_list<TextBox*> fields, QWidget* focusAfterMessage, Label* result,
                   Button* calculateButton, std::function<void()> calculate);

    // The presence test and the geometry tests in order, then the impedance, already formatted with
    // the window's picture (it is computed only when every test passed).
    void lineImpedance(std::initializer_list<Check> checks, const std::function<QString()>& formattedZ);

    // The hint most of these windows carry above their fields.
    static const QString decimalHint;

private:
    QWidget* focusAfterMessage_ = nullptr;
    Label* result_ = nullptr;
};
