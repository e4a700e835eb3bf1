#include "savefile.h"

#include <QFileDialog>

namespace {
SaveFileChooser& saveChooser()
{
    static SaveFileChooser c;
    return c;
}

OpenFileChooser& openChooser()
{
    static OpenFileChooser c;
    return c;
}
} // namespace

QString chooseSaveFile(QWidget* parent, const QString& suggested, const QString& filter)
{
    if (saveChooser())
        return saveChooser()(parent, suggested, filter);
    return QFileDialog::getSaveFileName(parent, QString(), suggested, filter);
}

SaveFileChooser setSaveFileChooser(SaveFileChooser c)
{
    SaveFileChooser old = saveChooser();
    saveChooser() = std::move(c);
    return old;
}

QString chooseOpenFile(QWidget* parent, const QString& filter)
{
    if (openChooser())
        return openChooser()(parent, filter);
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

OpenFileChooser setOpenFileChooser(OpenFileChooser c)
{
    OpenFileChooser old = openChooser();
    openChooser() = std::move(c);
    return old;
}
