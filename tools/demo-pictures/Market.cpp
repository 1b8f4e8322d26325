#include "Market.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <stdexcept>

namespace {
// The language of the market's own packaged text table ("" when it reads the default table), so
// a market given a table of its own draws its words with no list here to keep up.
QString languageOf(const QString& assets, const QString& market)
{
    const QString prefix = "getMarketTranslations_" + market + "_";
    const QStringList tables =
        QDir(assets + "/json/markets").entryList({prefix + "*.json"}, QDir::Files, QDir::Name);
    return tables.isEmpty() ? QString() : tables.first().mid(prefix.size()).section(u'.', 0, 0);
}
} // namespace

Market::Market(const QString& assets, const QString& code)
    : m_assets(assets)
    , m_code(code)
{
    m_spreads = read(answer("getBrochureData"))[u"getBrochureDataResp"][u"brochureData"][u"spreads"]
                    .toArray();
    m_brochures =
        read(answer("getBrochureList"))[u"getBrochureListResp"][u"brochureList"].toArray();
    const QJsonObject config = read(answer("getAppConfig"));
    const QJsonValue settings = config[u"getAppConfigResp"][u"appConfig"];
    m_format = settings[u"currencyFormat"].toString();
    m_decimalPoint = settings[u"decPoint"].toString();
    const QString language = languageOf(assets, code);
    const QJsonObject texts = read(answer("getMarketTranslations", language));
    m_campaignWord =
        texts[u"getMarketTranslationsResp"][u"translations"][u"brochures_footer"].toString();
    if (m_spreads.isEmpty() || m_brochures.isEmpty() || !m_format.contains(u"%.2f"))
        throw std::runtime_error("incomplete packaged answers for " + code.toStdString());
}

QString Market::answer(const QString& serviceId, const QString& language) const
{
    const QString own = m_assets + "/json/markets/" + serviceId + "_" + m_code;
    if (!language.isEmpty() && QFile::exists(own + "_" + language + ".json"))
        return own + "_" + language + ".json";
    if (QFile::exists(own + ".json"))
        return own + ".json";
    return m_assets + "/json/" + serviceId + ".json";
}

QString Market::price(double amount) const
{
    QString number = QString::number(amount, 'f', 2);
    number.replace(u'.', m_decimalPoint);
    return QString(m_format).replace(QStringLiteral("%.2f"), number);
}

QJsonObject Market::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}
