/*
 * Keeps figures within 32 bits by computing in 64 and cutting the result back in one place,
 * saturated. The arithmetic helpers widen their operands and pass the outcome through it, while
 * clampToInt tests a double before casting. Both parsers collect a magnitude, apply the sign last
 * and then saturate; the strict one rejects stray characters, the lenient one stops at them.
 */
#include "WholeNumbers.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {
constexpr qint64 IntMax = std::numeric_limits<int>::max();
constexpr qint64 IntMin = std::numeric_limits<int>::min();

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Group separators as people type them: the locale's own, and a plain space where it uses a
// non-breaking one.
bool isGroupSeparator(QChar c, const QString& separator)
{
    if (separator.size() != 1)
        return false;
    const QChar s = separator.front();
    if (c == s)
        return true;
    return c == u' ' && (s == QChar(0x00A0) || s == QChar(0x202F));
}
} // namespace

int saturated(qint64 value)
{
    return int(qBound(IntMin, value, IntMax));
}

int clampToInt(double v)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(v))
        return 0;
    if (v >= double(IntMax))
        return int(IntMax);
    if (v <= double(IntMin))
        return int(IntMin);
    return int(v); // truncates toward zero
}

int addSaturated(int a, int b)
{
    return saturated(qint64(a) + qint64(b));
}

int subtractSaturated(int a, int b)
{
    return saturated(qint64(a) - qint64(b));
}

int doubledSaturated(int value)
{
    return saturated(qint64(value) * 2);
}

std::optional<int> parseWholeNumber(const QString& text, const QLocale& locale, bool* clamped)
{
    const QString s = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+' || s.mid(i, 1) == locale.negativeSign() ||
                         s.mid(i, 1) == locale.positiveSign())) {
        negative = s[i] == u'-' || s.mid(i, 1) == locale.negativeSign();
        ++i;
    }
    const QString group = locale.groupSeparator();
    qint64 value = 0;
    int digits = 0;
    int groupDigits = 0; // digits since the last group separator
    bool grouped = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (isAsciiDigit(c)) {
            // Growth stops past 2147483648, so 64 bits suffice however long the text is, but the
            // remaining characters are still checked. That magnitude itself counts as in range,
            // since -2147483648 is a valid int.
            if (value <= IntMax + 1)
                value = value * 10 + (c.unicode() - u'0');
            ++digits;
            ++groupDigits;
        } else if (isGroupSeparator(c, group) && groupDigits > 0 && (grouped ? groupDigits == 3 : groupDigits <= 3)) {
            // Groups of three after the first: "1,500" and "12,345,678", not "2,5".
            grouped = true;
            groupDigits = 0;
        } else {
            return std::nullopt;
        }
    }
    // The last group must be complete too: "1,50" ends with two digits and fails. On failure
    // *clamped is left as it was.
    if (digits == 0 || (grouped && groupDigits != 3))
        return std::nullopt;
    const qint64 signedValue = negative ? -value : value;
    if (clamped)
        *clamped = signedValue != qint64(saturated(signedValue));
    return saturated(signedValue);
}

int leadingInt(const QString& text)
{
    const QString s = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    for (; i < s.size() && isAsciiDigit(s[i]); ++i) {
        value = value * 10 + (s[i].unicode() - u'0');
        // Further digits could not change the saturated result.
        if (value > IntMax + 1)
            break;
    }
    return saturated(negative ? -value : value);
}

} // namespace platform
