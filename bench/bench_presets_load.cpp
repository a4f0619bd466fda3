// Loads a presets file of many presets the way the editor does at start-up (read, validate, turn
// into structures) and prints how long each step takes. Run on demand: build/bin/bench_presets_load [count]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <plist/plist.h>

#include <cstdlib>

#include "LevelDataContainer.h"
#include "PresetsFile.h"
#include "PropertyList.h"

namespace {
// Writes generated presets as an XML property list, makes a binary copy of it, and sends both
// files through the same timed steps of reading, validating and converting. toBinary() works on
// the finished XML file through libplist, so that file must be written first. A file that cannot
// be read ends the run with 1, while one that fails validation is only marked in the output.
QByteArray toBinary(const QString& xmlPath)
{
    QFile file(xmlPath);
    file.open(QIODevice::ReadOnly);
    const QByteArray xml = file.readAll();
    plist_t root = nullptr;
    plist_from_xml(xml.constData(), uint32_t(xml.size()), &root);
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    plist_free(root);
    QByteArray result(bin, qsizetype(length));
    free(bin);
    return result;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString xmlPath = dir.filePath(QStringLiteral("Varnello.Levels.plist"));

    QList<LevelDataContainer> presets;
    presets.reserve(count);
    for (int i = 0; i < count; ++i) {
        LevelDataContainer levels(QStringLiteral("Preset %1").arg(i));
        // Each preset has its own name and blinds: number 3 is "Preset 3" with 28 and 56.
        levels.addRowWithSmallBlind(25 + i, 50 + 2 * i, 0, 0, 15);
        presets.append(levels);
    }
    QElapsedTimer timer;
    timer.start();
    // The time covers building the dictionary as well as writing the file.
    platform::writePropertyList(xmlPath, platform::PlistValue(presets::dictionaryFromPresets(presets)));
    out << count << " presets written in " << timer.elapsed() << " ms (" << QFileInfo(xmlPath).size() / 1024
        << " KiB)\n";

    const QString binaryPath = dir.filePath(QStringLiteral("binary.plist"));
    QFile binary(binaryPath);
    binary.open(QIODevice::WriteOnly);
    binary.write(toBinary(xmlPath));
    // Closing flushes what QFile still buffers; the file is read again by its path below.
    binary.close();

    for (const QString& path : {xmlPath, binaryPath}) {
        timer.restart();
        const platform::ReadOutcome<platform::PlistDict> read = platform::readDictionaryFile(path);
        // restart() returns the time so far and starts again from zero, so each step is timed on
        // its own and the three add up to the total.
        const qint64 readMs = timer.restart();
        // Must come before the value is used, since a failed read has only an error to show.
        if (!read) {
            out << "not read: " << read.error.english() << "\n";
            return 1;
        }
        const bool valid = presets::isValidPresets(&*read.value);
        const qint64 validMs = timer.restart();
        const QList<LevelDataContainer> loaded = presets::presetsFromDictionary(*read.value);
        const qint64 convertMs = timer.restart();
        out << (path == xmlPath ? "XML:    " : "binary: ") << "read " << readMs << " ms, validated " << validMs
            << " ms, converted " << convertMs << " ms: " << (readMs + validMs + convertMs) << " ms for "
            << loaded.size() << (valid ? " valid" : " INVALID") << " presets\n";
    }
    return 0;
}
