#include "pictures.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

namespace {
bool isSvg(const QString& resource) { return resource.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive); }

QSize deviceSizeOf(const QPainter& painter, const QRect& target)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    return (QSizeF(target.size()) * ratio).toSize();
}

// The picture for `deviceSize` pixels: the build's when there is one, drawn otherwise.
QImage pictureImage(const QString& resource, const QSize& deviceSize)
{
    QImage image = prerenderedPicture(resource, deviceSize);
    if (!image.isNull())
        return image;
    if (isSvg(resource))
        return renderSvg(resource, deviceSize);
    return QImage(resource).scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
} // namespace

QImage renderSvg(const QString& resource, const QSize& deviceSize)
{
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSvgRenderer svg(resource);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(deviceSize)));
    return image;
}

QString prerenderedName(const QString& resource, const QSize& deviceSize, bool transparent)
{
    return QStringLiteral(":/prerendered/%1@%2x%3.%4")
        .arg(QFileInfo(resource).completeBaseName())
        .arg(deviceSize.width())
        .arg(deviceSize.height())
        .arg(transparent ? QStringLiteral("argb32") : QStringLiteral("rgb32"));
}

QImage prerenderedPicture(const QString& resource, const QSize& deviceSize)
{
    if (!isSvg(resource) || deviceSize.isEmpty())
        return {};
    for (const bool transparent : {false, true}) {
        const QResource pixels(prerenderedName(resource, deviceSize, transparent));
        const qint64 bytes = qint64(deviceSize.width()) * deviceSize.height() * 4;
        // Stored uncompressed by the build; anything else (or a size that does not match) is not used.
        if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != bytes)
            continue;
        return QImage(pixels.data(), deviceSize.width(), deviceSize.height(), deviceSize.width() * 4,
                      transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    }
    return {};
}

void drawPicture(QPainter& painter, const QRect& target, const QString& resource)
{
    if (resource.isEmpty() || target.isEmpty())
        return;
    const QImage prerendered = prerenderedPicture(resource, deviceSizeOf(painter, target));
    if (!prerendered.isNull()) {
        painter.drawImage(target, prerendered);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (isSvg(resource)) {
        QSvgRenderer svg(resource);
        svg.render(&painter, target);
    } else {
        painter.drawPixmap(target, QPixmap(resource));
    }
    painter.restore();
}

void CachedPicture::setResource(const QString& resource)
{
    resource_ = resource;
    image_ = QImage();
}

void CachedPicture::draw(QPainter& painter, const QRect& target)
{
    if (resource_.isEmpty() || target.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const QSize deviceSize = deviceSizeOf(painter, target);
    if (image_.size() != deviceSize) {
        image_ = pictureImage(resource_, deviceSize);
        image_.setDevicePixelRatio(ratio);
    }
    painter.drawImage(target.topLeft(), image_);
}
