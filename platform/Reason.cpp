/*
 * Builds reasons as an English and a translated string that are looked up once and then filled
 * side by side. Filling a pattern with reasons takes each value's English for the English form and
 * its translated text for the other, so nested reasons never mix languages.
 */
#include "Reason.h"

#include <QCoreApplication>

namespace platform {

namespace {

// Sets the values into a pattern's %1…%99 in one pass; a number with no value stays as it is.
template <typename Part> QString filled(const QString& pattern, const QList<Reason>& values, Part part)
{
    QString out;
    out.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c != u'%' || i + 1 >= pattern.size() || !pattern.at(i + 1).isDigit()) {
            out += c;
            continue;
        }
        qsizetype end = i + 1;
        int number = 0;
        // Reads at most two digits: "%123" is number 12 followed by a plain "3".
        while (end < pattern.size() && pattern.at(end).isDigit() && end < i + 3)
            number = number * 10 + pattern.at(end++).digitValue();
        if (number >= 1 && number <= values.size()) {
            out += part(values.at(number - 1));
            // The loop's own ++i then lands on the first character after the number.
            i = end - 1;
        } else {
            // Only the "%" is copied here; its digits follow as ordinary characters, so "%7" with
            // two values comes out unchanged.
            out += c;
        }
    }
    return out;
}

} // namespace

Reason because(const char* context, const char* source)
{
    Reason reason;
    reason.m_english = QString::fromUtf8(source);
    reason.m_text = QCoreApplication::translate(context, source);
    return reason;
}

Reason Reason::with(const QList<Reason>& values) const
{
    Reason result;
    result.m_english = filled(m_english, values, [](const Reason& value) { return value.english(); });
    result.m_text = filled(m_text, values, [](const Reason& value) { return value.text(); });
    return result;
}

QStringList englishOf(const QList<Reason>& reasons)
{
    QStringList out;
    for (const Reason& reason : reasons)
        out << reason.english();
    return out;
}

QStringList textsOf(const QList<Reason>& reasons)
{
    QStringList out;
    for (const Reason& reason : reasons)
        out << reason.text();
    return out;
}

} // namespace platform
