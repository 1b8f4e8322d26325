#include "Market.h"

#include <QFile>
#include <QJsonDocument>

#include <stdexcept>

namespace {
constexpr char16_t ARABIC_DECIMAL_MARK = 0x066B;
constexpr char16_t ARABIC_GROUPING_MARK = 0x066C;
constexpr char16_t ARABIC_INDIC_ZERO = 0x0660;
} // namespace

Market::Market(const QString& assets, const QString& code, const QString& language)
    : m_assets(assets)
    , m_code(code)
    , m_language(language)
{
    m_spreads = read(answer("getBrochureData"))[u"getBrochureDataResp"][u"brochureData"][u"spreads"]
                    .toArray();
    m_brochures =
        read(answer("getBrochureList"))[u"getBrochureListResp"][u"brochureList"].toArray();
    const QJsonObject config = read(answer("getAppConfig"));
    const QJsonValue settings = config[u"getAppConfigResp"][u"appConfig"];
    m_format = settings[u"currencyFormat"].toString();
    m_decimalPoint = settings[u"decPoint"].toString();
    m_groupSeparator = settings[u"thousandSeparator"].toString();
    const QJsonObject texts = read(answer("getMarketTranslations"));
    m_campaignWord =
        texts[u"getMarketTranslationsResp"][u"translations"][u"brochures_footer"].toString();
    if (m_spreads.isEmpty() || m_brochures.isEmpty() || !m_format.contains(u"%.2f"))
        throw std::runtime_error("incomplete packaged answers for " + code.toStdString() + " " +
                                 language.toStdString());
}

QString Market::answer(const QString& serviceId) const
{
    const QString own = m_assets + "/json/markets/" + serviceId + "_" + m_code;
    if (!m_language.isEmpty() && QFile::exists(own + "_" + m_language + ".json"))
        return own + "_" + m_language + ".json";
    if (QFile::exists(own + ".json"))
        return own + ".json";
    return m_assets + "/json/" + serviceId + ".json";
}

QString Market::price(double amount) const
{
    QString number = QString::number(amount, 'f', 2);
    number.replace(u'.', m_decimalPoint);
    return QString(m_format).replace(QStringLiteral("%.2f"), digits(number));
}

bool Market::arabicIndic() const
{
    return m_decimalPoint == QStringView(&ARABIC_DECIMAL_MARK, 1) ||
           m_groupSeparator == QStringView(&ARABIC_GROUPING_MARK, 1);
}

QString Market::digits(const QString& text) const
{
    if (!arabicIndic())
        return text;
    QString shown = text;
    for (QChar& c : shown) {
        if (c >= u'0' && c <= u'9')
            c = QChar(char16_t(ARABIC_INDIC_ZERO + (c.unicode() - u'0')));
    }
    return shown;
}

QJsonObject Market::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}
