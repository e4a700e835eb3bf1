#include "printing.h"

#include "messages.h"
#include "printer.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

#include <vector>

namespace printing {

namespace {
constexpr double screenDotsPerInch = 96.0;

bool machineHasPrinter()
{
    const printer::Functions* module = printer::functions();
    return module && module->hasDefaultPrinter();
}

// The page on the default printer, or in a PDF file when one is named.
bool printImageOn(const QString& pdfFile, const QImage& image, const QString& documentName)
{
    const printer::Functions* module = printer::functions();
    if (!module)
        return false;
    return module->printPage(pdfFile, documentName, image.width() > image.height(),
                             [&image](QPainter& painter, const QSize& pageSize, int resolution) {
                                 paintPage(painter, image, pageSize, resolution);
                             });
}

QString machinePdfChoice(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Salva la pagina come PDF"), suggested,
                                        QStringLiteral("Documenti PDF (*.pdf)"));
}

bool machinePrint(const QImage& image, const QString& documentName)
{
    return printImageOn(QString(), image, documentName);
}

Destination& destination()
{
    static Destination d{machineHasPrinter, machinePdfChoice, machinePrint};
    return d;
}

// While it lives, the window shows no focus and no selected text; afterwards both are back as
// they were. The focus leaves first, so that hiding the control that holds it (the print button
// just pressed) does not send it on to the next field, which would select its text.
class PaperLook {
public:
    explicit PaperLook(QWidget* client)
    {
        QWidget* focus = client->window()->focusWidget();
        if (focus && client->isAncestorOf(focus))
            focus_ = focus;
        for (QLineEdit* field : client->findChildren<QLineEdit*>())
            if (field->hasSelectedText())
                selections_.push_back({field, field->selectionStart(), field->selectionEnd(), field->cursorPosition()});
        if (focus_)
            focus_->clearFocus();
        for (const Selection& s : selections_)
            s.field->deselect();
    }
    ~PaperLook()
    {
        for (const Selection& s : selections_) {
            if (!s.field)
                continue;
            // The cursor stays at the end of the selection it stood at.
            if (s.cursor == s.start)
                s.field->setSelection(s.end, s.start - s.end);
            else
                s.field->setSelection(s.start, s.end - s.start);
        }
        // As when the window gets its focus back from a message box: a field does not select its
        // text, an option does not become selected.
        if (focus_)
            focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
    PaperLook(const PaperLook&) = delete;
    PaperLook& operator=(const PaperLook&) = delete;

private:
    struct Selection {
        QPointer<QLineEdit> field;
        int start;
        int end;
        int cursor;
    };
    QPointer<QWidget> focus_;
    std::vector<Selection> selections_;
};

// While it lives, the controls left off the page are hidden; afterwards those that were shown are
// shown again.
class LeftOut {
public:
    explicit LeftOut(const QList<QWidget*>& controls)
    {
        for (QWidget* w : controls)
            if (w && w->isVisibleTo(w->window())) {
                hidden_.push_back(w);
                w->hide();
            }
    }
    ~LeftOut()
    {
        for (const QPointer<QWidget>& w : hidden_)
            if (w)
                w->show();
    }
    LeftOut(const LeftOut&) = delete;
    LeftOut& operator=(const LeftOut&) = delete;

private:
    std::vector<QPointer<QWidget>> hidden_;
};

QImage paperImage(QWidget* client, const QList<QWidget*>& leftOut)
{
    PaperLook look(client);
    LeftOut hidden(leftOut);
    // grab() paints the widget into a picture without showing, moving or focusing anything.
    return client->grab().toImage();
}
} // namespace

QImage windowImage(QWidget* client) { return paperImage(client, {}); }

QString fileNameFromTitle(const QString& title)
{
    // Decomposed, an accented letter is the plain letter followed by its accent.
    const QString decomposed = title.normalized(QString::NormalizationForm_KD);
    QString name;
    bool gap = false;
    for (const QChar c : decomposed) {
        if (c.isMark())
            continue;
        const QChar lower = c.toLower();
        if ((lower >= u'a' && lower <= u'z') || (lower >= u'0' && lower <= u'9')) {
            if (gap && !name.isEmpty())
                name += u'-';
            gap = false;
            name += lower;
        } else {
            gap = true;
        }
    }
    return name;
}

QRect imagePlace(const QImage& image, const QSize& pageSize, int resolution)
{
    if (image.isNull() || pageSize.isEmpty() || resolution <= 0)
        return {};
    const double ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    // The size the window has on a 96 dpi screen, in the page's dots.
    const double scale = resolution / screenDotsPerInch / ratio;
    QSizeF size(image.width() * scale, image.height() * scale);
    if (size.width() > pageSize.width() || size.height() > pageSize.height())
        size.scale(QSizeF(pageSize), Qt::KeepAspectRatio);
    return QRect(QPoint(0, 0), size.toSize());
}

void paintPage(QPainter& painter, const QImage& image, const QSize& pageSize, int resolution)
{
    const QRect place = imagePlace(image, pageSize, resolution);
    if (place.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Text and thin lines of a window stay sharp only when the picture is kept as it is (a PDF
    // would otherwise store it as a JPEG).
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(place, image);
}

bool printImageToPdf(const QString& fileName, const QImage& image, const QString& documentName)
{
    return printImageOn(fileName, image, documentName);
}

void printWindow(QWidget* window, QWidget* client, const QList<QWidget*>& leftOut)
{
    // The picture is taken first: a message box over the window must not end up on the page.
    const QImage image = paperImage(client, leftOut);
    const QString name = window->windowTitle();
    Destination& d = destination();
    if (d.hasPrinter()) {
        if (!d.printOnDefault(image, name))
            showMessage(printFailedText, printTitle, MessageIcon::Warning);
        return;
    }
    if (showMessage(noPrinterText, printTitle, MessageIcon::Question) != MessageAnswer::Yes)
        return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QString fileName = fileNameFromTitle(name);
    if (fileName.isEmpty())
        fileName = window->objectName();
    const QString file = d.choosePdfFile(window, QDir(folder).filePath(fileName + QStringLiteral(".pdf")));
    if (file.isEmpty())
        return;
    if (!printImageToPdf(file, image, name))
        showMessage(pdfFailedText, printTitle, MessageIcon::Warning);
}

Destination setDestination(const Destination& replacement)
{
    Destination& d = destination();
    const Destination old = d;
    if (replacement.hasPrinter)
        d.hasPrinter = replacement.hasPrinter;
    if (replacement.choosePdfFile)
        d.choosePdfFile = replacement.choosePdfFile;
    if (replacement.printOnDefault)
        d.printOnDefault = replacement.printOnDefault;
    return old;
}

} // namespace printing
