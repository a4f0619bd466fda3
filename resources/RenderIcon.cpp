// Build tool: renders the app's SVG icon to the PNG sizes of the hicolor icon theme.
// Usage: varnello_render_icon <icon.svg> <hicolor directory> <name> <size>...
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Returns 2 for a bad command line and 1 for a file that cannot be read or written. Sizes are
// handled one by one, so PNGs written before a failing one stay on disk.
int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <icon.svg> <hicolor directory> <name> <size>...\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read the SVG file %s\n", argv[0], argv[1]);
        return 1;
    }
    const QDir themeDir(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "%s: not a size: %s\n", argv[0], argv[i]);
            return 2;
        }
        // A new QImage holds uninitialised pixels, so it has to be filled before the icon is drawn
        // over it.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        // The painter must let go of the image before it is saved.
        painter.end();

        // Both places marked %1 are replaced, so 48 gives "48x48/apps".
        const QString subdir = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = themeDir.filePath(QStringLiteral("%1/%2.png").arg(subdir, name));
        if (!themeDir.mkpath(subdir) || !image.save(path, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
            return 1;
        }
    }
    return 0;
}
