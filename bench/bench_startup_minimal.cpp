// The reference for bench_startup: the least a Qt Widgets clock can do, one label in a window.
#include <QApplication>
#include <QLabel>

#include "FirstFrame.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("0:00"));
    QFont font = label.font();
    font.setPointSize(120);
    label.setFont(font);
    label.resize(1100, 700);
    reportFirstFrame(label);
    label.show();
    return app.exec();
}
