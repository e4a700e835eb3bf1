// The windows that print themselves with their buttons out of the picture: the magnetic loop (with
// its date line) and the two EH antennas. The page holds the window without its buttons, and
// without the marks of the keyboard: no focus frame, no selected text, wherever the focus stood.
// Afterwards the window is exactly as before. Without a printer the page becomes a PDF file named
// after the window's title.

#include "common/calcwindow.h"
#include "common/controls.h"
#include "common/numbers.h"
#include "common/printing.h"
#include "common/windowmanager.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using Inputs = QList<std::pair<QString, QString>>;
Q_DECLARE_METATYPE(Inputs)

class TestPrintWindows : public QObject {
    Q_OBJECT

private:
    RecordingMessages* messages = nullptr;
    WindowManager& manager = WindowManager::instance();
    printing::Destination machine;
    QTemporaryDir folder;

    CalcWindow* filledWindow(const QString& form, const Inputs& inputs)
    {
        CalcWindow* window = manager.open(form, ShowAs::Modal, manager.mainWindow());
        settle();
        for (const auto& [name, text] : inputs)
            typeText(window->findChild<QLineEdit*>(name), text);
        window->findChild<Button*>("cmdcalcola")->click();
        settle();
        return window;
    }

    // What the last press of Stampa changed in the window: nothing, or a list.
    QString changed;

    // The page that goes to the printer when Stampa is pressed.
    QImage printedPage(CalcWindow* window)
    {
        QImage page;
        printing::setDestination({[] { return true; }, [](QWidget*, const QString&) { return QString(); },
                                  [&page](const QImage& image, const QString&) {
                                      page = image;
                                      return true;
                                  }});
        const QStringList before = windowState(window);
        window->findChild<Button*>("cmdstampa")->click();
        settle();
        changed = changes(before, windowState(window));
        return page;
    }

    static QString changes(const QStringList& before, const QStringList& after)
    {
        QStringList found;
        for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
            if (before.at(i) != after.at(i))
                found << QStringLiteral("\"%1\" became \"%2\"").arg(before.at(i), after.at(i));
        return found.join(QStringLiteral("; "));
    }

    // True when the page shows only the window's background where the control stands.
    static bool plainUnder(const QImage& page, const QWidget* client, const QWidget* control)
    {
        const qreal ratio = page.devicePixelRatio();
        const QRect place(control->mapTo(client, QPoint(0, 0)) * ratio, control->size() * ratio);
        const QRgb background = client->palette().color(QPalette::Window).rgb();
        const QImage part = page.copy(place).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                if (part.pixel(x, y) != background)
                    return false;
        return true;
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
    }
    void cleanup()
    {
        manager.closeAll();
        settle();
    }

    void buttonsLeaveThePicture_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("dateLine");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("frmloop") << "frmloop"
                                 << Inputs{{"txtdiametro", "100"}, {"txtsezione", "22"}, {"txtmhz", "7.05"}, {"txtwatt", "100"}}
                                 << QStringList{"cmdcalcola", "cmdinfo", "cmdExit", "cmdstampa"} << "lbldata"
                                 << "antenne-magnetiche-a-loop-di-piccola-dimensione.pdf";
        QTest::newRow("frmEH") << "frmEH" << Inputs{{"txtfrequenza", "7.05"}, {"txtdiametro", "5"}, {"txtlbobina", "3"}}
                               << QStringList{"cmdcalcola", "cmdesci", "cmdstampa"} << QString()
                               << "antenna-e-h-versione-standard-programma-di-calcolo-teorico.pdf";
        QTest::newRow("frmEHstar") << "frmEHstar"
                                   << Inputs{{"txtfrequenza", "7.05"}, {"txtdiametro", "50"}, {"txtratio", "6"},
                                             {"txtsezfilo", "2"}, {"txtspaziatura", "4"}, {"txtdiametrobobina", "50"}}
                                   << QStringList{"cmdcalcola", "cmdesci", "cmdstampa"} << QString()
                                   << "antenna-e-h-versione-star-programma-di-calcolo-teorico.pdf";
    }

    // With a printer: Stampa pressed with the mouse, which gives it the focus before it hides. The
    // page has the buttons out of the picture (and the loop's date line), and no field with its text
    // selected; afterwards everything is as it was.
    void buttonsLeaveThePicture()
    {
        QFETCH(QString, form);
        QFETCH(Inputs, inputs);
        QFETCH(QStringList, hidden);
        QFETCH(QString, dateLine);
        CalcWindow* window = filledWindow(form, inputs);
        QVERIFY(messages->messages.empty());
        auto* stampa = window->findChild<Button*>("cmdstampa");
        stampa->setFocus(Qt::MouseFocusReason);
        const QStringList before = windowState(window);
        int printed = 0;
        QImage page;
        QString dateText;
        bool dateShown = false;
        printing::setDestination({[] { return true; }, [](QWidget*, const QString&) { return QString(); },
                                  [&](const QImage& image, const QString&) {
                                      ++printed;
                                      page = image;
                                      if (!dateLine.isEmpty()) {
                                          auto* l = window->findChild<QLabel*>(dateLine);
                                          dateShown = l->isVisible();
                                          dateText = l->text();
                                      }
                                      return !image.isNull();
                                  }});
        QTest::mouseClick(stampa, Qt::LeftButton);
        settle();
        QCOMPARE(printed, 1);
        QVERIFY(messages->messages.empty());
        for (const QString& name : hidden)
            QVERIFY2(plainUnder(page, window->client(), window->findChild<QWidget*>(name)), qPrintable(name));
        if (!dateLine.isEmpty()) {
            QVERIFY(dateShown);
            QVERIFY2(dateText.startsWith("STAMPA DEL ") && dateText.size() > 15, qPrintable(dateText));
        }
        QCOMPARE(windowState(window), before);
        QCOMPARE(QApplication::focusWidget(), stampa);
    }

    // The page is the same wherever the focus stands and whatever text is selected: with the focus
    // nowhere, on Stampa as after a click, on Stampa reached with Tab (where the style draws a focus
    // frame), in a field with all its text selected, in a field with part of it selected. Each time
    // the window is afterwards as it was.
    void pageWhateverTheFocus_data() { buttonsLeaveThePicture_data(); }
    void pageWhateverTheFocus()
    {
        QFETCH(QString, form);
        QFETCH(Inputs, inputs);
        CalcWindow* window = filledWindow(form, inputs);
        auto* stampa = window->findChild<Button*>("cmdstampa");
        auto* field = window->findChild<QLineEdit*>(inputs.front().first);
        auto* other = window->findChild<QLineEdit*>(inputs.back().first);

        if (QWidget* f = window->focusWidget())
            f->clearFocus();
        settle();
        const QImage clean = printedPage(window);
        QVERIFY(!clean.isNull());
        QCOMPARE(changed, QString());

        stampa->setFocus(Qt::MouseFocusReason);
        settle();
        QCOMPARE(printedPage(window), clean);
        QCOMPARE(changed, QString());

        stampa->setFocus(Qt::TabFocusReason);
        settle();
        QCOMPARE(printedPage(window), clean);
        QCOMPARE(changed, QString());

        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        settle();
        QVERIFY(field->hasSelectedText());
        QCOMPARE(printedPage(window), clean);
        QCOMPARE(changed, QString());

        // Selected backwards, the cursor at the start: it stays there.
        other->setFocus(Qt::MouseFocusReason);
        other->setSelection(other->text().size(), -1);
        field->setSelection(0, 1);
        settle();
        QCOMPARE(printedPage(window), clean);
        QCOMPARE(changed, QString());
        QCOMPARE(QApplication::focusWidget(), other);
        QCOMPARE(other->cursorPosition(), other->text().size() - 1);
    }

    // Without a printer the page is saved as a PDF file, one page, and the window stays as it was.
    void pdfWithoutPrinter_data() { buttonsLeaveThePicture_data(); }
    void pdfWithoutPrinter()
    {
        QFETCH(QString, form);
        QFETCH(Inputs, inputs);
        CalcWindow* window = filledWindow(form, inputs);
        const QString file = folder.filePath(form + ".pdf");
        QString suggested;
        printing::setDestination({[] { return false; },
                                  [file, &suggested](QWidget*, const QString& name) {
                                      suggested = name;
                                      return file;
                                  },
                                  [](const QImage&, const QString&) { return false; }});
        messages->answers.push_back(true);
        const QStringList before = windowState(window);
        window->findChild<Button*>("cmdstampa")->click();
        settle();
        QCOMPARE(messages->messages.size(), size_t(1));
        QCOMPARE(messages->messages.front().text, printing::noPrinterText);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(pdf.count("/Type /Page\n"), qsizetype(1));
        QCOMPARE(windowState(window), before);
        QFETCH(QString, fileName);
        QCOMPARE(QFileInfo(suggested).fileName(), fileName);
    }
};

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    prepareTestApplication(app);
    TestPrintWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printwindows.moc"
