// Printing a window: the page holds the image of the window's client area at its screen size,
// without the focus and the text selection; the machine without a printer is offered a PDF file
// named after the window's title, and the window is left exactly as it was.

#include "common/calcwindow.h"
#include "common/controls.h"
#include "common/numbers.h"
#include "common/printing.h"
#include "common/windowmanager.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

class TestPrinting : public QObject {
    Q_OBJECT

private:
    RecordingMessages* messages = nullptr;
    WindowManager& manager = WindowManager::instance();
    printing::Destination machine;
    QTemporaryDir folder;
    int choices = 0;
    int printed = 0;
    QImage printedImage;
    QString suggested;

    // The test's machine: a printer or none, a chosen file, a printer that works or fails.
    void useMachine(bool printer, const QString& file, bool printerWorks = true)
    {
        printing::setDestination({[printer] { return printer; },
                                  [this, file](QWidget*, const QString& name) {
                                      ++choices;
                                      suggested = name;
                                      return file;
                                  },
                                  [this, printerWorks](const QImage& image, const QString&) {
                                      ++printed;
                                      printedImage = image;
                                      return printerWorks;
                                  }});
    }

    // The base loading window with a result, as a user would print it.
    CalcWindow* loadedWindow()
    {
        CalcWindow* window = manager.open("frmAntAcc", ShowAs::Modal, manager.mainWindow());
        settle();
        const QList<std::pair<const char*, const char*>> inputs = {{"txtlunghezzarad", "3"},
                                                                   {"txtdiametrorad", "2"},
                                                                   {"txtlunghezzabob", "8"},
                                                                   {"txtdiametrobob", "5"},
                                                                   {"txtfrequenza", "7.05"}};
        for (const auto& [name, text] : inputs)
            typeText(window->findChild<QLineEdit*>(name), text);
        window->findChild<Button*>("cmdcalcola")->click();
        settle();
        return window;
    }

    static QByteArray fileContents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The picture a PDF page holds: the first image of the file, stored without loss as 8-bit RGB.
    static QImage pdfImage(const QByteArray& pdf)
    {
        const QString text = QString::fromLatin1(pdf);
        static const QRegularExpression image(
            QStringLiteral("/Subtype /Image\\s*/Width (\\d+)\\s*/Height (\\d+)\\s*/BitsPerComponent 8\\s*"
                           "/ColorSpace /DeviceRGB[^>]*/Filter /FlateDecode\\s*>>\\s*stream\\r?\\n"));
        const auto match = image.match(text);
        if (!match.hasMatch())
            return {};
        const int width = match.captured(1).toInt();
        const int height = match.captured(2).toInt();
        const qsizetype start = match.capturedEnd();
        const qsizetype end = pdf.indexOf("endstream", start);
        // qUncompress wants the size of the result in front of the zlib data.
        const quint32 size = quint32(width) * quint32(height) * 3;
        QByteArray data;
        data.append(char(size >> 24)).append(char(size >> 16)).append(char(size >> 8)).append(char(size));
        data.append(pdf.mid(start, end - start));
        const QByteArray pixels = qUncompress(data);
        if (pixels.size() != qsizetype(size))
            return {};
        return QImage(reinterpret_cast<const uchar*>(pixels.constData()), width, height, width * 3,
                      QImage::Format_RGB888)
            .copy();
    }

    void press(CalcWindow* window)
    {
        window->findChild<Button*>("cmdstampa")->click();
        settle();
    }

private slots:
    void initTestCase()
    {
        messages = new RecordingMessages;
        QVERIFY(folder.isValid());
        machine = printing::setDestination({});
    }
    void cleanupTestCase()
    {
        printing::setDestination(machine);
        delete messages;
    }

    void init()
    {
        RegionalSettings::use(RegionalSettings::italian());
        freshMainWindow();
        messages->clear();
        choices = printed = 0;
        printedImage = QImage();
        suggested.clear();
    }

    void cleanup()
    {
        manager.closeAll();
        settle();
    }

    // The image keeps the size it has on a 96 dpi screen, unless the page is smaller.
    void imagePlace_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("page");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<QRect>("place");

        QTest::newRow("screen resolution") << QSize(600, 400) << 1.0 << QSize(794, 1123) << 96 << QRect(0, 0, 600, 400);
        QTest::newRow("1200 dpi printer") << QSize(600, 400) << 1.0 << QSize(9600, 13200) << 1200 << QRect(0, 0, 7500, 5000);
        QTest::newRow("grabbed at 144 dpi keeps its size in inches")
            << QSize(900, 600) << 1.5 << QSize(9600, 13200) << 1200 << QRect(0, 0, 7500, 5000);
        QTest::newRow("wider than the page: shrunk to its width")
            << QSize(1600, 400) << 1.0 << QSize(800, 1100) << 96 << QRect(0, 0, 800, 200);
        QTest::newRow("taller than the page: shrunk to its height")
            << QSize(400, 2200) << 1.0 << QSize(800, 1100) << 96 << QRect(0, 0, 200, 1100);
        QTest::newRow("no image") << QSize() << 1.0 << QSize(800, 1100) << 96 << QRect();
        QTest::newRow("no page") << QSize(600, 400) << 1.0 << QSize() << 96 << QRect();
    }

    void imagePlace()
    {
        QFETCH(QSize, image);
        QFETCH(double, ratio);
        QFETCH(QSize, page);
        QFETCH(int, resolution);
        QFETCH(QRect, place);
        QImage picture = image.isValid() ? QImage(image, QImage::Format_RGB32) : QImage();
        picture.setDevicePixelRatio(ratio);
        QCOMPARE(printing::imagePlace(picture, page, resolution), place);
    }

    // The page painted at screen resolution holds the window's image pixel for pixel, and nothing
    // beside it.
    void pageHoldsTheWindowImage()
    {
        CalcWindow* window = loadedWindow();
        const QImage image = printing::windowImage(window->client()).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), window->client()->size() * window->client()->devicePixelRatioF());
        QImage page(QSize(image.width() + 200, image.height() + 300), QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            printing::paintPage(painter, image, page.size(), 96);
        }
        QCOMPARE(page.copy(QRect(QPoint(0, 0), image.size())), image);
        QCOMPARE(page.copy(image.width(), 0, 200, page.height()).pixelColor(100, 100), QColor(Qt::white));
    }

    // No printer: the question, the file, one page with the window's image; the window as it was.
    void noPrinterSavesAPdf()
    {
        CalcWindow* window = loadedWindow();
        const QString file = folder.filePath("frmAntAcc.pdf");
        useMachine(false, file);
        messages->answers.push_back(true);
        const QImage image = printing::windowImage(window->client());
        const QStringList before = windowState(window);
        press(window);

        QCOMPARE(messages->messages.size(), size_t(1));
        QCOMPARE(messages->messages.front().text, printing::noPrinterText);
        QCOMPARE(messages->messages.front().title, printing::printTitle);
        QCOMPARE(messages->messages.front().icon, MessageIcon::Question);
        QCOMPARE(choices, 1);
        QCOMPARE(printed, 0);
        const QByteArray pdf = fileContents(file);
        // A copy to look at, when asked for.
        const QString sample = qEnvironmentVariable("VELSARINO_PRINT_SAMPLE");
        if (!sample.isEmpty()) {
            QFile::remove(sample);
            QFile::copy(file, sample);
        }
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(pdf.count("/Type /Page\n"), qsizetype(1));
        // The page holds one picture, the window's, pixel for pixel.
        QCOMPARE(pdf.count("/Subtype /Image"), qsizetype(1));
        const QImage onPage = pdfImage(pdf);
        QCOMPARE(onPage.size(), image.size());
        QCOMPARE(onPage, image.convertToFormat(QImage::Format_RGB888));
        // A window wider than tall goes on a landscape page.
        static const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
        const auto page = mediaBox.match(QString::fromLatin1(pdf));
        QVERIFY(page.hasMatch());
        QVERIFY(page.captured(1).toDouble() > page.captured(2).toDouble());

        QCOMPARE(windowState(window), before);
        QVERIFY(window->isVisible());
        QCOMPARE(printing::windowImage(window->client()), image);
        // The file is offered under the window's title, in the documents folder.
        QCOMPARE(QFileInfo(suggested).fileName(),
                 QStringLiteral("radiatore-accorciato-con-carico-induttivo-nel-punto-di-alimentazione.pdf"));
    }

    // The file name a page is offered under.
    void fileNameFromTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("capitals and blanks") << "ANTENNE MAGNETICHE A LOOP DI PICCOLA DIMENSIONE"
                                             << "antenne-magnetiche-a-loop-di-piccola-dimensione";
        QTest::newRow("runs of blanks, leading blank") << " ANTENNA    E H     versione standard   PROGRAMMA DI CALCOLO TEORICO"
                                                       << "antenna-e-h-versione-standard-programma-di-calcolo-teorico";
        QTest::newRow("accents") << QString::fromUtf8("CAPACITÀ, perché è più") << "capacita-perche-e-piu";
        QTest::newRow("punctuation runs") << "IMPEDENZA di :  INDUTTANZA  +  INDUTTANZA"
                                          << "impedenza-di-induttanza-induttanza";
        QTest::newRow("apostrophe") << "L'ANTENNA J" << "l-antenna-j";
        QTest::newRow("digits, signs at both ends") << QString::fromUtf8("--> 50 Ω / 1:4 <--") << "50-1-4";
        QTest::newRow("nothing to name it by") << QString::fromUtf8("*** Ω ***") << "";
        QTest::newRow("empty") << "" << "";
    }
    void fileNameFromTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(printing::fileNameFromTitle(title), name);
    }

    // The page is the same with the focus nowhere, on STAMPA reached with Tab (where the style draws
    // a focus frame) and pressed with the space bar, or in a field with its text selected; each time
    // the window is afterwards as it was.
    void pageWithoutFocusOrSelection()
    {
        CalcWindow* window = loadedWindow();
        useMachine(true, QString());
        auto* stampa = window->findChild<Button*>("cmdstampa");
        auto* field = window->findChild<QLineEdit*>("txtfrequenza");
        QStringList before;
        const auto printedNow = [&](const std::function<void()>& press) {
            before = windowState(window);
            press();
            settle();
            return printedImage;
        };

        if (QWidget* f = window->focusWidget())
            f->clearFocus();
        settle();
        const QImage clean = printedNow([&] { stampa->click(); });
        QVERIFY(!clean.isNull());
        QCOMPARE(windowState(window), before);

        stampa->setFocus(Qt::TabFocusReason);
        settle();
        QCOMPARE(printedNow([&] { QTest::keyClick(stampa, Qt::Key_Space); }), clean);
        QCOMPARE(windowState(window), before);

        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        settle();
        QCOMPARE(printedNow([&] { stampa->click(); }), clean);
        QCOMPARE(windowState(window), before);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), field->text());
        QCOMPARE(printed, 3);
    }

    void noPrinterAndNoPdfWanted()
    {
        CalcWindow* window = loadedWindow();
        const QString file = folder.filePath("unwanted.pdf");
        useMachine(false, file);
        messages->answers.push_back(false);
        press(window);
        QCOMPARE(messages->messages.size(), size_t(1));
        QCOMPARE(choices, 0);
        QVERIFY(!QFile::exists(file));
    }

    void noPrinterAndTheFileChoiceCancelled()
    {
        CalcWindow* window = loadedWindow();
        useMachine(false, QString());
        messages->answers.push_back(true);
        press(window);
        QCOMPARE(messages->messages.size(), size_t(1));
        QCOMPARE(choices, 1);
    }

    void aPdfThatCannotBeWritten()
    {
        CalcWindow* window = loadedWindow();
        useMachine(false, folder.filePath("no such folder/x.pdf"));
        messages->answers.push_back(true);
        press(window);
        QCOMPARE(messages->messages.size(), size_t(2));
        QCOMPARE(messages->messages.back().text, printing::pdfFailedText);
        QCOMPARE(messages->messages.back().icon, MessageIcon::Warning);
    }

    // With a printer: no question, the page goes there with the window's image.
    void defaultPrinter()
    {
        CalcWindow* window = loadedWindow();
        useMachine(true, QString());
        const QStringList before = windowState(window);
        press(window);
        QCOMPARE(printed, 1);
        QCOMPARE(choices, 0);
        QVERIFY(messages->messages.empty());
        QCOMPARE(printedImage, printing::windowImage(window->client()));
        QCOMPARE(windowState(window), before);
    }

    void aPrinterThatFails()
    {
        CalcWindow* window = loadedWindow();
        useMachine(true, QString(), false);
        press(window);
        QCOMPARE(messages->messages.size(), size_t(1));
        QCOMPARE(messages->messages.front().text, printing::printFailedText);
        QCOMPARE(messages->messages.front().title, printing::printTitle);
    }
};

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    prepareTestApplication(app);
    TestPrinting test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printing.moc"
