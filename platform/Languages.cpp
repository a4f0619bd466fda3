/*
 * Resolves a language code, or an empty one for the system's choice, to an entry of languages()
 * and keeps the application's translators in step with it. useLanguage goes through languageFor,
 * records the result in spoken(), sets the default locale and refills the App and Qt slots; the
 * EnglishPlurals slot is filled by useEnglishPlurals alone. translateInto keeps a cache of its own
 * whose translators are never installed, so asking it for a text leaves the language in use as it
 * is.
 */
#include "Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <map>
#include <memory>

namespace platform {

namespace {
const QString English = QStringLiteral("en");

// The translation the app holds for a locale name ("de-AT", "pt_BR"): the same language and country
// first, then the same language.
QString codeFor(const QString& localeName)
{
    const QLocale wanted(localeName);
    QString sameLanguage;
    for (const Language& language : languages()) {
        const QLocale ours(language.code);
        if (ours.language() != wanted.language())
            continue;
        // English matches whatever the country, so "en_GB" ends here; "pt_PT" differs from pt_BR
        // in country and is only remembered below as the same language.
        if (ours.territory() == wanted.territory() || language.code == English)
            return language.code;
        if (sameLanguage.isEmpty())
            sameLanguage = language.code;
    }
    return sameLanguage;
}

// The last enumerator is the number of slots and sizes the array in installed().
enum Slot { EnglishPlurals, App, Qt, Slots };

std::unique_ptr<QTranslator>& installed(int which)
{
    static std::unique_ptr<QTranslator> translators[Slots];
    return translators[which];
}

// A null translator just empties the slot, which is how useLanguage goes back to English.
void replaceTranslator(int which, std::unique_ptr<QTranslator> translator)
{
    std::unique_ptr<QTranslator>& slot = installed(which);
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(translator);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}
} // namespace

QList<Language> languages()
{
    return {
        {English, QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
    };
}

Language languageFor(const QString& code)
{
    QString found;
    // The system's languages are tried in its order of preference: with "it-IT" before "fr-CH",
    // the first finds nothing and the second gives "fr".
    if (code.isEmpty()) {
        for (const QString& name : QLocale::system().uiLanguages()) {
            found = codeFor(name);
            if (!found.isEmpty())
                break;
        }
    } else {
        // A code given outright must match exactly: "pt" is not "pt_BR" and ends in English.
        for (const Language& language : languages())
            if (language.code == code)
                found = code;
    }
    for (const Language& language : languages())
        if (language.code == found)
            return language;
    // Relies on languages() listing English first.
    return languages().first();
}

QLocale localeFor(const QString& code)
{
    const QLocale system = QLocale::system();
    if (code.isEmpty())
        return system;
    // The system's own country where it speaks the chosen language: German in Austria stays Austrian.
    const QLocale chosen(code == English ? QStringLiteral("en_US") : code);
    return system.language() == chosen.language() ? system : chosen;
}

QString translationsDirectory()
{
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QStringList candidates = {
        appDir.filePath(QStringLiteral("../share/varnello/translations")),
        QStringLiteral(VARNELLO_INSTALLED_DATA_DIR "/translations"),
    };
    // The English file marks a real translations folder. When neither place has it, the first is
    // returned although it may not exist; loading from it then fails and texts stay as in the
    // sources.
    for (const QString& candidate : candidates)
        if (QFileInfo::exists(candidate + QStringLiteral("/varnello_en.qm")))
            return QDir::cleanPath(candidate);
    return QDir::cleanPath(candidates.first());
}

namespace {
QString& spoken()
{
    static QString code = English;
    return code;
}
} // namespace

QString languageInUse()
{
    return spoken();
}

QString useLanguage(const QString& code)
{
    const Language language = languageFor(code);
    spoken() = language.code;
    // An empty choice keeps the system's locale even when its language has no translation: an
    // Italian system gets English texts with Italian numbers and dates.
    QLocale::setDefault(localeFor(code.isEmpty() ? QString() : language.code));
    std::unique_ptr<QTranslator> app;
    std::unique_ptr<QTranslator> qt;
    if (language.code != English) {
        app = std::make_unique<QTranslator>();
        if (!app->load(QStringLiteral("varnello_") + language.code, translationsDirectory()))
            app.reset();
        qt = std::make_unique<QTranslator>();
        if (!qt->load(QStringLiteral("qtbase_") + language.code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qt.reset();
    }
    replaceTranslator(App, std::move(app));
    replaceTranslator(Qt, std::move(qt));
    return language.code;
}

QString translateInto(const QString& code, const char* context, const char* source, int n)
{
    // Loaded once each, as the announcements of a run ask for the same one or two languages again and again.
    static std::map<QString, std::unique_ptr<QTranslator>> translators;
    auto found = translators.find(code);
    if (found == translators.end()) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral("varnello_") + languageFor(code).code, translationsDirectory()))
            translator.reset();
        // A failed load is stored too, as a null pointer, so the files are not searched again for
        // that code.
        found = translators.emplace(code, std::move(translator)).first;
    }
    QString text = found->second ? found->second->translate(context, source, nullptr, n) : QString();
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    // QTranslator::translate chooses the plural form but leaves %n in place, so the number is put
    // in here; the default of -1 leaves the text untouched.
    if (n >= 0)
        text.replace(QStringLiteral("%n"), QString::number(n));
    return text;
}

// Call this before useLanguage: Qt asks the translator installed last first, so this one must go
// in earliest to stay below the others.
void useEnglishPlurals()
{
    auto plurals = std::make_unique<QTranslator>();
    if (plurals->load(QStringLiteral("varnello_en"), translationsDirectory()))
        replaceTranslator(EnglishPlurals, std::move(plurals));
}

} // namespace platform
