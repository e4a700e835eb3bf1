#include "saveimage.h"

#include "messages.h"
#include "savefile.h"

#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

void saveGraphsImage(QWidget* client, const std::vector<QWidget*>& graphs, const QString& suggested,
                     const QString& title)
{
    QString file = chooseSaveFile(client, suggested, QStringLiteral("Immagine PNG (*.png);;Disegno SVG (*.svg)"));
    if (file.isEmpty())
        return;
    const bool svg = file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    if (!svg && !file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        file += QLatin1String(".png");
    QRect area;
    for (QWidget* graph : graphs)
        if (graph->isVisible())
            area |= graph->geometry();
    bool saved = false;
    if (svg) {
        QSvgGenerator generator;
        generator.setFileName(file);
        generator.setSize(area.size());
        generator.setViewBox(QRect(QPoint(0, 0), area.size()));
        generator.setTitle(title);
        QPainter p;
        if (p.begin(&generator)) {
            // Each graph paints itself into the drawing: lines and texts stay lines and texts.
            for (QWidget* graph : graphs) {
                if (!graph->isVisible())
                    continue;
                graph->render(&p, graph->pos() - area.topLeft(), QRegion(), QWidget::DrawChildren);
            }
            saved = p.end();
        }
    } else {
        saved = client->grab(area).save(file, "PNG");
    }
    if (!saved)
        showMessage(imageNotSavedText, errorTitle, MessageIcon::Warning);
}
