#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>

// What a test measures of a drawn text: the box of the pixels in the area (within the image) that differ
// from the background by more than anti-aliasing does.
inline QRect inkIn(const QImage& image, const QRect& area, QRgb background)
{
    QRect box;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int difference =
                std::max({std::abs(qRed(pixel) - qRed(background)), std::abs(qGreen(pixel) - qGreen(background)),
                          std::abs(qBlue(pixel) - qBlue(background))});
            if (difference > 48)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}
