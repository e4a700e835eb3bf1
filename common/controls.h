#pragma once
// The controls a calculator window is made of. Each one carries its name as Qt objectName
// ("txtinduttanza", "Option1(2)") so that tests find it, and runs its handlers through
// HandlerContext, so that an arithmetic fault becomes a message and never ends the program.
//
// Each class carries Q_OBJECT so that qobject_cast and findChildren tell them apart.
//
// Positions and sizes are in twips, 15 to a pixel at 96 dots per inch; at other resolutions Qt's
// scaling keeps the proportions.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QPainter;

// ---------------------------------------------------------------------------------------------
// Twips

constexpr int twipsPerPixel = 15;

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

int pixels(int twips);
int twips(int pixels);
void placeTwips(QWidget* w, Twips at);
void moveTwips(QWidget* w, int left, int top);     // a control inside its container
QPoint positionTwips(const QWidget* w);             // likewise, read back

// Text colour, as the user sees it, and background colour.
void setForeColor(QWidget* w, const QColor& color);
QColor foreColor(const QWidget* w);
void setBackColor(QWidget* w, const QColor& color);
QColor systemButtonTextColor();
// The look of a result: a pale panel with a thin edge, unlike the white sunken input field.
inline const QColor resultPanelColor(0xE2, 0xEB, 0xF7);
inline const QColor resultBorderColor(0x86, 0x9E, 0xBE);
// The look of a drawing: a white panel with a thin edge, strokes in ink, and on it values in one
// colour and captions in ink, both in the window's type, bold.
inline const QColor drawingPanelColor(0xFF, 0xFF, 0xFF);
inline const QColor drawingEdgeColor(0xA0, 0xA0, 0xA0);
inline const QColor drawingInkColor(0x20, 0x20, 0x20);
inline const QColor drawingValueColor(0xC0, 0x00, 0x00);
// Font size in points, boldness and, where given, the family.
void setFontStyle(QWidget* w, double pointSize, bool bold = false, const QString& family = QString());

// ---------------------------------------------------------------------------------------------
// Text field

class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent);
    // Sets the text; the Change handler runs at once when the text differs from what it held.
    void setText(const QString& text);
    void clear() { setText(QString()); }
    void onChange(std::function<void()> handler) { change_ = std::move(handler); }

private:
    void textTyped();
    std::function<void()> change_;
    QString last_;
};

// ---------------------------------------------------------------------------------------------
// Label: plain text, word-wrapped inside its box as labels of the time were; may react to clicks.
//
// A label that shows a result keeps its whole text readable however long the number grows: when
// the text does not fit its box, it is painted in a smaller font, down to a floor; when even that
// does not fit, it is cut in the middle with an ellipsis and the whole text is its tooltip. The
// label's text itself stays whole, only the painting adapts. A result label also has its own look,
// a tinted panel when it holds a result and nothing at all when it is empty, so that it never reads
// as a field waiting for input.
//
// The window places each label; the rules of common/labellayout.h may then move or widen it a
// little (results of one column, captions level with their fields, wrapping) and paint texts typed
// in columns as columns. placedGeometry() is always where the window put it.

class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent);
    void onClick(std::function<void()> handler) { click_ = std::move(handler); }
    void click();

    // The label remembers what it shows at opening (its text and whether it is shown), with what
    // the choices write into it since, so that a keystroke that meets a fault can put a result back.
    // The text is set as QLabel's; the rules of the label's container follow the new text.
    void setText(const QString& text);
    void clear() { setText(QString()); }
    void setVisible(bool visible) override;
    void showOpeningState();

    // The fitting rule above, without the result look (values written on a drawing).
    void setFitting(bool on);
    bool isFitting() const { return fitting_; }
    // The result look, with the fitting rule.
    void setResultLook(bool on);
    bool hasResultLook() const { return resultLook_; }

    // The box the window gave the label, in its container; the label may stand a little moved or
    // widened from it (see above).
    QRect placedGeometry() const { return placed_.isValid() ? placed_ : geometry(); }
    void setPlacedGeometry(const QRect& placed);

    // How the present text is painted.
    enum class Fit { Whole, Shrunk, Elided };
    struct Painted {
        Fit fit = Fit::Whole;
        QFont font;
        QString text; // as painted: the text, or the text cut in the middle
    };
    // A result of a column is painted at the size of the column's smallest (common/labellayout.h).
    Painted painted() const;
    // The fitting rule for this label alone.
    Painted paintedAlone() const;
    // True when the text, at the given font, fits the label's box without being cut.
    bool fitsAt(const QFont& font) const;
    // The smallest font the rule shrinks to.
    QFont floorFont() const;
    static constexpr double floorPointSize = 6.5;

    // Where the text is laid out in the label: the box less its frame, margin and indent.
    QRect textArea() const;
    int textFlags() const;
    // The text as it is laid out: a long run of blanks in a wrapped text begins a new line there.
    QString shownText() const;
    // The rectangle the shown text takes when painted whole at the label's font.
    QRectF textRect() const;
    // A row of a table typed with blanks: each cell and where it is painted; empty otherwise.
    struct Cell {
        QString text;
        QRectF at;
    };
    QList<Cell> tableCells() const;

    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::function<void()> click_;
    bool fitting_ = false;
    bool resultLook_ = false;
    QString openingText_;
    bool openingShown_ = true;
    QRect placed_;
    // The fitting rule's answer for the last text, font and size: a column asks for it at every paint.
    struct AloneFit {
        QString text;
        QFont font;
        QSize size;
        Painted painted;
    };
    mutable std::optional<AloneFit> alone_;
};

// ---------------------------------------------------------------------------------------------
// Push button. A close or print button says so, so that automatic tests leave it alone.

class Button : public QPushButton {
    Q_OBJECT

public:
    enum class Role { Action, Close, Print };
    explicit Button(QWidget* parent, Role role = Role::Action);
    void onClick(std::function<void()> handler) { click_ = std::move(handler); }
    Role role() const { return role_; }

private:
    std::function<void()> click_;
    Role role_;
};

// ---------------------------------------------------------------------------------------------
// Control arrays: "lblinput(4)", "Option1(2)".

template <typename Control> class ControlArray {
public:
    explicit ControlArray(QString name) : name_(std::move(name)) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    Control* operator()(int index) const
    {
        const auto it = items_.find(index);
        Q_ASSERT_X(it != items_.end(), "ControlArray", "no control with this index");
        return it->second;
    }
    bool has(int index) const { return items_.count(index) > 0; }
    const QString& name() const { return name_; }
    QString nameOf(int index) const { return QStringLiteral("%1(%2)").arg(name_).arg(index); }
    void add(int index, Control* control) { items_[index] = control; }
    const std::map<int, Control*>& items() const { return items_; }

private:
    QString name_;
    std::map<int, Control*> items_;
};

// ---------------------------------------------------------------------------------------------
// Option buttons. Exactly one of a group is selected, or none before the first choice. Click runs
// when an option becomes selected, by the mouse, the cursor keys, or by receiving the focus while
// it is not selected; it reports the index.

class OptionGroup;

class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    OptionButton(QWidget* parent, int index, std::shared_ptr<std::function<void(int)>> click);
    int index() const { return index_; }
    // Selects the option as a handler does; Click runs when it was not selected.
    void select();
    // Leaves the whole group with no option selected (no Click runs).
    void deselect();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void becameChecked(bool checked);
    int index_;
    bool quiet_ = false;
    std::shared_ptr<std::function<void(int)>> click_;
};

class OptionGroup : public ControlArray<OptionButton> {
public:
    explicit OptionGroup(QString name);
    void onClick(std::function<void(int)> handler) { *click_ = std::move(handler); }
    int selected() const; // the index of the selected option, -1 before any choice
    std::shared_ptr<std::function<void(int)>> clickHandler() const { return click_; }

private:
    std::shared_ptr<std::function<void(int)>> click_;
};

// ---------------------------------------------------------------------------------------------
// Frame: a titled box that groups controls; its children are placed relative to it.

class Frame : public QGroupBox {
    Q_OBJECT

public:
    explicit Frame(QWidget* parent) : QGroupBox(parent) {}
};

// ---------------------------------------------------------------------------------------------
// Combo box. Click runs when the user chooses an item (mouse or cursor keys) or a handler selects
// one; Change runs when the user types into an editable combo.

class Combo : public QComboBox {
    Q_OBJECT

public:
    Combo(QWidget* parent, bool editable);
    void onClick(std::function<void()> handler) { click_ = std::move(handler); }
    void onChange(std::function<void()> handler) { change_ = std::move(handler); }
    // Selects an item as a handler does; Click runs when the selection changes.
    void select(int index);
    // The text of the combo: the edit text of an editable one, else the chosen item.
    QString text() const { return currentText(); }
    // Sets the edit text of an editable combo; Change runs when it differs.
    void setText(const QString& text);

private:
    std::function<void()> click_;
    std::function<void()> change_;
    QString lastEdit_;
};

// ---------------------------------------------------------------------------------------------
// List box: Click runs when the selected row changes, by the user or by select().

class ListBox : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent);
    void onClick(std::function<void()> handler) { click_ = std::move(handler); }
    void select(int row);

private:
    std::function<void()> click_;
    bool quiet_ = false;
};

// ---------------------------------------------------------------------------------------------
// Picture: an image from the resources (SVG drawn sharp at any scale), optionally clickable. The
// circuit pictures carry their own white panel; labels on a picture are its children, as on a
// drawing.

class Picture : public QWidget {
    Q_OBJECT

public:
    Picture(QWidget* parent, const QString& resource);
    void setResource(const QString& resource);
    const QString& resource() const { return resource_; }
    void onClick(std::function<void()> handler) { click_ = std::move(handler); }
    void click();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString resource_;
    std::function<void()> click_;
};

// Drawing: a diagram painted in code, in twips relative to its own top-left corner, on the white
// panel every drawing shares. The values and captions written on it are its children, placed in
// its own twips, so that they move with it and keep the drawing's look.
class Drawing : public QWidget {
    Q_OBJECT

public:
    using Painter = std::function<void(QPainter&)>;
    Drawing(QWidget* parent, Painter paint);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Painter paint_;
};

// True for a drawing or a picture: what labels may be written on.
bool isDrawing(const QWidget* w);

// ---------------------------------------------------------------------------------------------
// Timer: runs while its interval is above zero and it is enabled. Under test it runs only when a
// test fires it, so that no result depends on the clock.

class Timer : public QObject {
    Q_OBJECT

public:
    explicit Timer(QObject* parent);
    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isRunning() const { return enabled_ && interval_ > 0; }
    void onTick(std::function<void()> handler) { tick_ = std::move(handler); }
    // One tick, as the clock would give it; nothing happens while the timer is stopped.
    void fire();

    static void useRealTime(bool real); // false in tests
    static bool realTime();

private:
    void update();
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
    std::function<void()> tick_;
};
