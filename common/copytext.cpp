#include "copytext.h"

#include "controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <vector>

namespace {
struct Piece {
    QRect at; // in the client area
    QString text;
};

// A label of many words that is not a result: an explanation, not data.
bool isParagraph(const QLabel* label)
{
    if (auto* own = qobject_cast<const Label*>(label); own && own->isFitting())
        return false;
    const QString text = label->text().simplified();
    return text.size() >= 60 && text.count(QLatin1Char(' ')) >= 7;
}

QString textOf(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return isParagraph(label) ? QString() : label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return qobject_cast<const QComboBox*>(w->parentWidget()) ? QString() : edit->text();
    if (auto* option = qobject_cast<const QRadioButton*>(w))
        return option->isChecked() ? option->text() : QString();
    if (auto* box = qobject_cast<const QCheckBox*>(w))
        return box->isChecked() ? box->text() : QString();
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    if (auto* list = qobject_cast<const QListWidget*>(w))
        return list->currentItem() && list->currentItem()->isSelected() ? list->currentItem()->text() : QString();
    if (auto* frame = qobject_cast<const QGroupBox*>(w))
        return frame->title();
    return QString();
}
} // namespace

QString dataAndResults(const QWidget* window, const QWidget* client)
{
    std::vector<Piece> pieces;
    for (const QWidget* w : client->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        QString text = textOf(w);
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (text.trimmed().isEmpty())
            continue;
        // Where the window placed it: the look's small moves of a label change no row.
        QRect at(w->mapTo(client, QPoint(0, 0)), w->size());
        if (auto* label = qobject_cast<const Label*>(w); label && w->parentWidget())
            at = QRect(w->parentWidget()->mapTo(client, label->placedGeometry().topLeft()), label->placedGeometry().size());
        if (qobject_cast<const QGroupBox*>(w))
            at.setHeight(w->fontMetrics().height()); // the caption only, not the controls inside
        pieces.push_back({at, text});
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.at.top() < b.at.top(); });

    QString out = window->windowTitle() + QLatin1Char('\n');
    for (std::size_t i = 0; i < pieces.size();) {
        std::size_t end = i + 1;
        int bottom = pieces[i].at.bottom();
        while (end < pieces.size() && pieces[end].at.top() <= bottom) {
            bottom = std::max(bottom, pieces[end].at.bottom());
            ++end;
        }
        std::stable_sort(pieces.begin() + long(i), pieces.begin() + long(end),
                         [](const Piece& a, const Piece& b) { return a.at.left() < b.at.left(); });
        QStringList row;
        for (std::size_t k = i; k < end; ++k)
            row << pieces[k].text;
        out += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
        i = end;
    }
    return out;
}
