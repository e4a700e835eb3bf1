#include "startup.h"

#include "common/numbers.h"
#include "common/windowmanager.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void prepareApplication(QApplication&)
{
#if defined(__GLIBC__)
    // A window's pixels (hundreds of KiB) go back to the system when it closes. Left to itself,
    // glibc raises its threshold for that after the first such buffer is freed, and the later ones
    // stay behind as free heap pages: a megabyte more after every window has been opened twenty
    // times. 128 KiB is glibc's own starting value, kept fixed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The windows were laid out for a narrow sans serif of 8 points.
    QFont font(QStringLiteral("Liberation Sans"));
    if (!QFontDatabase::families().contains(font.family()))
        font = QApplication::font();
    font.setPointSizeF(8.5);
    QApplication::setFont(font);

    RegionalSettings::use(RegionalSettings::fromSystemLocale());
}

void loadQtTexts(QApplication& app)
{
    // The interface is Italian whatever the desktop's language, Qt's own Yes/No/OK included.
    if (app.findChild<QTranslator*>(QStringLiteral("qtTexts"), Qt::FindDirectChildrenOnly))
        return;
    auto* qtTexts = new QTranslator(&app);
    qtTexts->setObjectName(QStringLiteral("qtTexts"));
    if (qtTexts->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
}
