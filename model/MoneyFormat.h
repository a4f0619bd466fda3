#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// Money in whole units of a currency, written the way the locale writes it (QLocale::toCurrencyString).
class MoneyFormat final {
public:
    // currencyCode: an ISO 4217 code; empty for the locale's own currency.
    explicit MoneyFormat(const QString& currencyCode = {}, const QLocale& locale = QLocale());

    QString format(qint64 amount) const;
    // The currency in use: the chosen one, or the locale's own (empty when the locale has none, as "C").
    QString currencyCode() const;
    // The symbol written before or after amounts: the currency's own when no other currency shares it,
    // otherwise its code ("$" is written for US dollars only where dollars are the locale's currency).
    QString symbol() const { return m_symbol; }

    // Every currency the locale data knows, by code.
    static QStringList knownCurrencies();
    // The symbol of a currency as its own countries write it ("EUR" -> "€"); empty for an unknown code.
    static QString nativeSymbol(const QString& currencyCode);

private:
    QLocale m_locale;
    QString m_code;
    QString m_symbol; // empty: the locale's own
};
