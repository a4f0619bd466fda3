#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>

class QTabWidget;
class QWidget;

// Readies a tab's page that is not shown yet once the window has been painted for the first time: its style,
// its layout at the size it will have and the glyphs of its texts. Showing it later then costs little more than
// its paint. The work is done in steps of a few milliseconds from the event loop, so whatever the user does
// meanwhile waits for one step at most; a page shown before the end is readied by showing it.
class PageWarmUp final : public QObject {
    Q_OBJECT
public:
    PageWarmUp(QTabWidget& tabs, QWidget& page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step();
    void layOut(QWidget& page, const QWidget& shown);

    QTabWidget& m_tabs;
    QPointer<QWidget> m_page;
    bool m_laidOut = false;
    QList<QPointer<QWidget>> m_unpainted;
    QPixmap m_canvas;
};
