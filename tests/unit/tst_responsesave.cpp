// "Salva immagine" of the response window: the graph as a PNG picture or an SVG drawing, nothing
// when the user cancels, a message when the file cannot be written.

#include "common/calcwindow.h"
#include "common/controls.h"
#include "common/savefile.h"
#include "common/windowmanager.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

class TestResponseSave : public QObject {
    Q_OBJECT

private:
    RecordingMessages* messages = nullptr;
    WindowManager& manager = WindowManager::instance();
    QTemporaryDir dir;

    // The low-pass pi cell at 10 MHz, and its response window.
    CalcWindow* responseWindow()
    {
        freshMainWindow();
        CalcWindow* filter = manager.open("frmpassabasso", ShowAs::Modeless, manager.mainWindow());
        settle();
        filter->findChild<Picture*>("Image1")->click();
        settle();
        typeText(filter->findChild<QLineEdit*>("txtfrequenza"), "10");
        filter->findChild<Button*>("cmdcalcola")->click();
        settle();
        filter->findChild<Button*>("cmdrisposta")->click();
        settle();
        return manager.find("frmrisposta");
    }

    void saveAs(CalcWindow* w, const QString& file)
    {
        const SaveFileChooser old = setSaveFileChooser([file](QWidget*, const QString&, const QString&) { return file; });
        w->findChild<Button*>("cmdsalva")->click();
        settle();
        setSaveFileChooser(old);
    }

private slots:
    void initTestCase()
    {
        messages = new RecordingMessages;
        QVERIFY(dir.isValid());
    }
    void cleanupTestCase() { delete messages; }
    void cleanup()
    {
        manager.closeAll();
        settle();
        messages->clear();
    }

    void waitsForACurve()
    {
        freshMainWindow();
        CalcWindow* w = manager.open("frmrisposta", ShowAs::Modeless, manager.mainWindow());
        settle();
        QVERIFY(!w->findChild<Button*>("cmdsalva")->isEnabled());
    }

    void aPngPicture()
    {
        CalcWindow* w = responseWindow();
        QVERIFY(w);
        QVERIFY(w->findChild<Button*>("cmdsalva")->isEnabled());
        const QString file = dir.filePath("curva");
        saveAs(w, file);
        const QImage saved(file + ".png"); // the ending added when the name has none
        QVERIFY(!saved.isNull());
        const QWidget* graph = w->findChild<QWidget*>("picrisposta");
        QCOMPARE(saved.size() / saved.devicePixelRatio(), graph->size());
        QVERIFY(messages->messages.empty());
    }

    void anSvgDrawing()
    {
        CalcWindow* w = responseWindow();
        const QString file = dir.filePath("curva.svg");
        saveAs(w, file);
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        QVERIFY(text.contains("<svg"));
        QVERIFY(text.contains("-3 dB"));
        QVERIFY(messages->messages.empty());
    }

    void cancelledOrUnwritable()
    {
        CalcWindow* w = responseWindow();
        saveAs(w, QString());
        QVERIFY(messages->messages.empty());
        saveAs(w, dir.filePath("no/such/folder/curva.png"));
        QCOMPARE(int(messages->messages.size()), 1);
        QCOMPARE(messages->messages.front().text, QString("IMPOSSIBILE SALVARE L'IMMAGINE"));
        QCOMPARE(messages->messages.front().title, QString("MESSAGGIO DI ERRORE"));
    }
};

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    prepareTestApplication(app);
    TestResponseSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_responsesave.moc"
