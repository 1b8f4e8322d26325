#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// One demonstration market's packaged answers in one of its languages that its pictures are
// drawn from, found as the demonstration finds them: the market's own answer for the language,
// else the market's own, else the one all markets share.
class Market {
public:
    Market(const QString& assets, const QString& code, const QString& language);

    QString code() const { return m_code; }
    QString language() const { return m_language; }
    QJsonArray spreads() const { return m_spreads; }
    QJsonArray brochures() const { return m_brochures; }
    // The price as the market's settings write it ("6,99 €", "٦٫٩٩ ج.م.").
    QString price(double amount) const;
    // A market that marks its decimals or groups with the Arabic signs reads its numbers in
    // Arabic-Indic digits, as its screens write them; every other market in Latin ones.
    bool arabicIndic() const;
    // The text with its digits in the market's numbering system.
    QString digits(const QString& text) const;
    QString campaignWord() const { return m_campaignWord; }

    static QJsonObject read(const QString& path);

private:
    QString answer(const QString& serviceId) const;

    QString m_assets;
    QString m_code;
    QString m_language;
    QJsonArray m_spreads;
    QJsonArray m_brochures;
    QString m_format;
    QString m_decimalPoint;
    QString m_groupSeparator;
    QString m_campaignWord;
};
