#pragma once
// The frame the impedance windows share: the fields with their captions (Label1, Label2 …) down the
// left, CALCOLA, the coil calculator's button where the window has one and the close button down
// the right. Every Change of a field empties the results; CALCOLA calculates.

#include "network.h"

#include "common/calcwindow.h"
#include "common/real.h"

#include <array>
#include <optional>
#include <vector>

class PartsWindow : public CalcWindow {
protected:
    struct Field {
        QString name;
        QString caption;
    };
    PartsWindow(const QString& title, const std::vector<Field>& fieldsGiven, bool coilButton,
                const QString& closeCaption = QStringLiteral("C H I U D I"));

    std::vector<Label*> captions;
    std::vector<TextBox*> fields;
    Button* cmdcalcola = nullptr;
    Button* cmdchiamabobine = nullptr;
    Button* cmdchiudi = nullptr;

private:
    virtual void calcola() = 0;
    virtual void clearResults() = 0;
};

// Two parts wired in series and in parallel (R and C, R and L, C and L, two inductances): three
// fields, and the two sketches side by side under their captions, the results going under them.
class TwoPartWindow : public PartsWindow {
protected:
    TwoPartWindow(const QString& title, const std::array<Field, 3>& fieldsGiven, bool coilButton,
                  std::vector<network::Branch> series, std::vector<network::Branch> parallel,
                  const QString& closeCaption = QStringLiteral("C H I U D I"));

    // The three fields read in tab order. A zero product brings the missing-data message with the
    // focus in the first field; a negative one stops silently.
    std::optional<std::array<Real, 3>> inputs();

    Label* Label4 = nullptr;
    Label* Label5 = nullptr;
    Drawing* Picture1 = nullptr;
    Drawing* Picture2 = nullptr;

private:
    std::vector<network::Branch> series_;
    std::vector<network::Branch> parallel_;
};
