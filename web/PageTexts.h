#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The room view page's own words in the viewer's language: the page asks for them with its browser's
// languages, best first, and falls back to the app's language when the app has none of them.
namespace pagetexts {

// The translation that serves the first of these languages it can ("de-AT", "pt-BR", "en;q=0.8"); the
// app's own language when none matches.
QString languageFor(const QStringList& wanted);
// The languages of an Accept-Language header or of the page's own list ("de-DE,de;q=0.9,en;q=0.8"),
// best first.
QStringList languagesOf(const QString& header);
// {"lang": "de", "texts": {"BLINDS": "BLINDS", "Find my seat": "Meinen Platz finden", …}}: every text of
// the page, under its English wording.
QJsonObject json(const QString& code);

} // namespace pagetexts
