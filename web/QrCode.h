#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

// A QR code's modules, from libqrencode.
class QrCode final {
public:
    // An empty code when the text cannot be encoded.
    static QrCode encode(const QString& text);

    bool isNull() const { return m_size == 0; }
    int size() const { return m_size; } // modules per side, without the quiet zone
    bool isDark(int x, int y) const { return m_modules[std::size_t(y * m_size + x)]; }

    // Draws the code with its quiet zone, centred in the rectangle, each module a whole number of pixels.
    void paint(QPainter& painter, const QRect& area) const;

    static constexpr int QuietZone = 4;

private:
    int m_size = 0;
    std::vector<bool> m_modules;
};

// Shows the QR code of a text, as large as the widget allows.
class QrCodeWidget final : public QWidget {
    Q_OBJECT
public:
    explicit QrCodeWidget(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    const QrCode& code() const { return m_code; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QrCode m_code;
};
