#include "accessibility.h"

#include "drawingtexts.h"

// The controls are known here by the toolkit's classes and by the names of ours, so that the
// controls, which report their changes here, need nothing of this back.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

#include <algorithm>

namespace accessibility {

namespace {

const char* const preparedKey = "velsarinoAccessible";
const char* const captionKey = "velsarinoCaption";
const char* const pendingKey = "velsarinoAnnouncing";
const char* const describedKey = "velsarinoDescribed";
const char* const reachableKey = "velsarinoReachable";
const char* const guessedKey = "velsarinoGuessedCaption"; // on a field: the label its name follows
const char* const captionOfKey = "velsarinoCaptionOf";    // on a caption: its field
const char* const namedKey = "velsarinoNamedByWindow";
const char* const renamingKey = "velsarinoRenaming";
const char* const closeKey = "velsarinoClose";

QRect boxOf(const QWidget* w) { return w->geometry(); }

// A field's name; the text part of an editable combo, which the screen reader reaches on its own,
// carries it too.
void setName(QWidget* field, const QString& name)
{
    field->setAccessibleName(name);
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
}

bool isPicture(const QWidget* w) { return w->inherits("Picture") || w->inherits("Drawing"); }

bool isField(const QWidget* w)
{
    if (qobject_cast<const QComboBox*>(w))
        return true;
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QComboBox*>(w->parentWidget());
    return qobject_cast<const QListWidget*>(w) != nullptr;
}

int verticalOverlap(const QRect& a, const QRect& b)
{
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
}

int horizontalOverlap(const QRect& a, const QRect& b)
{
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) + 1;
}

// A label that may be a caption: shown, with text, neither a result nor a value.
bool mayBeCaption(const QWidget* w)
{
    auto* l = qobject_cast<const QLabel*>(w);
    return l && !l->isHidden() && !isReachable(l) && !l->text().trimmed().isEmpty();
}

// A result is captioned on its row only; a field also by the label right above it.
QLabel* guessCaption(const QWidget* control, bool above)
{
    QWidget* parent = control->parentWidget();
    if (!parent)
        return nullptr;
    const QList<QWidget*> siblings = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const QRect f = boxOf(control);
    const int slack = 2;
    // On its row, to its left: the nearest.
    QLabel* best = nullptr;
    for (QWidget* w : siblings) {
        if (w == control || !mayBeCaption(w))
            continue;
        const QRect c = boxOf(w);
        if (c.right() > f.left() + slack || 3 * verticalOverlap(c, f) < std::min(c.height(), f.height()))
            continue;
        if (!best || c.right() > boxOf(best).right())
            best = static_cast<QLabel*>(w);
    }
    if (best || !above)
        return best;
    // Right above it, over its width, no further than its own height.
    for (QWidget* w : siblings) {
        if (w == control || !mayBeCaption(w))
            continue;
        const QRect c = boxOf(w);
        if (c.bottom() > f.top() + slack || f.top() - c.bottom() > std::max(f.height(), 20)
            || horizontalOverlap(c, f) <= 0)
            continue;
        if (!best || c.bottom() > boxOf(best).bottom())
            best = static_cast<QLabel*>(w);
    }
    return best;
}

QPoint placeInWindow(const QLabel* l, const QWidget* window) { return l->parentWidget()->mapTo(window, l->pos()); }

// Reached by Tab after the window's own controls: results, and the labels and pictures that react
// to clicks.
bool isAppended(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w) || w->inherits("Picture"))
        return isReachable(w) || (w->focusPolicy() & Qt::TabFocus);
    return false;
}

void announce(QWidget* window)
{
    QWidget* focused = window->focusWidget();
    const QString text = announcement(window);
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w != focused && w->property(describedKey).toBool()) {
            w->setAccessibleDescription(QString());
            w->setProperty(describedKey, false);
        }
    if (!focused || isAppended(focused))
        return;
    if (text.isEmpty() && !focused->property(describedKey).toBool())
        return;
    // Qt tells the screen reader of the change of description, which it says without a move of focus.
    focused->setAccessibleDescription(text);
    focused->setProperty(describedKey, !text.isEmpty());
}

// The field takes its name from the caption, and follows it when the window writes another text
// there (a choice of an option often does).
void follow(QWidget* field, QLabel* caption, const char* key)
{
    field->setProperty(key, QVariant::fromValue<QObject*>(caption));
    caption->setProperty(captionOfKey, QVariant::fromValue<QObject*>(field));
    setName(field, nameFromCaption(caption->text()));
}

void nameFields(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A result is described by the caption on its row.
        if (w->window() == window && isReachable(w)) {
            const QLabel* caption = guessCaption(w, false);
            if (const QString described = caption ? nameFromCaption(caption->text()) : QString();
                described != w->accessibleDescription())
                w->setAccessibleDescription(described);
            continue;
        }
        if (w->window() != window || !isField(w) || w->property(captionKey).value<QObject*>()
            || w->property(namedKey).toBool())
            continue;
        // A name the window gave itself stays.
        const bool guessed = w->property(guessedKey).value<QObject*>() != nullptr;
        if (!guessed && !w->accessibleName().isEmpty())
            continue;
        if (QLabel* caption = guessCaption(w, true))
            follow(w, caption, guessedKey);
        else if (auto* frame = qobject_cast<QGroupBox*>(w->parentWidget()); frame && !frame->title().trimmed().isEmpty())
            setName(w, nameFromCaption(frame->title()));
    }
}

} // namespace

void setReachable(QLabel* label, Reach reach)
{
    label->setProperty(reachableKey, int(reach));
    followText(label);
}

bool isReachable(const QWidget* w) { return w->property(reachableKey).toInt() != int(Reach::No); }

void markCloseButton(QWidget* button) { button->setProperty(closeKey, true); }

void followText(QLabel* label)
{
    if (auto* field = qobject_cast<QWidget*>(label->property(captionOfKey).value<QObject*>())) {
        const QObject* stated = field->property(captionKey).value<QObject*>();
        const QObject* guessed = field->property(guessedKey).value<QObject*>();
        if (stated == label || (!stated && guessed == label))
            setName(field, nameFromCaption(label->text()));
    }
    if (!isReachable(label)) {
        // A label that was empty or hidden may now be a field's caption: the fields are paired
        // again once the handler is done.
        QWidget* window = label->window();
        if (label->text().trimmed().isEmpty() || !window || !window->property(preparedKey).toBool()
            || window->property(renamingKey).toBool())
            return;
        window->setProperty(renamingKey, true);
        QMetaObject::invokeMethod(
            window,
            [guarded = QPointer<QWidget>(window)] {
                if (!guarded)
                    return;
                guarded->setProperty(renamingKey, false);
                nameFields(guarded);
            },
            Qt::QueuedConnection);
        return;
    }
    // An empty result is no stop of the Tab key.
    if (!label->hasFocus())
        label->setFocusPolicy(label->text().isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    resultWritten(label);
}

QString nameFromCaption(const QString& caption)
{
    QString name = caption.trimmed();
    while (!name.isEmpty() && (name.back() == QLatin1Char(':') || name.back().isSpace()))
        name.chop(1);
    return name;
}

void nameField(QWidget* field, const QString& name)
{
    field->setProperty(namedKey, true);
    setName(field, name);
}

QLabel* captionOf(const QWidget* control)
{
    if (control->property(namedKey).toBool())
        return nullptr;
    if (auto* stated = qobject_cast<QLabel*>(control->property(captionKey).value<QObject*>()))
        return stated;
    return guessCaption(control, isField(control));
}

void statePair(QWidget* field, QLabel* caption) { follow(field, caption, captionKey); }

QList<QLabel*> resultsInOrder(QWidget* window)
{
    QList<QLabel*> results;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (isReachable(l) && l->window() == window)
            results << l;
    std::stable_sort(results.begin(), results.end(), [window](const QLabel* a, const QLabel* b) {
        const QPoint pa = placeInWindow(a, window);
        const QPoint pb = placeInWindow(b, window);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return results;
}

void prepareWindow(QWidget* window)
{
    // The fields again each time: a window writes some captions only as it loads.
    nameFields(window);
    if (window->property(preparedKey).toBool())
        return;
    window->setProperty(preparedKey, true);
    const QString title = window->windowTitle().trimmed();

    QList<QWidget*> appended;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window)
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->accessibleName().isEmpty() && b->text().trimmed().isEmpty()) {
                if (!b->toolTip().isEmpty())
                    b->setAccessibleName(b->toolTip());
                else if (b->property(closeKey).toBool())
                    b->setAccessibleName(QStringLiteral("ESCI"));
            }
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!isReachable(l) && isAppended(l))
                appended << l;
        } else if (isPicture(w)) {
            if (w->accessibleName().isEmpty()) {
                const QString text = drawingText(window->objectName(), w->objectName());
                w->setAccessibleName(text.isEmpty() ? QStringLiteral("Schema: ") + title : text);
            }
            if (isAppended(w))
                appended << w;
        }
    }
    for (QLabel* l : resultsInOrder(window))
        appended << l;

    // After the last of the window's own Tab stops.
    QWidget* last = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !isAppended(w) && w->window() == window)
            last = w;
    // Qt orders only controls that take the focus, and sees nothing to do where the stops already
    // follow one another round the chain: every control of the chain takes the focus for the time
    // of this, so that the results come after the last control and before the first.
    QList<QPair<QWidget*, Qt::FocusPolicy>> policies;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() == Qt::NoFocus) {
            policies << qMakePair(w, w->focusPolicy());
            w->setFocusPolicy(Qt::TabFocus);
        }
    for (QWidget* w : appended) {
        if (last)
            QWidget::setTabOrder(last, w);
        last = w;
    }
    for (const auto& [w, policy] : policies)
        w->setFocusPolicy(policy);
}

void resultWritten(QLabel* result)
{
    QWidget* window = result->window();
    if (!window || !window->property(preparedKey).toBool() || window->property(pendingKey).toBool())
        return;
    window->setProperty(pendingKey, true);
    QMetaObject::invokeMethod(
        window,
        [guarded = QPointer<QWidget>(window)] {
            if (!guarded)
                return;
            guarded->setProperty(pendingKey, false);
            announce(guarded);
        },
        Qt::QueuedConnection);
}

QString announcement(QWidget* window)
{
    const QList<QLabel*> results = resultsInOrder(window);
    const auto shown = [window](const QLabel* l) { return !l->text().isEmpty() && l->isVisibleTo(window); };
    // A result box first; a value written on a drawing when the window has only those.
    auto first = std::find_if(results.begin(), results.end(), [&](const QLabel* l) {
        return l->property(reachableKey).toInt() == int(Reach::Result) && shown(l);
    });
    if (first == results.end())
        first = std::find_if(results.begin(), results.end(), shown);
    if (first == results.end())
        return QString();
    const QLabel* captionLabel = guessCaption(*first, false);
    const QString caption = captionLabel ? nameFromCaption(captionLabel->text()) : QString();
    const QString text = (*first)->text().simplified();
    return caption.isEmpty() ? text : caption + QStringLiteral(": ") + text;
}

} // namespace accessibility
