#pragma once

#include <QLabel>

// A few words of help in the top right corner of a window's contents, drawn over them: it takes no room in
// the layout, so showing and hiding it moves nothing, and clicks go through it to what lies beneath.
class OverlayHint final : public QLabel {
    Q_OBJECT
public:
    OverlayHint(const QString& text, QWidget& over);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
};
