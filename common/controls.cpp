#include "controls.h"

#include "accessibility.h"
#include "handlers.h"
#include "labelrules.h"
#include "pictures.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

#include <cmath>

// ---------------------------------------------------------------------------------------------
// Twips

int pixels(int twips) { return int(std::lround(double(twips) / twipsPerPixel)); }
int twips(int pixels) { return pixels * twipsPerPixel; }

void placeTwips(QWidget* w, Twips at)
{
    const QRect box(pixels(at.left), pixels(at.top), pixels(at.width), pixels(at.height));
    if (auto* l = qobject_cast<Label*>(w))
        l->setPlacedGeometry(box);
    else
        w->setGeometry(box);
    labelrules::placed(w);
}

void moveTwips(QWidget* w, int left, int top)
{
    const QPoint at(pixels(left), pixels(top));
    if (auto* l = qobject_cast<Label*>(w))
        l->setPlacedGeometry(QRect(at, l->placedGeometry().size()));
    else
        w->move(at);
    labelrules::placed(w);
}
QPoint positionTwips(const QWidget* w) { return QPoint(twips(w->x()), twips(w->y())); }

void setForeColor(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    p.setColor(QPalette::Text, color);
    w->setPalette(p);
}

QColor foreColor(const QWidget* w) { return w->palette().color(w->foregroundRole()); }

void setBackColor(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Button, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QColor systemButtonTextColor() { return QApplication::palette().color(QPalette::ButtonText); }

void setFontStyle(QWidget* w, double pointSize, bool bold, const QString& family)
{
    QFont f = w->font();
    if (!family.isEmpty())
        f.setFamily(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    w->setFont(f);
}

namespace {
// A keystroke that meets a fault takes the results it computed with it: the window's result labels
// and values on drawings show again what the window shows at opening.
void putResultsBack(QWidget* window)
{
    for (Label* l : window->findChildren<Label*>())
        if (l->window() == window && (l->hasResultLook() || l->isFitting()))
            l->showOpeningState();
}

// While the window is being built and loaded, before it is first shown, everything is its opening state.
bool openingStateOf(const QWidget* control)
{
    return !control->window()->isVisible() || HandlerContext::settingOpeningState();
}
} // namespace

// ---------------------------------------------------------------------------------------------
// TextBox

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { textTyped(); });
}

void TextBox::setText(const QString& text)
{
    if (text == QLineEdit::text())
        return;
    QLineEdit::setText(text);
    last_ = text;
    if (change_)
        HandlerContext::runChange(change_, false, [this] { putResultsBack(window()); });
}

void TextBox::textTyped()
{
    if (QLineEdit::text() == last_)
        return;
    last_ = QLineEdit::text();
    if (change_)
        HandlerContext::runChange(change_, true, [this] { putResultsBack(window()); });
}

// ---------------------------------------------------------------------------------------------
// Label

Label::Label(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}


void Label::click()
{
    if (click_)
        HandlerContext::run(click_, HandlerKind::Button);
}

void Label::setText(const QString& text)
{
    if (openingStateOf(this))
        openingText_ = text;
    if (text == QLabel::text())
        return;
    QLabel::setText(text);
    labelrules::textChanged(this);
    accessibility::followText(this);
}

void Label::setVisible(bool visible)
{
    const bool shown = !isHidden();
    QLabel::setVisible(visible);
    if (openingStateOf(this))
        openingShown_ = visible;
    // A caption that comes into sight may name a field.
    if (shown != visible)
        accessibility::followText(this);
}

void Label::showOpeningState()
{
    if (text() != openingText_) {
        QLabel::setText(openingText_);
        labelrules::textChanged(this);
        accessibility::followText(this);
    }
    if (isHidden() == openingShown_)
        QLabel::setVisible(openingShown_);
}

void Label::setFitting(bool on)
{
    fitting_ = on;
    update();
}

void Label::setResultLook(bool on)
{
    resultLook_ = on;
    fitting_ = fitting_ || on;
    // The panel is painted by the label itself, only when it holds a result.
    setAutoFillBackground(false);
    update();
}

void Label::setPlacedGeometry(const QRect& placed)
{
    placed_ = placed;
    setGeometry(placed);
}

QRect Label::textArea() const
{
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    if (indent < 0)
        indent = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
    if (a & Qt::AlignLeft)
        area.setLeft(area.left() + indent);
    else if (a & Qt::AlignRight)
        area.setRight(area.right() - indent);
    if (a & Qt::AlignTop)
        area.setTop(area.top() + indent);
    else if (a & Qt::AlignBottom)
        area.setBottom(area.bottom() - indent);
    return area;
}

int Label::textFlags() const
{
    return int(QStyle::visualAlignment(layoutDirection(), alignment())) | (wordWrap() ? Qt::TextWordWrap : 0);
}

QString Label::shownText() const
{
    // Only a text that wraps anyway: a row of a table keeps its runs on its one line.
    const QString t = text();
    if (!wordWrap() || fitting_ || !t.contains(QString(labelrules::lineBreakingRun, QLatin1Char(' ')))
        || QFontMetricsF(font()).horizontalAdvance(t) <= textArea().width())
        return t;
    return labelrules::withLineBreaks(t);
}

QRectF Label::textRect() const
{
    return QFontMetricsF(font()).boundingRect(QRectF(textArea()), textFlags(), shownText());
}

QList<Label::Cell> Label::tableCells() const
{
    QList<Cell> cells;
    if (fitting_)
        return cells;
    const QRect area = textArea();
    for (const labelrules::Cell& c : labelrules::tableRow(this))
        cells.push_back({c.text, QRectF(area.left() + c.x, area.top(), c.width, area.height())});
    return cells;
}

int Label::heightForWidth(int width) const
{
    const QString shown = shownText();
    if (shown == text())
        return QLabel::heightForWidth(width);
    const int across = width - (this->width() - textArea().width());
    const int around = height() - textArea().height();
    return fontMetrics().boundingRect(QRect(0, 0, across, 100000), textFlags(), shown).height() + around;
}

bool Label::fitsAt(const QFont& font) const
{
    const QString t = text();
    if (t.isEmpty())
        return true;
    const QRect area = textArea();
    const QFontMetrics fm(font);
    const QRect needed = fm.boundingRect(QRect(area.topLeft(), QSize(area.width(), 100000)), textFlags(), t);
    return needed.width() <= area.width() + 1 && needed.height() <= area.height() + 1;
}

QFont Label::floorFont() const
{
    QFont f = font();
    if (f.pointSizeF() > floorPointSize)
        f.setPointSizeF(floorPointSize);
    return f;
}

Label::Painted Label::paintedAlone() const
{
    if (alone_ && alone_->text == text() && alone_->font == font() && alone_->size == size())
        return alone_->painted;
    Painted p;
    p.font = font();
    p.text = text();
    const auto remember = [&](const Painted& painted) {
        alone_ = AloneFit{text(), font(), size(), painted};
        return painted;
    };
    if (!fitting_ || fitsAt(p.font))
        return remember(p);
    const double floor = floorFont().pointSizeF();
    QFont f = font();
    for (double size = f.pointSizeF() - 0.5; size >= floor - 0.01; size -= 0.5) {
        f.setPointSizeF(size);
        if (fitsAt(f)) {
            p.fit = Fit::Shrunk;
            p.font = f;
            return remember(p);
        }
    }
    // Even the floor is too large: one line, cut in the middle, so that both the first digits and
    // the unit stay in view.
    p.fit = Fit::Elided;
    p.font = floorFont();
    QString oneLine = text();
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    p.text = QFontMetrics(p.font).elidedText(oneLine, Qt::ElideMiddle, textArea().width());
    return remember(p);
}

Label::Painted Label::painted() const
{
    const Painted alone = paintedAlone();
    if (!resultLook_ || alone.fit == Fit::Elided)
        return alone;
    // One size for the whole column (common/labellayout.h): the smallest any of its results needs.
    double size = font().pointSizeF();
    if (parentWidget() && !isHidden()) {
        const QRect placed = placedGeometry();
        for (QObject* o : parentWidget()->children()) {
            auto* member = qobject_cast<Label*>(o);
            if (member && member != this && member->resultLook_ && !member->isHidden() && !member->text().isEmpty()
                && member->placedGeometry().left() == placed.left() && member->placedGeometry().width() == placed.width())
                size = std::min(size, member->paintedAlone().font.pointSizeF());
        }
    }
    if (size >= alone.font.pointSizeF() - 0.01)
        return alone;
    Painted p = alone;
    p.fit = Fit::Shrunk;
    p.font.setPointSizeF(size);
    return p;
}

void Label::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        labelrules::textChanged(this);
}

bool Label::event(QEvent* e)
{
    // A result with the focus: its text can be selected from the keyboard, only then, so that the
    // label lays out and paints exactly as before. Space and Return click a label that reacts to
    // clicks.
    if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) && accessibility::isReachable(this)) {
        const Qt::FocusPolicy policy = focusPolicy();
        setTextInteractionFlags(e->type() == QEvent::FocusIn ? Qt::TextSelectableByKeyboard : Qt::NoTextInteraction);
        setFocusPolicy(policy);
        if (e->type() == QEvent::FocusOut) {
            const bool handled = QLabel::event(e);
            accessibility::followText(this);
            return handled;
        }
    }
    if (e->type() == QEvent::KeyPress && click_) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            click();
            return true;
        }
    }
    if (e->type() == QEvent::ToolTip && fitting_ && toolTip().isEmpty() && painted().fit == Fit::Elided) {
        auto* help = static_cast<QHelpEvent*>(e);
        QToolTip::showText(help->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(e);
}

void Label::paintEvent(QPaintEvent* e)
{
    if (!fitting_) {
        const QList<Cell> cells = tableCells();
        const QString shown = shownText();
        if (cells.isEmpty() && shown == text()) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        drawFrame(&p);
        if (cells.isEmpty()) {
            style()->drawItemText(&p, textArea(), textFlags(), palette(), isEnabled(), shown, foregroundRole());
            return;
        }
        // A row of a table: each cell at its column.
        const int flags = Qt::AlignLeft | int(alignment() & Qt::AlignVertical_Mask) | Qt::TextDontClip;
        for (const Cell& c : cells)
            style()->drawItemText(&p, c.at.toAlignedRect(), flags, palette(), isEnabled(), c.text, foregroundRole());
        return;
    }
    QPainter p(this);
    if (resultLook_) {
        if (text().isEmpty())
            return;
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF panel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(resultBorderColor, 1));
        p.setBrush(resultPanelColor);
        p.drawRoundedRect(panel, 2, 2);
    } else {
        drawFrame(&p);
    }
    const Painted shown = painted();
    p.setFont(shown.font);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const int flags = shown.fit == Fit::Elided ? (textFlags() & ~Qt::TextWordWrap) : textFlags();
    p.drawText(textArea(), flags, shown.text);
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        click();
}

// ---------------------------------------------------------------------------------------------
// Return and Space on a focused button or picture: Space presses a button in every desktop
// program, Return does too, as on the dialogs of old; either clicks a picture.

namespace {
class PressKeys : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                           && !(key->modifiers() & ~Qt::KeypadModifier) && !key->isAutoRepeat();
        if (auto* button = qobject_cast<QAbstractButton*>(watched); button && enter) {
            button->click();
            return true;
        }
        if (auto* picture = qobject_cast<Picture*>(watched); picture && (enter || key->key() == Qt::Key_Space)) {
            picture->click();
            return true;
        }
        return false;
    }
};

QObject* pressKeys()
{
    static PressKeys* const filter = new PressKeys;
    return filter;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Button

Button::Button(QWidget* parent, Role role) : QPushButton(parent), role_(role)
{
    setAutoDefault(false);
    installEventFilter(pressKeys());
    connect(this, &QPushButton::clicked, this, [this] {
        if (click_)
            HandlerContext::run(click_, HandlerKind::Button);
    });
}

// ---------------------------------------------------------------------------------------------
// Option buttons

namespace {
// The options standing in one container are one group, as the toolkit makes them exclusive: Tab
// stops at the selected one (at the first while none is), and the cursor keys move within it.
// The others still take the focus from the mouse.
void oneTabStop(QWidget* container)
{
    const QList<OptionButton*> group = container->findChildren<OptionButton*>(QString(), Qt::FindDirectChildrenOnly);
    const OptionButton* stop = nullptr;
    for (OptionButton* o : group)
        if (o->autoExclusive() && o->isChecked())
            stop = o;
    for (OptionButton* o : group)
        if (!stop && o->autoExclusive())
            stop = o;
    for (OptionButton* o : group)
        if (o->autoExclusive())
            o->setFocusPolicy(o == stop ? Qt::StrongFocus : Qt::ClickFocus);
}
} // namespace

OptionButton::OptionButton(QWidget* parent, int index, std::shared_ptr<std::function<void(int)>> click)
    : QRadioButton(parent), index_(index), click_(std::move(click))
{
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (parentWidget())
            oneTabStop(parentWidget());
        becameChecked(checked);
    });
    if (parent)
        oneTabStop(parent);
}

void OptionButton::becameChecked(bool checked)
{
    if (!checked || quiet_ || !*click_)
        return;
    const auto handler = click_;
    const int i = index_;
    HandlerContext::run([handler, i] { (*handler)(i); }, HandlerKind::Choice);
}

void OptionButton::select()
{
    if (isChecked())
        return;
    quiet_ = true;
    setChecked(true);
    quiet_ = false;
    if (*click_)
        (*click_)(index_);
}

void OptionButton::deselect()
{
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    quiet_ = true;
    setChecked(false);
    quiet_ = false;
    setAutoExclusive(exclusive);
}

void OptionButton::focusInEvent(QFocusEvent* e)
{
    QRadioButton::focusInEvent(e);
    // An option that receives the focus while not selected becomes selected, as with the cursor keys.
    if (!isChecked() && e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        setChecked(true);
}

namespace {
QRect indicatorRect(const QRadioButton* b, const QStyleOptionButton& opt)
{
    const QStyle* s = b->style();
    const int w = s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, b);
    const int h = s->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &opt, b);
    return QRect(1, (b->height() - h) / 2, w, h);
}
} // namespace

QSize OptionButton::sizeHint() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, this) + 6;
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    return QSize(indicator + caption.width() + 2, std::max(caption.height(), indicator) + 2);
}

void OptionButton::paintEvent(QPaintEvent*)
{
    // Qt's radio button does not wrap its caption; long captions here are meant to wrap inside the
    // option's box, so the indicator and the caption are drawn separately.
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QStyleOptionButton indicator = opt;
    indicator.rect = indicatorRect(this, opt);
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);
    const QRect textArea = rect().adjusted(indicator.rect.right() + 6, 0, 0, 0);
    p.setPen(palette().color(foregroundRole()));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    const QRect used = p.boundingRect(textArea, flags, text());
    p.drawText(textArea, flags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = used.adjusted(-1, 0, 1, 0).intersected(rect());
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

OptionGroup::OptionGroup(QString name)
    : ControlArray<OptionButton>(std::move(name)), click_(std::make_shared<std::function<void(int)>>())
{
}

int OptionGroup::selected() const
{
    for (const auto& [index, option] : items())
        if (option->isChecked())
            return index;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Combo

Combo::Combo(QWidget* parent, bool editable) : QComboBox(parent)
{
    setEditable(editable);
    setMaxVisibleItems(20);
    labelrules::watchItems(this);
    connect(this, &QComboBox::activated, this, [this](int) {
        if (click_)
            HandlerContext::run(click_, HandlerKind::Choice);
    });
    if (editable) {
        setInsertPolicy(QComboBox::NoInsert);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
            if (t == lastEdit_)
                return;
            lastEdit_ = t;
            if (change_)
                HandlerContext::runChange(change_, true, [this] { putResultsBack(window()); });
        });
    }
}

void Combo::select(int index)
{
    if (index == currentIndex())
        return;
    setCurrentIndex(index);
    lastEdit_ = currentText();
    if (click_)
        click_();
}

void Combo::setText(const QString& text)
{
    if (text == currentText())
        return;
    setEditText(text);
    lastEdit_ = text;
    if (change_)
        HandlerContext::runChange(change_, false, [this] { putResultsBack(window()); });
}

// ---------------------------------------------------------------------------------------------
// ListBox

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!quiet_ && click_)
            HandlerContext::run(click_, HandlerKind::Choice);
    });
}

void ListBox::select(int row)
{
    if (row == currentRow())
        return;
    quiet_ = true;
    setCurrentRow(row);
    quiet_ = false;
    if (click_)
        click_();
}

// ---------------------------------------------------------------------------------------------
// Picture and Drawing

Picture::Picture(QWidget* parent, const QString& resource) : QWidget(parent), resource_(resource)
{
    // A picture that chooses something is reached by Tab when its window says so (Qt::TabFocus),
    // and clicked then with Space or Return.
    installEventFilter(pressKeys());
}

void Picture::setResource(const QString& resource)
{
    resource_ = resource;
    update();
}

void Picture::click()
{
    if (click_)
        HandlerContext::run(click_, HandlerKind::Button);
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawPicture(p, rect(), resource_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void Picture::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        click();
}

// Clicks and the context menu pass through the drawing to the window behind it; the labels on it
// keep their own tooltips and clicks.
Drawing::Drawing(QWidget* parent, Painter paint) : QWidget(parent), paint_(std::move(paint)) {}

void Drawing::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The panel: the same white sheet with a thin grey edge as the circuit pictures.
    p.save();
    p.setPen(QPen(drawingEdgeColor, 1));
    p.setBrush(drawingPanelColor);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.restore();
    p.scale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
    if (paint_)
        paint_(p);
}

bool isDrawing(const QWidget* w) { return qobject_cast<const Drawing*>(w) || qobject_cast<const Picture*>(w); }

// ---------------------------------------------------------------------------------------------
// Timer

namespace {
bool timersUseRealTime = true;
}

void Timer::useRealTime(bool real) { timersUseRealTime = real; }
bool Timer::realTime() { return timersUseRealTime; }

Timer::Timer(QObject* parent) : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
}

void Timer::setInterval(int milliseconds)
{
    interval_ = milliseconds;
    update();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    update();
}

void Timer::update()
{
    if (isRunning() && timersUseRealTime)
        timer_.start(interval_);
    else
        timer_.stop();
}

void Timer::fire()
{
    if (isRunning() && tick_)
        HandlerContext::run(tick_);
}
