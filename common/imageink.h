#pragma once
// Where a picture has ink: the tight rectangle of its pixels that are more than a quarter opaque,
// painted on a transparent sheet; an empty rectangle when nothing was painted.

#include <QImage>
#include <QRect>

QRect inkBounds(const QImage& sheet);
