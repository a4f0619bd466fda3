#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace platform {

// A language the app is translated into (English is the app's own), named as its speakers name it.
struct Language {
    QString code;       // "de", "pt_BR": the suffix of its translation files
    QString nativeName; // "Deutsch", "Português (Brasil)"
};

// English first, then the translations that ship with the app.
QList<Language> languages();
// The language of a code in languages(), or of the system's locale for an empty code; English when the
// app has no translation for it.
Language languageFor(const QString& code);
// The locale of a chosen language (the system's own for an empty code): its numbers, money and dates.
QLocale localeFor(const QString& code);

// Where the app's translation files are: share/varnello/translations beside the executable, in the build
// tree or installed.
QString translationsDirectory();

// Makes the app speak the chosen language (empty: the system's): loads its translations and Qt's own
// (standard buttons and dialogs) and makes its locale the default. Replaces what an earlier call installed.
// Returns the code of the language now spoken ("en" when there is no translation for it).
QString useLanguage(const QString& code);

// The code of the language the app speaks since the last useLanguage ("en" before any).
QString languageInUse();

// A text of the app in the given language, whatever language the app speaks: the announcements are worded in the
// language of the voice that says them. n picks the plural form of a counted text; an untranslated text is
// returned as it is in the sources.
QString translateInto(const QString& code, const char* context, const char* source, int n = -1);

// English is the source language, but its counted texts ("%n player(s)") take their two forms from a
// translation of their own, below any other language. Every program does this at its start (EnglishPlurals.cpp).
void useEnglishPlurals();

} // namespace platform
