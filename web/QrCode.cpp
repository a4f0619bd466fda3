/*
 * Encodes a text with libqrencode and draws the result as black squares on white. The widget
 * encodes once, in setText, and each paint only draws the stored modules.
 */
#include "QrCode.h"

#include <QPainter>

#include <qrencode.h>

QrCode QrCode::encode(const QString& text)
{
    QrCode code;
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty())
        return code;
    // Medium error correction: a little dirt or glare on the screen still scans.
    QRcode* encoded = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!encoded)
        return code;
    code.m_size = encoded->width;
    code.m_modules.resize(std::size_t(encoded->width) * std::size_t(encoded->width));
    // In libqrencode's data the lowest bit of each byte says whether the module is dark; the other
    // bits describe its role and must be masked off.
    for (std::size_t i = 0; i < code.m_modules.size(); ++i)
        code.m_modules[i] = (encoded->data[i] & 1) != 0;
    QRcode_free(encoded);
    return code;
}

void QrCode::paint(QPainter& painter, const QRect& area) const
{
    if (isNull())
        return;
    const int modules = m_size + 2 * QuietZone;
    // Rounded down to keep every module equally sharp: 25 modules and the quiet zone make 33, so
    // 300 pixels give 9 each and a side of 297. In an area too small for one pixel per module the
    // code runs over the edges.
    const int pixels = std::max(1, std::min(area.width(), area.height()) / modules);
    const int side = pixels * modules;
    const QPoint origin(area.x() + (area.width() - side) / 2, area.y() + (area.height() - side) / 2);
    painter.fillRect(QRect(origin, QSize(side, side)), Qt::white);
    for (int y = 0; y < m_size; ++y)
        for (int x = 0; x < m_size; ++x)
            if (isDark(x, y))
                painter.fillRect(origin.x() + (x + QuietZone) * pixels, origin.y() + (y + QuietZone) * pixels, pixels,
                                 pixels, Qt::black);
}

QrCodeWidget::QrCodeWidget(QWidget* parent)
    : QWidget(parent)
{
    // Big enough to scan from a metre away on an ordinary screen.
    setMinimumSize(300, 300);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void QrCodeWidget::setText(const QString& text)
{
    m_text = text;
    m_code = QrCode::encode(text);
    setAccessibleDescription(text);
    update();
}

QSize QrCodeWidget::sizeHint() const
{
    return {360, 360};
}

void QrCodeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_code.paint(painter, rect());
}
