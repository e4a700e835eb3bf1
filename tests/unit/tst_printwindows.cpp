// The windows that print themselves with their buttons out of the picture: the magnetic loop (with
// its date line) and the two EH antennas. While the page is made the buttons are hidden; afterwards
// the window is exactly as before. Without a printer the page becomes a PDF file.

#include "common/calcwindow.h"
#include "common/controls.h"
#include "common/numbers.h"
#include "common/printing.h"
#include "common/windowmanager.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QFile>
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
        QTest::newRow("frmloop") << "frmloop"
                                 << Inputs{{"txtdiametro", "100"}, {"txtsezione", "22"}, {"txtmhz", "7.05"}, {"txtwatt", "100"}}
                                 << QStringList{"cmdcalcola", "cmdinfo", "cmdExit", "cmdstampa"} << "lbldata";
        QTest::newRow("frmEH") << "frmEH" << Inputs{{"txtfrequenza", "7.05"}, {"txtdiametro", "5"}, {"txtlbobina", "3"}}
                               << QStringList{"cmdcalcola", "cmdesci", "cmdstampa"} << QString();
        QTest::newRow("frmEHstar") << "frmEHstar"
                                   << Inputs{{"txtfrequenza", "7.05"}, {"txtdiametro", "50"}, {"txtratio", "6"},
                                             {"txtsezfilo", "2"}, {"txtspaziatura", "4"}, {"txtdiametrobobina", "50"}}
                                   << QStringList{"cmdcalcola", "cmdesci", "cmdstampa"} << QString();
    }

    // With a printer: at the moment of printing the buttons are hidden (and the loop shows its date
    // line); afterwards everything is as it was.
    void buttonsLeaveThePicture()
    {
        QFETCH(QString, form);
        QFETCH(Inputs, inputs);
        QFETCH(QStringList, hidden);
        QFETCH(QString, dateLine);
        CalcWindow* window = filledWindow(form, inputs);
        QVERIFY(messages->messages.empty());
        const QStringList before = windowState(window);
        int printed = 0;
        QStringList visibleWhilePrinting;
        QString dateText;
        bool dateShown = false;
        printing::setDestination({[] { return true; }, [](QWidget*, const QString&) { return QString(); },
                                  [&](const QImage& image, const QString&) {
                                      ++printed;
                                      for (const QString& name : hidden)
                                          if (window->findChild<QWidget*>(name)->isVisible())
                                              visibleWhilePrinting << name;
                                      if (!dateLine.isEmpty()) {
                                          auto* l = window->findChild<QLabel*>(dateLine);
                                          dateShown = l->isVisible();
                                          dateText = l->text();
                                      }
                                      return !image.isNull();
                                  }});
        window->findChild<Button*>("cmdstampa")->click();
        settle();
        QCOMPARE(printed, 1);
        QVERIFY(messages->messages.empty());
        QCOMPARE(visibleWhilePrinting, QStringList());
        if (!dateLine.isEmpty()) {
            QVERIFY(dateShown);
            QVERIFY2(dateText.startsWith("STAMPA DEL ") && dateText.size() > 15, qPrintable(dateText));
        }
        QCOMPARE(windowState(window), before);
    }

    // Without a printer the page is saved as a PDF file, one page, and the window stays as it was.
    void pdfWithoutPrinter_data() { buttonsLeaveThePicture_data(); }
    void pdfWithoutPrinter()
    {
        QFETCH(QString, form);
        QFETCH(Inputs, inputs);
        CalcWindow* window = filledWindow(form, inputs);
        const QString file = folder.filePath(form + ".pdf");
        printing::setDestination({[] { return false; }, [file](QWidget*, const QString&) { return file; },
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
