/*
 * Works out which language a browser wants and gives the pages' fixed texts in it. languagesOf
 * sorts the tags of a header by preference, languageFor picks the first one the app can serve, and
 * json looks up each text for the resulting code. The English wording is both the key and the
 * fallback, so a missing translation shows as English, not as a gap. Loaded translators are kept
 * in a static table that has no lock, so calls to json must not overlap on different threads.
 */
#include "PageTexts.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>

#include "Languages.h"

namespace {
// What the pages write themselves; the figures, and what the clock says to a remote, come in the clock's
// own language with its state.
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
    // The director's remote.
    QT_TRANSLATE_NOOP("RoomPage", "Varnello Remote"),
    QT_TRANSLATE_NOOP("RoomPage", "Remote control"),
    QT_TRANSLATE_NOOP("RoomPage", "Pause"),
    QT_TRANSLATE_NOOP("RoomPage", "Resume"),
    QT_TRANSLATE_NOOP("RoomPage", "Knock Out"),
    QT_TRANSLATE_NOOP("RoomPage", "Undo Knock Out"),
    QT_TRANSLATE_NOOP("RoomPage", "Add Entry"),
    QT_TRANSLATE_NOOP("RoomPage", "Add Rebuy"),
    QT_TRANSLATE_NOOP("RoomPage", "Add Add-On"),
    QT_TRANSLATE_NOOP("RoomPage", "−1 Min"),
    QT_TRANSLATE_NOOP("RoomPage", "+1 Min"),
    QT_TRANSLATE_NOOP("RoomPage", "Previous Level"),
    QT_TRANSLATE_NOOP("RoomPage", "Next Level"),
    QT_TRANSLATE_NOOP("RoomPage", "Tap again: %1"),
    QT_TRANSLATE_NOOP("RoomPage", "Knock out: seat (table-seat), entry number or name"),
    QT_TRANSLATE_NOOP("RoomPage", "3-5, #12 or a name"),
    QT_TRANSLATE_NOOP("RoomPage", "table %1, seat %2"),
    QT_TRANSLATE_NOOP("RoomPage", "not seated"),
    QT_TRANSLATE_NOOP("RoomPage", "Cancel"),
    QT_TRANSLATE_NOOP("RoomPage", "Room view"),
    QT_TRANSLATE_NOOP("RoomPage", "Sending…"),
    QT_TRANSLATE_NOOP("RoomPage", "Paired as %1. Every command here is shown on the clock's computer."),
    QT_TRANSLATE_NOOP("RoomPage", "Connected as %1."),
    QT_TRANSLATE_NOOP("RoomPage", "This phone is not paired: it can only watch the clock. To control it, show a "
                                  "pairing code with Tournament > Pair a Remote… on the clock's computer and scan it."),
    // Find my seat.
    QT_TRANSLATE_NOOP("RoomPage", "Find My Seat"),
    QT_TRANSLATE_NOOP("RoomPage", "Your entry number"),
    QT_TRANSLATE_NOOP("RoomPage", "Your name or entry number"),
    QT_TRANSLATE_NOOP("RoomPage", "Back to the clock"),
    QT_TRANSLATE_NOOP("RoomPage", "The seats are not drawn yet."),
    QT_TRANSLATE_NOOP("RoomPage", "No seat found."),
    QT_TRANSLATE_NOOP("RoomPage", "Check how your name is spelt or the number on your entry card, or ask the director."),
    QT_TRANSLATE_NOOP("RoomPage", "Type the number on your entry card, or ask the director."),
    QT_TRANSLATE_NOOP("RoomPage", "Table %1, seat %2"),
    QT_TRANSLATE_NOOP("RoomPage", "%1 (entry %2): table %3, seat %4"),
    QT_TRANSLATE_NOOP("RoomPage", "Entry %1: table %2, seat %3"),
    QT_TRANSLATE_NOOP("RoomPage", "Your table is breaking: the director will give you a new seat."),
    QT_TRANSLATE_NOOP("RoomPage", "Your table is breaking: your new seat is table %1, seat %2."),
    QT_TRANSLATE_NOOP("RoomPage", "A player of your table moves: %1."),
};

// One loaded translation per language asked for, kept for the run.
const QTranslator* translator(const QString& code)
{
    // Holds shared pointers, so a translator stays where it is when the table grows and the bare
    // pointer returned remains valid for the run.
    static QHash<QString, std::shared_ptr<QTranslator>> loaded;
    auto found = loaded.constFind(code);
    if (found == loaded.cend()) {
        auto translation = std::make_shared<QTranslator>();
        // A failed load is stored as a null pointer, so a missing file is tried once, not on each
        // request; json then gives the English texts.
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
    // Only the first 32 entries are considered, however long a header the browser sends.
    for (qsizetype i = 0; i < parts.size() && i < 32; ++i) {
        const QStringList fields = parts[i].split(u';');
        const QString tag = fields.first().trimmed();
        // An entry without a q value counts as 1, the highest preference, as HTTP defines it. A q
        // that is not a number is read as 0, which drops the entry below.
        double quality = 1.0;
        for (qsizetype f = 1; f < fields.size(); ++f) {
            const QString field = fields[f].trimmed();
            if (field.startsWith(QLatin1String("q=")))
                quality = field.mid(2).toDouble();
        }
        // The star names no language that could be looked up, and a quality of 0 means the
        // language is not wanted.
        if (!tag.isEmpty() && tag != QLatin1String("*") && quality > 0)
            wanted.append({tag, quality, i});
    }
    // The sort must be stable so that equal qualities keep the order of the header:
    // "en;q=0.8,de-AT,de;q=0.8" gives de-AT, en, de.
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const Wanted& a, const Wanted& b) { return a.quality > b.quality; });
    QStringList tags;
    for (const Wanted& w : wanted)
        tags << w.tag;
    return tags;
}

QString languageFor(const QStringList& wanted)
{
    // The viewer's order outranks an exact match: for "de-AT, en" a German translation for another
    // country is taken before an English one. Within one tag, the same territory wins over the
    // same language alone.
    for (const QString& tag : wanted) {
        const QLocale locale(QString(tag).replace(u'-', u'_'));
        // QLocale turns a tag it does not know into the C locale, which would stand for no real
        // language here.
        if (locale.language() == QLocale::C)
            continue;
        QString sameLanguage;
        for (const platform::Language& language : platform::languages()) {
            const QLocale ours(language.code);
            if (ours.language() != locale.language())
                continue;
            // A tag without a hyphen, such as "pt", names no territory, but QLocale fills in a
            // default one. Comparing that would favour a country the viewer never asked for, so
            // the first translation of the language is taken.
            if (ours.territory() == locale.territory() || !tag.contains(u'-'))
                return language.code;
            // Only remembered, since a later entry may still match the territory: for "pt-BR", a
            // pt_PT met first gives way to a pt_BR further down the list.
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
    // The texts are written in English, so that language needs no translation file.
    const QTranslator* translation = code == QLatin1String("en") ? nullptr : translator(code);
    QJsonObject texts;
    for (const char* text : Texts) {
        // The translator gives an empty string for a text it does not have, and the next line then
        // puts the English in its place.
        QString translated = translation ? translation->translate("RoomPage", text) : QString();
        texts.insert(QString::fromUtf8(text), translated.isEmpty() ? QString::fromUtf8(text) : translated);
    }
    // Translation codes are written with an underscore, web language tags with a hyphen: pt_BR
    // goes out as pt-BR.
    return {{QStringLiteral("lang"), QString(code).replace(u'_', u'-')}, {QStringLiteral("texts"), texts}};
}

} // namespace pagetexts
