#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Lets layout requests reach a container only when its size hints changed. A tab widget repaints
// itself whole on every request, and every figure the clock changes sends one up, once a second.
class SizeHintGate final : public QObject {
    Q_OBJECT
public:
    explicit SizeHintGate(QWidget* container);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_container;
    QSize m_hint;
    QSize m_minimumHint;
};
