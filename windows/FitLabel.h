#pragma once

#include <QLabel>

// A clock value: shown in the font it is given, and drawn smaller only while its text would not fit
// the label's width (a wide blind level in a narrow column), so nothing is ever cut off.
class FitLabel final : public QLabel {
    Q_OBJECT
public:
    explicit FitLabel(QWidget* parent = nullptr);

    // The point size the text is drawn at now: the font's own, or less where the text is too wide.
    qreal drawnPointSize() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
