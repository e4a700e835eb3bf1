#include "messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {
MessageSink* installedSink = nullptr;
WaitingScope waitingScope = nullptr;

// A message box is as wide as its text needs, and window managers cut a longer title in the middle
// ("MES...RORE"). Widen the box so that the title bar holds the whole title: the title's width in a
// title-bar font (bold, somewhat larger than the program's), plus room for the window manager's
// icon and buttons.
void keepTitleReadable(QMessageBox& box, const QString& title)
{
    QFont titleFont = box.font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    const int titleBarButtons = 150;
    const int wanted = QFontMetrics(titleFont).horizontalAdvance(title) + titleBarButtons;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

class RealMessageBoxes : public MessageSink {
public:
    MessageAnswer show(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override
    {
        QMessageBox box(parent);
        box.setWindowTitle(title);
        box.setText(text);
        box.setTextFormat(Qt::PlainText);
        switch (icon) {
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
        }
        if (buttons == MessageButtons::YesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
        } else {
            box.setStandardButtons(QMessageBox::Ok);
        }
        keepTitleReadable(box, title);
        int pressed = 0;
        const auto wait = [&] { pressed = box.exec(); };
        if (waitingScope)
            waitingScope(wait);
        else
            wait();
        if (buttons == MessageButtons::YesNo)
            return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
        return MessageAnswer::Ok;
    }
};
} // namespace

void setMessageSink(MessageSink* sink) { installedSink = sink; }

void setWaitingScope(WaitingScope scope) { waitingScope = scope; }

MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon)
{
    return showMessage(text, title, icon, icon == MessageIcon::Question ? MessageButtons::YesNo : MessageButtons::Ok);
}

MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon, MessageButtons buttons)
{
    static RealMessageBoxes realBoxes;
    MessageSink* sink = installedSink ? installedSink : &realBoxes;
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    return sink->show(parent, text, title, icon, buttons);
}
