#include "calcwindow.h"

#include "accessibility.h"
#include "copytext.h"
#include "handlers.h"
#include "offer.h"
#include "pictureicon.h"
#include "labellayout.h"
#include "pictures.h"
#include "printing.h"
#include "registry.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>
#include <QPainter>

#include <algorithm>

namespace {
// The toolkit the sizes were drawn for counted the title bar and the border in a window's size
// (and the menu bar, which Qt counts in the window too).
constexpr int frameWidthPixels = 8;
constexpr int frameHeightPixels = 30;

WindowKeeper* keeper = nullptr;

// Between two buttons of a row, or a button and the one under it, where an offer stands.
constexpr int offerGapTwips = 120;
// Buttons whose edges are this close stand in one column.
constexpr int columnGapPixels = 8;
// Buttons keep this far inside the window's edge.
constexpr int edgeMarginPixels = 6;

// The client area, with an optional picture behind the controls.
class ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("client")); }
    void setBackground(const QString& resource)
    {
        background_.setResource(resource);
        update();
    }

protected:
    // Drawn once and kept: the main window's blinking title repaints what lies under it every second.
    void paintEvent(QPaintEvent*) override
    {
        if (background_.isEmpty())
            return;
        QPainter p(this);
        background_.draw(p, rect());
    }

private:
    CachedPicture background_;
};
} // namespace

CalcWindow::CalcWindow(const QString& title) : formName_(WindowRegistry::formBeingCreated())
{
    Q_ASSERT_X(!formName_.isEmpty(), "CalcWindow", "a window is created through the registry");
    setObjectName(formName_);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    client_ = new ClientArea(this);
    setCentralWidget(client_);

    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    copy->setObjectName(QStringLiteral("copyShortcut"));
    copy->setContext(Qt::WindowShortcut);
    connect(copy, &QShortcut::activated, this, [this] { copyDataAndResults(); });
    connect(client_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(copyDataAndResultsCaption, this, [this] { copyDataAndResults(); });
        menu.exec(client_->mapToGlobal(at));
    });
    offerCopy(true);
}

void CalcWindow::copyDataAndResults()
{
    QGuiApplication::clipboard()->setText(dataAndResults(this, client_));
}

void CalcWindow::offerCopy(bool on)
{
    client_->setContextMenuPolicy(on ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    if (auto* copy = findChild<QShortcut*>(QStringLiteral("copyShortcut"), Qt::FindDirectChildrenOnly))
        copy->setEnabled(on);
}

// ---------------------------------------------------------------------------------------------
// Size and place

void CalcWindow::setSizeTwips(int width, int height)
{
    setFixedSize(pixels(width) - frameWidthPixels, pixels(height) - frameHeightPixels);
    sizeFixed_ = true;
}

void CalcWindow::fitToContents()
{
    placeOffers();
    QRect used;
    for (QWidget* w : client_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(this))
            used |= w->geometry();
    const QSize clientSize(used.right() + 1 + contentMarginPixels, used.bottom() + 1 + contentMarginPixels);
    // The calculators have no menu bar or status bar: the client area is the whole window.
    setFixedSize(clientSize);
    sizeFixed_ = true;
}

void CalcWindow::moveTwips(int left, int top)
{
    move(pixels(left), pixels(top));
    placed_ = true;
}

void CalcWindow::setGeometryTwips(int left, int top, int width, int height)
{
    setSizeTwips(width, height);
    moveTwips(left, top);
}

int CalcWindow::widthTwips() const { return twips(width() + frameWidthPixels); }
int CalcWindow::heightTwips() const { return twips(height() + frameHeightPixels); }
int CalcWindow::leftTwips() const { return twips(x()); }
int CalcWindow::topTwips() const { return twips(y()); }

void CalcWindow::setLargestSizeTwips(int width, int height)
{
    largestSize_ = QSize(pixels(width) - frameWidthPixels, pixels(height) - frameHeightPixels);
}

QSize CalcWindow::largestClientSize() const
{
    if (!largestSize_.isValid())
        return client_->size();
    // Whatever the window holds besides the client area keeps its size as the window grows.
    return largestSize_ - (size() - client_->size());
}

void CalcWindow::setBackground(const QString& resource) { static_cast<ClientArea*>(client_)->setBackground(resource); }

// ---------------------------------------------------------------------------------------------
// Focus and messages

void CalcWindow::focusFirstControl()
{
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(this) || w->window() != this)
            continue;
        if (auto* option = dynamic_cast<OptionButton*>(w)) {
            // Tab reaches the selected option of a group; with none selected, its first member, which
            // the focus then selects.
            HandlerContext::nested([option] { option->setFocus(Qt::TabFocusReason); });
            option->select();
            return;
        }
        HandlerContext::nested([w] { w->setFocus(Qt::TabFocusReason); });
        return;
    }
}

void CalcWindow::focusTo(QWidget* control)
{
    if (!control)
        return;
    if (!control->isEnabled() || !control->isVisibleTo(this))
        raiseFault(FaultKind::Focus);
    HandlerContext::nested([control] { control->setFocus(Qt::OtherFocusReason); });
}

void CalcWindow::warn(const QString& text, QWidget* focus, const QString& title)
{
    showMessage(text, title, MessageIcon::Warning);
    focusTo(focus);
}

// ---------------------------------------------------------------------------------------------
// Other windows

void CalcWindow::setKeeper(WindowKeeper* windowKeeper) { keeper = windowKeeper; }

CalcWindow* CalcWindow::openWindow(const QString& form, const OpenSteps& steps)
{
    if (steps.moveThisTo)
        moveTwips(steps.moveThisTo->left, steps.moveThisTo->top);
    CalcWindow* other = keeper ? keeper->prepare(form) : nullptr;
    if (!other)
        return nullptr;
    if (steps.placeAt)
        other->moveTwips(steps.placeAt->left, steps.placeAt->top);
    const ShowAs how = isModal() ? ShowAs::Modal : steps.show;
    HandlerContext::nested([&] { keeper->show(other, how, this); });
    return other;
}

CalcWindow* CalcWindow::openCoilCalculator(Placement self, Placement coil)
{
    return openWindow(QStringLiteral("frmbobine"), {self, coil, ShowAs::Modeless});
}

void CalcWindow::closeEvent(QCloseEvent* e)
{
    if (keeper)
        keeper->forget(this);
    QMainWindow::closeEvent(e);
}

void CalcWindow::showEvent(QShowEvent* e)
{
    // The offers first: the label rules measure the room the buttons leave.
    placeOffers();
    QMainWindow::showEvent(e);
    labellayout::arrange(client_);
    // A window built outside the registry is named for the screen reader when first shown.
    accessibility::prepareWindow(this);
}

// ---------------------------------------------------------------------------------------------
// Control factories

template <typename Control> Control* CalcWindow::place(Control* c, const QString& name, Twips at)
{
    c->setObjectName(name);
    placeTwips(c, at);
    c->show();
    return c;
}

Label* CalcWindow::label(const QString& name, const QString& caption, Twips at, QWidget* parent)
{
    auto* l = place(new Label(parentOr(parent)), name, at);
    if (isDrawing(parent)) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        setForeColor(l, drawingInkColor);
        l->setFitting(true);
    }
    l->setText(caption);
    return l;
}

Label* CalcWindow::label(ControlArray<Label>& array, int index, const QString& caption, Twips at, QWidget* parent)
{
    Label* l = label(array.nameOf(index), caption, at, parent);
    array.add(index, l);
    return l;
}

Label* CalcWindow::resultLabel(const QString& name, Twips at, QWidget* parent)
{
    Label* l = label(name, QString(), at, parent);
    showAsResult(l);
    return l;
}

Label* CalcWindow::valueLabel(const QString& name, Twips at, QWidget* drawing, const QString& caption,
                              Qt::Alignment alignment)
{
    Q_ASSERT_X(isDrawing(drawing), "valueLabel", "a value is written on a drawing or picture");
    Label* l = label(name, caption, at, drawing);
    showAsValue(l);
    l->setAlignment(alignment);
    return l;
}

void CalcWindow::showAsValue(Label* l)
{
    Q_ASSERT_X(isDrawing(l->parentWidget()), "showAsValue", "a value is written on a drawing or picture");
    setForeColor(l, drawingValueColor);
    l->setWordWrap(false);
    accessibility::setReachable(l, accessibility::Reach::Value);
}

void CalcWindow::showAsResult(Label* l)
{
    // The label paints its own panel; the whole text stays readable however long it grows.
    l->setFrameShape(QFrame::NoFrame);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setIndent(5);
    l->setWordWrap(false);
    l->setResultLook(true);
    accessibility::setReachable(l, accessibility::Reach::Result);
}

TextBox* CalcWindow::textBox(const QString& name, Twips at, QWidget* parent, const QString& text)
{
    auto* t = place(new TextBox(parentOr(parent)), name, at);
    t->setText(text);
    return t;
}

TextBox* CalcWindow::textBox(ControlArray<TextBox>& array, int index, Twips at, QWidget* parent)
{
    TextBox* t = textBox(array.nameOf(index), at, parent);
    array.add(index, t);
    return t;
}

Button* CalcWindow::button(const QString& name, const QString& caption, Twips at, QWidget* parent)
{
    auto* b = place(new Button(parentOr(parent)), name, at);
    b->setText(caption);
    return b;
}

Button* CalcWindow::closeButton(const QString& name, const QString& caption, Twips at, QWidget* parent)
{
    auto* b = place(new Button(parentOr(parent), Button::Role::Close), name, at);
    b->setText(caption);
    b->onClick([this] { close(); });
    accessibility::markCloseButton(b);
    return b;
}

Button* CalcWindow::pictureCloseButton(const QString& name, Twips at, QWidget* parent)
{
    Button* b = closeButton(name, QString(), at, parent);
    b->setIcon(pictureIcon(QStringLiteral(":/assets/exit.svg")));
    // The picture fills the button but for a border of five pixels all round.
    const int side = std::max(std::min(b->width(), b->height()) - 10, 8);
    b->setIconSize(QSize(side, side));
    return b;
}

Button* CalcWindow::printButton(const QString& name, const QString& caption, Twips at, QWidget* parent)
{
    auto* b = place(new Button(parentOr(parent), Button::Role::Print), name, at);
    b->setText(caption);
    b->onClick([this] { printWithout({}); });
    return b;
}

void CalcWindow::printWithout(std::initializer_list<QWidget*> leftOut)
{
    printing::printWindow(this, client(), QList<QWidget*>(leftOut));
}

Frame* CalcWindow::frame(const QString& name, const QString& caption, Twips at, QWidget* parent)
{
    auto* f = place(new Frame(parentOr(parent)), name, at);
    f->setTitle(caption);
    return f;
}

OptionButton* CalcWindow::option(OptionGroup& group, int index, const QString& caption, Twips at, QWidget* parent)
{
    auto* o = place(new OptionButton(parentOr(parent), index, group.clickHandler()), group.nameOf(index), at);
    o->setText(caption);
    group.add(index, o);
    return o;
}

OptionGroup& CalcWindow::options(const QString& name, std::initializer_list<Item> items, QWidget* parent)
{
    optionGroups_.push_back(std::make_unique<OptionGroup>(name));
    OptionGroup& group = *optionGroups_.back();
    for (const Item& item : items)
        option(group, item.index, item.caption, item.at, parent);
    return group;
}

ControlArray<Label>& CalcWindow::labels(const QString& name, std::initializer_list<Item> items, QWidget* parent)
{
    labelArrays_.push_back(std::make_unique<ControlArray<Label>>(name));
    ControlArray<Label>& array = *labelArrays_.back();
    for (const Item& item : items)
        label(array, item.index, item.caption, item.at, parent);
    return array;
}

ControlArray<TextBox>& CalcWindow::textBoxes(const QString& name, std::initializer_list<Item> items, QWidget* parent)
{
    textBoxArrays_.push_back(std::make_unique<ControlArray<TextBox>>(name));
    ControlArray<TextBox>& array = *textBoxArrays_.back();
    for (const Item& item : items) {
        textBox(array, item.index, item.at, parent);
        array(item.index)->setText(item.caption);
    }
    return array;
}

Combo* CalcWindow::combo(const QString& name, Twips at, QWidget* parent, bool editable)
{
    return place(new Combo(parentOr(parent), editable), name, at);
}

ListBox* CalcWindow::listBox(const QString& name, Twips at, QWidget* parent)
{
    return place(new ListBox(parentOr(parent)), name, at);
}

Picture* CalcWindow::picture(const QString& name, const QString& resource, Twips at, QWidget* parent)
{
    return place(new Picture(parentOr(parent), resource), name, at);
}

Drawing* CalcWindow::drawing(const QString& name, Twips at, Drawing::Painter paint, QWidget* parent)
{
    return place(new Drawing(parentOr(parent), std::move(paint)), name, at);
}

Timer* CalcWindow::timer(const QString& name)
{
    auto* t = new Timer(this);
    t->setObjectName(name);
    return t;
}

// ---------------------------------------------------------------------------------------------
// Offers by CALCOLA

OfferButton* CalcWindow::offerButton(const QString& name, const QString& caption, QWidget* after)
{
    // No size until it is placed: until then it covers nothing another offer is measured against.
    auto* b = place(new OfferButton(after->parentWidget()), name, {0, 0, 0, 0});
    b->setText(caption);
    offers_.push_back({b, after});
    return b;
}

void CalcWindow::placeOffers()
{
    if (offersPlaced_)
        return;
    offersPlaced_ = true;
    for (const Offer& o : offers_)
        placeOffer(o.button, o.after);
}

void CalcWindow::placeOffer(QWidget* offer, QWidget* after)
{
    QWidget* parent = after->parentWidget();
    const QList<QWidget*> siblings = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const QRect anchor = after->geometry();
    const int gap = pixels(offerGapTwips);

    // Inside the window less its margin, at the size it has without its offers where it fits itself
    // to its controls; inside a frame, the frame.
    const auto isOffer = [this](QWidget* w) {
        return std::any_of(offers_.begin(), offers_.end(), [w](const Offer& o) { return o.button == w; });
    };
    QRect inside = parent->rect();
    if (parent == client_) {
        QSize size = this->size();
        if (!sizeFixed_) {
            QRect used;
            for (QWidget* w : siblings)
                if (w->isVisibleTo(this) && !isOffer(w))
                    used |= w->geometry();
            size = QSize(used.right() + 1 + contentMarginPixels, used.bottom() + 1 + contentMarginPixels);
        }
        inside = QRect(QPoint(0, 0), size).adjusted(edgeMarginPixels, edgeMarginPixels, -edgeMarginPixels,
                                                    -edgeMarginPixels);
    }
    // Every control counts, the hidden ones too: they show at some step of the window's use.
    const auto coversAControl = [&](const QRect& r) {
        return std::any_of(siblings.begin(), siblings.end(),
                           [&](QWidget* w) { return w != offer && w->geometry().intersects(r); });
    };

    const QRect right(anchor.right() + 1 + gap, anchor.top(), anchor.width(), anchor.height());
    if (inside.contains(right) && !coversAControl(right)) {
        offer->setGeometry(right);
        return;
    }

    // The buttons standing in a column under `after`: its left and width, each close under the one before.
    std::vector<QWidget*> column;
    for (int bottom = anchor.bottom();;) {
        const auto next = std::find_if(siblings.begin(), siblings.end(), [&](QWidget* w) {
            return w != offer && qobject_cast<QPushButton*>(w) && w->x() == anchor.x() && w->width() == anchor.width()
                   && w->y() > bottom && w->y() <= bottom + 1 + columnGapPixels;
        });
        if (next == siblings.end())
            break;
        column.push_back(*next);
        bottom = (*next)->geometry().bottom();
    }
    // The offer takes the place of the first of them, at their spacing, and they step down one place.
    const int spacing = column.empty() ? gap : column.front()->y() - anchor.bottom() - 1;
    const QRect under(anchor.left(), anchor.bottom() + 1 + spacing, anchor.width(), anchor.height());
    for (QWidget* w : column)
        w->move(w->x(), w->y() + under.height() + spacing);
    offer->setGeometry(under);
    if (!column.empty())
        QWidget::setTabOrder(after, offer);
}
