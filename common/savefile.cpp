#include "savefile.h"

#include <QFileDialog>

namespace {
SaveFileChooser& chooser()
{
    static SaveFileChooser c;
    return c;
}
} // namespace

QString chooseSaveFile(QWidget* parent, const QString& suggested, const QString& filter)
{
    if (chooser())
        return chooser()(parent, suggested, filter);
    return QFileDialog::getSaveFileName(parent, QString(), suggested, filter);
}

SaveFileChooser setSaveFileChooser(SaveFileChooser c)
{
    SaveFileChooser old = chooser();
    chooser() = std::move(c);
    return old;
}
