#include <QApplication>

#include "MainWindow.h"
#include "Resources.h"
#include "Varnello.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnello"));
    QApplication::setApplicationVersion(QStringLiteral(VARNELLO_VERSION));
    QApplication::setWindowIcon(resources::imageNamed(QStringLiteral("varnello")));

    Varnello varnello;
    varnello.mainWindow().show();
    return app.exec();
}
