#pragma once
// Printing a calculator window: an image of its client area, with whatever the fields and results
// show at that moment, on one page of the default printer. A machine without a printer is offered
// the same page as a PDF file instead.
//
// The page shows what the window holds, not how the keyboard stands in it: no text selection, no
// focus frame, no cursor. The window is only photographed: its contents, focus, selection, size
// and place stay as they were.

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

class QPainter;
class QRect;
class QWidget;

namespace printing {

// The client area of a window as it goes on paper, at the screen's resolution: as it looks now,
// without the focus and the text selection.
QImage windowImage(QWidget* client);

// Where on a page of the given size (device pixels, resolution in dots per inch) the image stands:
// at its size on the screen (96 pixels to the inch), at the top left of the printable area,
// shrunk to the page when it is larger, never enlarged.
QRect imagePlace(const QImage& image, const QSize& pageSize, int resolution);
// Paints the page: the image where imagePlace puts it.
void paintPage(QPainter& painter, const QImage& image, const QSize& pageSize, int resolution);

// One page holding the image written to a PDF file, upright or across as the image stands. False
// when the file could not be started (or the printer module is missing: common/printer.h).
bool printImageToPdf(const QString& fileName, const QImage& image, const QString& documentName);

// What a print button does: the default printer; without one, a question, then a PDF file named
// after the window's title. The controls left out are hidden while the picture is taken.
void printWindow(QWidget* window, QWidget* client, const QList<QWidget*>& leftOut = {});

// The name a window's page is offered under as a file, from its title: lower case, accents
// dropped, every run of other characters one hyphen ("ANTENNE MAGNETICHE A LOOP" gives
// "antenne-magnetiche-a-loop"). Empty when the title has no letter or digit.
QString fileNameFromTitle(const QString& title);

// The machine's side of printing, replaceable so that tests never reach a real printer or a file
// dialog: whether there is a default printer, and which PDF file the user chooses (empty: none).
struct Destination {
    std::function<bool()> hasPrinter;
    std::function<QString(QWidget* parent, const QString& suggested)> choosePdfFile;
    std::function<bool(const QImage& image, const QString& documentName)> printOnDefault;
};
// Replaces the machine's destination (an empty member keeps the machine's own); returns the old one.
Destination setDestination(const Destination& destination);

// The texts of the print dialogue.
inline const QString noPrinterText =
    QStringLiteral("NESSUNA STAMPANTE DISPONIBILE. SALVARE LA PAGINA COME FILE PDF ?");
inline const QString printTitle = QStringLiteral("STAMPA");
inline const QString printFailedText = QStringLiteral("STAMPA NON RIUSCITA");
inline const QString pdfFailedText = QStringLiteral("IMPOSSIBILE SCRIVERE IL FILE PDF");

} // namespace printing
