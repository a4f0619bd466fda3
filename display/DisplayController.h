#pragma once

#include <QObject>

// An extra display window that shows the clock's round data.
class DisplayController final : public QObject {
    Q_OBJECT
public:
    explicit DisplayController(QObject* parent = nullptr);
};
