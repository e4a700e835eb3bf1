#include "menusearch.h"

#include "firstpaint.h"

#include "common/calcwindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>

#include <algorithm>

QString foldForSearch(const QString& text)
{
    QString folded;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue; // the accent of a decomposed letter
        folded += c.toCaseFolded();
    }
    return folded;
}

namespace {
QString haystackOf(const MenuEntry& e)
{
    return foldForSearch(menuPath(e).join(QLatin1Char(' ')) + QLatin1Char(' ') + QString::fromUtf8(e.keywords));
}
} // namespace

QString searchStem(const QString& folded)
{
    // Italian words change their last vowel with number and gender: "magnetico" and "magnetica",
    // "dipolo" and "Dipoli", "filtri" and "Filtro". A short word keeps its vowel: "rete" is not "reti"
    // cut down to "ret", and four letters cut to three would find far too much.
    static const QString vowels = QStringLiteral("aeiou");
    const auto letters = std::count_if(folded.begin(), folded.end(), [](QChar c) { return c.isLetter(); });
    if (letters >= 5 && vowels.contains(folded.back()))
        return folded.chopped(1);
    return folded;
}

std::vector<SearchHit> searchMenu(const QString& typed)
{
    QStringList words = foldForSearch(typed).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& word : words)
        word = searchStem(word);
    std::vector<SearchHit> hits;
    if (words.isEmpty())
        return hits;
    auto consider = [&](const MenuEntry& e) {
        const QString haystack = haystackOf(e);
        for (const QString& word : words)
            if (!haystack.contains(word))
                return;
        hits.push_back({menuPath(e).join(QStringLiteral(" > ")), &e});
    };
    for (const MenuEntry& e : menuEntries())
        consider(e);
    consider(readmeEntry());
    return hits;
}

namespace {
// The field and its list. The field sits in the room the menus leave free and widens over them while
// the user types; the list drops under it inside the main window.
class MenuSearch : public QObject {
public:
    MenuSearch(CalcWindow* window) : QObject(window), bar_(window->menuBar())
    {
        field_ = new QLineEdit(window);
        field_->setObjectName(QStringLiteral("txtcerca"));
        field_->setPlaceholderText(QStringLiteral("Cerca un calcolo…"));
        field_->setToolTip(QStringLiteral("Cerca un calcolo (Ctrl+F)"));
        field_->setAccessibleName(QStringLiteral("Cerca un calcolo"));
        field_->installEventFilter(this);
        fieldAlive_ = field_;
        connect(field_, &QLineEdit::textEdited, this, [this] { refresh(); });
        connect(field_, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (t.isEmpty())
                refresh();
        });
        // The empty field shows neither its clear button nor its list: both come once the window
        // is on screen, or when the user gets there first.
        afterFirstPaint(window, [this] { complete(); });
        auto* find = new QShortcut(QKeySequence::Find, window);
        find->setContext(Qt::WindowShortcut);
        connect(find, &QShortcut::activated, this, [this] {
            field_->setFocus(Qt::ShortcutFocusReason);
            field_->selectAll();
        });
        bar_->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == bar_.data()) {
            if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest)
                place();
            return false;
        }
        switch (e->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            place();
            if (e->type() == QEvent::FocusOut && qobject_cast<QListWidget*>(listAlive_.data()) && !field_->hasFocus())
                list_->hide();
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(e);
            switch (key->key()) {
            case Qt::Key_Down:
                move(+1);
                return true;
            case Qt::Key_Up:
                move(-1);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (list_ && list_->isVisible())
                    open(list_->currentItem() ? list_->currentItem() : list_->item(0));
                return true;
            case Qt::Key_Escape:
                field_->clear();
                if (list_)
                    list_->hide();
                return true;
            default:
                break;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    void complete()
    {
        if (list_)
            return;
        field_->setClearButtonEnabled(true);
        list_ = new QListWidget(field_->parentWidget());
        list_->setObjectName(QStringLiteral("lstcerca"));
        list_->setFocusPolicy(Qt::NoFocus);
        list_->setUniformItemSizes(true);
        list_->hide();
        listAlive_ = list_;
        connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { open(item); });
    }

    // Collapsed, the field fills the room right of the last menu; widened, it covers the menus' right
    // half so that what is typed reads whole.
    void place()
    {
        QMenuBar* bar = this->bar();
        if (!bar || !qobject_cast<QLineEdit*>(fieldAlive_.data()))
            return;
        const QList<QAction*> actions = bar->actions();
        int used = 0;
        for (QAction* a : actions)
            used = std::max(used, bar->actionGeometry(a).right() + 1);
        const QRect barRect = bar->geometry();
        const int margin = 3;
        const int wide = std::max(barRect.width() * 9 / 20, field_->fontMetrics().horizontalAdvance(field_->placeholderText()) + 40);
        const bool widened = field_->hasFocus() || !field_->text().isEmpty();
        int left = used + margin;
        if (widened || barRect.right() - margin - left < 40)
            left = std::min(left, barRect.right() - margin - wide);
        field_->setGeometry(left, barRect.top() + 1, barRect.right() - margin - left + 1, std::max(barRect.height() - 2, 16));
        field_->raise();
        if (qobject_cast<QListWidget*>(listAlive_.data()))
            placeList();
    }

    void placeList()
    {
        if (list_->count() == 0)
            return;
        const QRect client = list_->parentWidget()->rect();
        int width = 0;
        for (int i = 0; i < list_->count(); ++i)
            width = std::max(width, list_->fontMetrics().horizontalAdvance(list_->item(i)->text()));
        width = std::min(width + 2 * list_->frameWidth() + 16 + list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                         client.width() - 8);
        width = std::max(width, field_->width());
        const int top = field_->geometry().bottom() + 1;
        const int row = list_->sizeHintForRow(0);
        const int height = std::min(list_->count() * row + 2 * list_->frameWidth(), client.height() - top - 6);
        const int right = field_->geometry().right();
        list_->setGeometry(std::max(4, right - width + 1), top, width, height);
        list_->raise();
    }

    void refresh()
    {
        // The list shows which entries are greyed: the menus must hold them, typed before or after
        // the first paint's idle step.
        fillMenus(bar());
        complete();
        list_->clear();
        for (const SearchHit& hit : searchMenu(field_->text())) {
            auto* item = new QListWidgetItem(hit.path, list_);
            item->setData(Qt::UserRole, QString::fromUtf8(hit.entry->control));
            QAction* action = bar_.data()->findChild<QAction*>(QString::fromUtf8(hit.entry->control));
            if (!action || !action->isEnabled()) {
                item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
                item->setToolTip(notYetAvailable);
            }
        }
        if (list_->count() == 0) {
            list_->hide();
            return;
        }
        place();
        list_->show();
    }

    void move(int step)
    {
        complete();
        if (!list_->isVisible()) {
            if (list_->count() == 0)
                return;
            list_->show();
        }
        int row = list_->currentRow();
        row = row < 0 ? (step > 0 ? 0 : list_->count() - 1) : std::clamp(row + step, 0, list_->count() - 1);
        list_->setCurrentRow(row);
        list_->scrollToItem(list_->currentItem());
    }

    void open(QListWidgetItem* item)
    {
        if (!item || !(item->flags() & Qt::ItemIsEnabled))
            return;
        QAction* action = bar_ ? bar_.data()->findChild<QAction*>(item->data(Qt::UserRole).toString()) : nullptr;
        if (!action || !action->isEnabled())
            return;
        field_->clear();
        list_->hide();
        field_->clearFocus();
        place();
        action->trigger();
    }

    // Held as plain widgets and cast when used: the window sends its last events while it is being
    // taken apart.
    QMenuBar* bar() const { return qobject_cast<QMenuBar*>(bar_.data()); }
    QPointer<QWidget> bar_;
    QLineEdit* field_ = nullptr;
    QListWidget* list_ = nullptr;
    QPointer<QWidget> fieldAlive_;
    QPointer<QWidget> listAlive_;
};
} // namespace

void addMenuSearch(CalcWindow* mainWindow)
{
    new MenuSearch(mainWindow);
}
