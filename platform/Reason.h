#pragma once

#include <QList>
#include <QString>

namespace platform {

// Why something went wrong, in two forms: in English for the log, and in the language the app speaks for the
// person who reads it. Made from a text of a translation context (gathered into the translations like a tr()
// text) and filled with its values, which may be reasons themselves:
//     because("PropertyList", "The file is %1 MiB.").with({size})
// A plain text (a path, a number, the system's own message) is a reason that reads the same in both forms.
class Reason {
public:
    Reason() = default;
    Reason(const QString& verbatim)
        : m_english(verbatim)
        , m_text(verbatim)
    {
    }

    // The text with each %1…%99 replaced by the value of that number, in both forms; the values are set in
    // once, so a value holding "%1" stays as it is.
    Reason with(const QList<Reason>& values) const;

    const QString& english() const { return m_english; }
    const QString& text() const { return m_text; }
    bool isEmpty() const { return m_english.isEmpty(); }
    bool operator==(const Reason&) const = default;

private:
    friend Reason because(const char* context, const char* source);
    QString m_english;
    QString m_text;
};

// The reason of a text in a translation context: "because" stands for QCoreApplication::translate where the
// translations are gathered.
Reason because(const char* context, const char* source);

// Each reason's English, or each one's text, in order.
QStringList englishOf(const QList<Reason>& reasons);
QStringList textsOf(const QList<Reason>& reasons);

} // namespace platform
