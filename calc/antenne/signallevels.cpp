#include "signallevels.h"

#include "common/numbers.h"

SignalLevels signalLevels(Real P, Real d, Real f, Real Gt, Real Gr)
{
    const Real dm = d * 1000;    // metres
    const Real lambda = 300 / f; // metres
    // 12.56 for 4 pi and 120 x 3.14 for the impedance of free space, as the formulas are usually
    // written on paper.
    SignalLevels l;
    l.S = P * Gt * 1000000 / (dm * dm * 12.56);   // the power spread over a sphere
    l.Pr = l.S * Gr * lambda * lambda / 12.56;     // through the antenna's effective area
    l.E = sqrt(l.S * 120 * 3.14);
    l.H = l.E * 100 / 120 * 3.14;
    l.V = sqrt(75 * l.Pr);
    return l;
}

void SignalLevelsWindow::setUpLevels(const Results& results, const QString& receivedPowerCaption,
                                     const QString& voltageCaption, QWidget* focusAfterMessage)
{
    results_ = results;
    receivedPowerCaption_ = receivedPowerCaption;
    voltageCaption_ = voltageCaption;
    focusAfterMessage_ = focusAfterMessage;
    for (Label* result : {results.lblpr, results.lblpa, results.lblcampoe, results.lblcampoh, results.lbltensione})
        setFontStyle(result, 9, true);
}

void SignalLevelsWindow::showLevels(Real product, Real P, Real d, Real f, Real Gt, Real Gr)
{
    if (product == 0) {
        warn(missingData, focusAfterMessage_);
        return;
    }
    if (product < 0)
        return;
    const SignalLevels l = signalLevels(P, d, f, Gt, Gr);
    results_.lblpr->setText("DENSITA' DI POTENZA DELL' ONDA  :  " + formatPattern(l.S, "#,##0.#####") + "  microWATT/mq ");
    results_.lblpa->setText(receivedPowerCaption_ + formatPattern(l.Pr, "#,##0.####") + " microWATT ");
    results_.lblcampoe->setText("INTENSITA' CAMPO ELETTRICO IN RICEZIONE : " + formatPattern(l.E, "#,##0.###") + " milliVOLT/mt ");
    results_.lblcampoh->setText("INTENSITA' CAMPO MAGNETICO IN RICEZIONE : " + formatPattern(l.H, "#,##0.###") + " microAMP/mt ");
    results_.lbltensione->setText(voltageCaption_ + formatPattern(l.V, "#,##0.###") + " milliVOLT ");
}
