/*
 * Builds the links that a brochure or a shop is shared with, and the analytics record of a share.
 * The brochure link is a market template filled from the sharer and the brochure's field map,
 * while the click record extends the tracking fields of CarouselRules. No state is kept between
 * calls, and an empty optional means that there is no link to share.
 */
#include "BrochureShareRules.h"

#include "CarouselRules.h"

#include <QList>

#include <utility>

namespace {
const QString VANITY_NAME = QStringLiteral("<vanityName>");
const QString PAGE_NAME = QStringLiteral("BrochureView");

// Goes through double to a whole number, so 5.9 gives "5" and a missing field gives "0".
QString plainNumber(const QVariant& value)
{
    return QString::number(qint64(value.toDouble()));
}

void replaceFirst(QString& text, const QString& placeholder, const QString& value)
{
    const qsizetype at = text.indexOf(placeholder);
    // A template may leave a placeholder out; indexOf then gives -1 and the text stays as it is.
    if (at >= 0)
        text.replace(at, placeholder.size(), value);
}
} // namespace

std::optional<QString> BrochureShareRules::brochureLink(const Sharer& sharer,
                                                        const QVariantMap& brochure)
{
    const bool asksVanity = sharer.urlWebBrochure.contains(VANITY_NAME);
    if (asksVanity && sharer.isRepresentative && sharer.vanityName.isEmpty())
        return std::nullopt;
    const QList<std::pair<QString, QString>> values{
        {QStringLiteral("<lang>"), sharer.languageCode},
        {QStringLiteral("<marketCode>"), sharer.marketCode},
        {QStringLiteral("<year>"), plainNumber(brochure.value(QStringLiteral("campaignYear")))},
        {QStringLiteral("<campaign>"),
         plainNumber(brochure.value(QStringLiteral("campaignNumber")))},
        {QStringLiteral("<brocure_id>"),
         brochure.value(QStringLiteral("brochureNumber")).toString()},
        {QStringLiteral("<spread-number>"), QStringLiteral("1")},
        {VANITY_NAME, sharer.vanityName.isEmpty() ? QStringLiteral("d") : sharer.vanityName},
    };
    QString link = sharer.urlWebBrochure;
    // The order of the list counts, because each pass searches the link as the passes before it
    // left it.
    for (const auto& [placeholder, value] : values)
        replaceFirst(link, placeholder, value);
    return link;
}

std::optional<QString> BrochureShareRules::shopLink(const QString& eStoreURL,
                                                    const QString& vanityName)
{
    if (vanityName.isEmpty())
        return std::nullopt;
    return eStoreURL + QLatin1Char('/') + vanityName;
}

QVariantMap BrochureShareRules::clickData(const QVariantMap& brochure, bool isRepresentative,
                                          Share share)
{
    const QString channel =
        share == Share::Mail ? QStringLiteral("Email") : QStringLiteral("Facebook");
    // insert overwrites an equal key, so the keys added below must differ from those of the
    // tracking fields. A representative's mail share gets the linkName
    // "Brochure:Rep:Gallery:Email".
    QVariantMap data = CarouselRules::trackingFields(brochure);
    data.insert(QStringLiteral("linkName"),
                QStringLiteral("Brochure:") +
                    (isRepresentative ? QStringLiteral("Rep") : QStringLiteral("Cust")) +
                    QStringLiteral(":Gallery:") + channel);
    data.insert(QStringLiteral("pageName"), PAGE_NAME);
    data.insert(QStringLiteral("eventType"), QStringLiteral("Brochure:") + channel);
    return data;
}
