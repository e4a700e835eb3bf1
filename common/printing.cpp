#include "printing.h"

#include "messages.h"
#include "printer.h"

#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QWidget>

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
} // namespace

QImage windowImage(const QWidget* client)
{
    // grab() paints the widget into a picture without showing, moving or focusing anything.
    return const_cast<QWidget*>(client)->grab().toImage();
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

void printWindow(QWidget* window, QWidget* client)
{
    // The picture is taken first: a message box over the window must not end up on the page.
    const QImage image = windowImage(client);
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
    const QString file = d.choosePdfFile(window, QDir(folder).filePath(window->objectName() + QStringLiteral(".pdf")));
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
