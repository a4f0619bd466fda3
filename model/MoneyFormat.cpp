/*
 * Formats amounts of money by choosing, once at construction, which symbol goes with a currency.
 * The choice rests on a table built from the data of every locale, which records each currency's
 * native symbol and how many currencies share it. An empty m_symbol stands for the locale's own
 * symbol, and format() branches on that alone.
 */
#include "MoneyFormat.h"

#include <QHash>

namespace {
struct CurrencyTable {
    QHash<QString, QString> symbolOf;    // code -> native symbol
    QHash<QString, int> currenciesUsing; // symbol -> how many currencies write it
    QStringList codes;
};

const CurrencyTable& currencyTable()
{
    // Built on the first call and shared by every MoneyFormat afterwards; the scan of all locales
    // is not repeated.
    static const CurrencyTable table = [] {
        CurrencyTable t;
        for (const QLocale& locale :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
            // Skips locales without a three-letter code; for the rest, the first locale listed for
            // a currency decides its symbol.
            if (code.size() != 3 || t.symbolOf.contains(code))
                continue;
            // The symbol written in the currency's own territory, not a foreign language's spelling.
            const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
            t.symbolOf.insert(code, symbol.isEmpty() ? code : symbol);
            t.codes.append(code);
        }
        // Counted only after the scan, so a currency used in many territories adds one, not one
        // per locale.
        for (const QString& symbol : std::as_const(t.symbolOf))
            ++t.currenciesUsing[symbol];
        t.codes.sort();
        return t;
    }();
    return table;
}
} // namespace

MoneyFormat::MoneyFormat(const QString& currencyCode, const QLocale& locale)
    : m_locale(locale)
{
    const QString own = locale.currencySymbol(QLocale::CurrencyIsoCode);
    const QString code = currencyCode.trimmed().toUpper();
    if (code.isEmpty() || code == own) {
        m_code = own;
        return;
    }
    m_code = code;
    const CurrencyTable& table = currencyTable();
    const QString native = table.symbolOf.value(code);
    // A shared symbol such as "$" gives way to the code, and a code missing from the table serves
    // as its own symbol.
    m_symbol = !native.isEmpty() && table.currenciesUsing.value(native) == 1 ? native : code;
}

QString MoneyFormat::format(qint64 amount) const
{
    return m_symbol.isEmpty() ? m_locale.toCurrencyString(qlonglong(amount))
                              : m_locale.toCurrencyString(qlonglong(amount), m_symbol);
}

QString MoneyFormat::currencyCode() const
{
    return m_code;
}

QStringList MoneyFormat::knownCurrencies()
{
    return currencyTable().codes;
}

QString MoneyFormat::nativeSymbol(const QString& currencyCode)
{
    return currencyTable().symbolOf.value(currencyCode);
}
