#pragma once

#include <QString>

// Whole numbers written out in words, in each language the announcements are spoken in, for an engine that
// does not read digits well in that language, and for every number that counts a noun, which must agree
// with it ("eine Minute", "vingt et une minutes", "veintiún minutos", "duas horas").
namespace spoken {

// How a number stands in its sentence: alone ("Stufe eins", "niveau un", "nivel uno") or counting a noun of
// that grammatical gender. Languages without such agreement (English, Dutch) take every form alike.
enum class Form { Alone, Masculine, Feminine };

// language is a code of platform/Languages ("en", "de", "fr", "es", "pt_BR", "nl"); any other is English.
// English: 1500 is "one thousand five hundred", 150 "one hundred fifty" (no "and"), -7 "minus seven".
QString numberInWords(qint64 number, const QString& language = QStringLiteral("en"), Form form = Form::Alone);

} // namespace spoken
