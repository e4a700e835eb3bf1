#pragma once
// Pictures from the program's resources (SVG drawings, PNG or JPEG images), stretched over a
// rectangle. The build draws the main window's SVG background and the picture of its exit button
// beforehand at the sizes they take on screen and stores their pixels as they are (under
// :/prerendered/, uncompressed): start-up copies them straight from the program file instead of
// drawing curves or decoding an image.

#include <QImage>
#include <QString>

class QPainter;
class QRect;

// Draws the picture over `target`, at the painter's device pixel ratio.
void drawPicture(QPainter& painter, const QRect& target, const QString& resource);

// An SVG drawing rendered into an image of `deviceSize` pixels, transparent where it draws nothing
// (what the build stores, and what the program draws where the build has not).
QImage renderSvg(const QString& resource, const QSize& deviceSize);

// The picture as the build drew it for `deviceSize` pixels, or a null image when the build did not.
// The image reads the program's own memory: nothing is decoded or copied.
QImage prerenderedPicture(const QString& resource, const QSize& deviceSize);

// The resource name of that prebuilt picture: "crystal_radio.svg" at 565 x 397 pixels is
// ":/prerendered/crystal_radio@565x397.rgb32", the rows of 32-bit pixels 0xffRRGGBB one after the
// other in the machine's byte order. A picture with transparent parts (an icon) is kept as
// premultiplied 0xAARRGGBB pixels under ".argb32" instead.
QString prerenderedName(const QString& resource, const QSize& deviceSize, bool transparent = false);

// A picture painted again and again at one size (a window's background under a blinking title):
// drawn once, kept while its owner lives and drawn again only when the size changes.
class CachedPicture {
public:
    void setResource(const QString& resource);
    const QString& resource() const { return resource_; }
    bool isEmpty() const { return resource_.isEmpty(); }
    void draw(QPainter& painter, const QRect& target);

private:
    QString resource_;
    QImage image_;
};
