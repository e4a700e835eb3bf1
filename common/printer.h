#pragma once
// The printer: the one part of the program that needs Qt's print support. It is a module of its
// own (velsarino-printer), loaded at the first print, so that the program starts without that
// library; what goes on the page is drawn by the program (common/printing.h).

#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace printer {

// Draws the page on a painter of the printer: the page's size in its dots and its resolution in
// dots per inch.
using PagePainter = std::function<void(QPainter& painter, const QSize& pageSize, int resolution)>;

struct Functions {
    // Whether the machine has a default printer.
    bool (*hasDefaultPrinter)();
    // One page, landscape or portrait, on the default printer, or into a PDF file when pdfFile is
    // not empty. False when the printer or the file could not be started.
    bool (*printPage)(const QString& pdfFile, const QString& documentName, bool landscape, const PagePainter& paint);
};

// The module's functions, loaded at the first call; null when the module cannot be found.
const Functions* functions();

} // namespace printer

// What the module exports, by this name.
extern "C" const printer::Functions* velsarinoPrinter();
