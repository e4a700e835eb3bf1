// Build step: draws an SVG picture at the given sizes in pixels, the way the program would draw it
// on screen, and stores the pixels as they are, so that the program copies them instead of drawing
// the curves.
//   velsarino-prerender picture.svg output-directory 565x397 ...
// writes output-directory/picture@565x397.rgb32 (.argb32 for a picture with transparent parts, see
// prerenderedName) and so on.

#include "common/pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>

#include <cstdio>

namespace {
bool isOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: velsarino-prerender picture.svg output-directory WIDTHxHEIGHT...\n");
        return 2;
    }
    const QString svg = args.at(1);
    QDir out(args.at(2));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "velsarino-prerender: cannot create %s\n", qPrintable(args.at(2)));
        return 1;
    }
    static const QRegularExpression sizePattern(QStringLiteral("^(\\d+)x(\\d+)$"));
    for (qsizetype i = 3; i < args.size(); ++i) {
        const auto match = sizePattern.match(args.at(i));
        if (!match.hasMatch()) {
            std::fprintf(stderr, "velsarino-prerender: %s is not WIDTHxHEIGHT\n", qPrintable(args.at(i)));
            return 2;
        }
        const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
        const QImage image = renderSvg(svg, size);
        if (image.isNull()) {
            std::fprintf(stderr, "velsarino-prerender: cannot draw %s\n", qPrintable(svg));
            return 1;
        }
        // An opaque picture is kept as 0xffRRGGBB pixels, one with transparent parts as they are drawn,
        // premultiplied (see prerenderedName, which gives ":/prerendered/name@WxH.rgb32" or ".argb32";
        // the file goes into the output directory).
        const bool transparent = !isOpaque(image);
        const QImage pixels = transparent ? image : image.convertToFormat(QImage::Format_RGB32);
        const QString name = out.filePath(prerenderedName(svg, size, transparent).section(QLatin1Char('/'), -1));
        QFile file(name);
        bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (int y = 0; written && y < pixels.height(); ++y)
            written = file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), qint64(size.width()) * 4) ==
                      qint64(size.width()) * 4;
        if (!written || !file.flush()) {
            std::fprintf(stderr, "velsarino-prerender: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
