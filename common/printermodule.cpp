// The module velsarino-printer: Qt's printers behind common/printer.h.

#include "printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace {
bool hasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

bool printPage(const QString& pdfFile, const QString& documentName, bool landscape, const printer::PagePainter& paint)
{
    std::unique_ptr<QPrinter> printer;
    if (pdfFile.isEmpty()) {
        printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfFile);
        printer->setCreator(QStringLiteral("VELSARINO"));
    }
    printer->setDocName(documentName);
    printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(printer.get()))
        return false;
    paint(painter, QSize(printer->width(), printer->height()), printer->resolution());
    return painter.end();
}
} // namespace

extern "C" const printer::Functions* velsarinoPrinter()
{
    static const printer::Functions functions{hasDefaultPrinter, printPage};
    return &functions;
}
