#include "labelrules.h"

#include <QRegularExpression>

namespace labelrules {

namespace {
Hooks& hooks()
{
    static Hooks installed;
    return installed;
}
} // namespace

QString withLineBreaks(const QString& text)
{
    if (!text.contains(QString(lineBreakingRun, QLatin1Char(' '))))
        return text;
    static const QRegularExpression longRun(QStringLiteral("(?<=\\S) {%1,}(?=\\S)").arg(lineBreakingRun));
    QString t = text;
    return t.replace(longRun, QStringLiteral("\n"));
}

void install(const Hooks& rules) { hooks() = rules; }

void placed(QWidget* control)
{
    if (hooks().placed)
        hooks().placed(control);
}

void textChanged(Label* label)
{
    if (hooks().textChanged)
        hooks().textChanged(label);
}

QList<Cell> tableRow(const Label* label) { return hooks().tableRow ? hooks().tableRow(label) : QList<Cell>(); }

void watchItems(QComboBox* combo)
{
    if (hooks().watchItems)
        hooks().watchItems(combo);
}

} // namespace labelrules
