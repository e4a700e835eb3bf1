#include "signallevels.h"

#include "common/numbers.h"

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
    const Real dm = d * 1000;  // metres
    const Real lambda = 300 / f; // metres
    // 12.56 for 4 pi and 120 x 3.14 for the impedance of free space, as the formulas are usually
    // written on paper.
    const Real S = P * Gt * 1000000 / (dm * dm * 12.56);  // µW per square metre
    const Real Pr = S * Gr * lambda * lambda / 12.56;     // µW, the antenna's effective area times S
    const Real E = sqrt(S * 120 * 3.14);                   // mV per metre
    const Single H = E * 100 / 120 * 3.14;                  // µA per metre
    const Real V = sqrt(75 * Pr);                           // mV across 75 ohm
    results_.lblpr->setText("DENSITA' DI POTENZA DELL' ONDA  :  " + formatPattern(S, "#,##0.#####") + "  microWATT/mq ");
    results_.lblpa->setText(receivedPowerCaption_ + formatPattern(Pr, "#,##0.####") + " microWATT ");
    results_.lblcampoe->setText("INTENSITA' CAMPO ELETTRICO IN RICEZIONE : " + formatPattern(E, "#,##0.###") + " milliVOLT/mt ");
    results_.lblcampoh->setText("INTENSITA' CAMPO MAGNETICO IN RICEZIONE : " + formatPattern(H, "#,##0.###") + " microAMP/mt ");
    results_.lbltensione->setText(voltageCaption_ + formatPattern(V, "#,##0.###") + " milliVOLT ");
}
