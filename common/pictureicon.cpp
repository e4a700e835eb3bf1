#include "pictureicon.h"

#include "pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>

#include <map>
#include <tuple>

namespace {
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(QString resource) : resource_(std::move(resource)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, scaledPixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state, ratio));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // QIcon asks for the size in device pixels already, with the ratio they are for.
    QPixmap scaledPixmap(const QSize& pixels, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        if (pixels.isEmpty())
            return {};
        const auto key = std::tuple(pixels.width(), pixels.height(), int(mode));
        auto found = drawn_.find(key);
        if (found != drawn_.end())
            return found->second;
        // The build's pixels when it drew the picture at this size (the main window's exit button).
        QImage image = prerenderedPicture(resource_, pixels);
        if (image.isNull())
            image = renderSvg(resource_, pixels);
        QPixmap pixmap = QPixmap::fromImage(image);
        if (mode != QIcon::Normal && qApp) {
            // Greyed when disabled, as the style draws every other icon.
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        pixmap.setDevicePixelRatio(scale);
        drawn_.emplace(key, pixmap);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new PictureIconEngine(resource_); }
    QString key() const override { return QStringLiteral("velsarino-picture"); }

private:
    QString resource_;
    std::map<std::tuple<int, int, int>, QPixmap> drawn_;
};

// The program's icons, released with the application (a QPixmap must not outlive it).
class IconShelf : public QObject {
public:
    using QObject::QObject;
    std::map<QString, QIcon> icons;
};
} // namespace

QIcon pictureIcon(const QString& resource)
{
    if (!qApp)
        return QIcon(new PictureIconEngine(resource));
    static QPointer<IconShelf> shelf;
    if (!shelf)
        shelf = new IconShelf(qApp);
    auto found = shelf->icons.find(resource);
    if (found == shelf->icons.end())
        found = shelf->icons.emplace(resource, QIcon(new PictureIconEngine(resource))).first;
    return found->second;
}
