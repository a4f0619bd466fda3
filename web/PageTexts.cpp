#include "PageTexts.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>

#include "Languages.h"

namespace {
// What the page writes itself; the figures come translated with the clock's state.
const char* const Texts[] = {
    QT_TRANSLATE_NOOP("RoomPage", "Varnello Clock"),
    QT_TRANSLATE_NOOP("RoomPage", "No Tournament Running"),
    QT_TRANSLATE_NOOP("RoomPage", "Tournament Over"),
    QT_TRANSLATE_NOOP("RoomPage", "Break Time Remaining"),
    QT_TRANSLATE_NOOP("RoomPage", "Round %1 Time Remaining"),
    QT_TRANSLATE_NOOP("RoomPage", "Time left"),
    QT_TRANSLATE_NOOP("RoomPage", "Blinds and ante"),
    QT_TRANSLATE_NOOP("RoomPage", "Standings"),
    QT_TRANSLATE_NOOP("RoomPage", "Prize pool and payouts"),
    QT_TRANSLATE_NOOP("RoomPage", "Table moves"),
    QT_TRANSLATE_NOOP("RoomPage", "BLINDS"),
    QT_TRANSLATE_NOOP("RoomPage", "ANTE"),
    QT_TRANSLATE_NOOP("RoomPage", "NEXT BLINDS"),
    QT_TRANSLATE_NOOP("RoomPage", "PLAYERS"),
    QT_TRANSLATE_NOOP("RoomPage", "AVERAGE STACK"),
    QT_TRANSLATE_NOOP("RoomPage", "NEXT BREAK"),
    QT_TRANSLATE_NOOP("RoomPage", "PRIZE POOL"),
    QT_TRANSLATE_NOOP("RoomPage", "CHIPS IN PLAY"),
    QT_TRANSLATE_NOOP("RoomPage", "REBUYS"),
    QT_TRANSLATE_NOOP("RoomPage", "ADD-ONS"),
    QT_TRANSLATE_NOOP("RoomPage", "PAYOUTS"),
    QT_TRANSLATE_NOOP("RoomPage", "BREAK"),
    QT_TRANSLATE_NOOP("RoomPage", "PAUSED"),
    QT_TRANSLATE_NOOP("RoomPage", "Find my seat"),
    QT_TRANSLATE_NOOP("RoomPage", "Connecting to the clock…"),
    QT_TRANSLATE_NOOP("RoomPage", "Live"),
    QT_TRANSLATE_NOOP("RoomPage", "The clock refused the connection."),
    QT_TRANSLATE_NOOP("RoomPage", "Trying again in 30 seconds."),
    QT_TRANSLATE_NOOP("RoomPage", "Connection to the clock lost. Reconnecting…"),
    QT_TRANSLATE_NOOP("RoomPage", "No word from the clock: connection lost. Reconnecting…"),
};

// One loaded translation per language asked for, kept for the run.
const QTranslator* translator(const QString& code)
{
    static QHash<QString, std::shared_ptr<QTranslator>> loaded;
    auto found = loaded.constFind(code);
    if (found == loaded.cend()) {
        auto translation = std::make_shared<QTranslator>();
        if (!translation->load(QStringLiteral("varnello_") + code, platform::translationsDirectory()))
            translation.reset();
        found = loaded.insert(code, translation);
    }
    return found->get();
}
} // namespace

namespace pagetexts {

QStringList languagesOf(const QString& header)
{
    struct Wanted {
        QString tag;
        double quality;
        qsizetype position;
    };
    QList<Wanted> wanted;
    const QStringList parts = header.split(u',', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size() && i < 32; ++i) {
        const QStringList fields = parts[i].split(u';');
        const QString tag = fields.first().trimmed();
        double quality = 1.0;
        for (qsizetype f = 1; f < fields.size(); ++f) {
            const QString field = fields[f].trimmed();
            if (field.startsWith(QLatin1String("q=")))
                quality = field.mid(2).toDouble();
        }
        if (!tag.isEmpty() && tag != QLatin1String("*") && quality > 0)
            wanted.append({tag, quality, i});
    }
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const Wanted& a, const Wanted& b) { return a.quality > b.quality; });
    QStringList tags;
    for (const Wanted& w : wanted)
        tags << w.tag;
    return tags;
}

QString languageFor(const QStringList& wanted)
{
    for (const QString& tag : wanted) {
        const QLocale locale(QString(tag).replace(u'-', u'_'));
        if (locale.language() == QLocale::C)
            continue;
        QString sameLanguage;
        for (const platform::Language& language : platform::languages()) {
            const QLocale ours(language.code);
            if (ours.language() != locale.language())
                continue;
            if (ours.territory() == locale.territory() || !tag.contains(u'-'))
                return language.code;
            if (sameLanguage.isEmpty())
                sameLanguage = language.code;
        }
        if (!sameLanguage.isEmpty())
            return sameLanguage;
    }
    return platform::languageInUse();
}

QJsonObject json(const QString& code)
{
    const QTranslator* translation = code == QLatin1String("en") ? nullptr : translator(code);
    QJsonObject texts;
    for (const char* text : Texts) {
        QString translated = translation ? translation->translate("RoomPage", text) : QString();
        texts.insert(QString::fromUtf8(text), translated.isEmpty() ? QString::fromUtf8(text) : translated);
    }
    return {{QStringLiteral("lang"), QString(code).replace(u'_', u'-')}, {QStringLiteral("texts"), texts}};
}

} // namespace pagetexts
