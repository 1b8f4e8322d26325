/*
 * Turns a substitute line into the map of values a list row draws: texts, picture address and
 * availability status. propertiesOf collects the settings and translated texts, and rowOf reads
 * them back by the same string keys, so a key renamed in one must be renamed in the other. No
 * state is kept between calls.
 */
#include "SubstituteLineRule.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/records/Records.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/ShownImageSource.h"

#include <cmath>

namespace {
const QString FSC_MARK = QStringLiteral("<PRODUCT_FSC>");
const QString WIDTH_MARK = QStringLiteral("<WIDTH>");
const QString PICTURE_WIDTH = QStringLiteral("240");
} // namespace

std::optional<SubstituteItemVO> SubstituteLineRule::lineOf(const QVariant& value)
{
    // The type must match exactly, so a value that could merely be converted, such as a string,
    // gives nullopt, as an invalid QVariant does.
    if (value.metaType() == QMetaType::fromType<SubstituteItemVO>())
        return value.value<SubstituteItemVO>();
    if (value.metaType() == QMetaType::fromType<QVariantMap>())
        return Records::fromMap<SubstituteItemVO>(value.toMap());
    return std::nullopt;
}

QString SubstituteLineRule::safeSource(const QString& address)
{
    return ShownImageSource::of(address);
}

// Prefers an address built from the configured template and falls back to the line's own imagePath
// when the setting is not 1, the number is unsuitable, a mark is absent or the built address is
// rejected.
QString SubstituteLineRule::pictureOf(const SubstituteItemVO& line, int showProductImage,
                                      const QString& productImageUrl)
{
    // Inserted as digits only: a number that is not a whole one has no picture of its own.
    const double fsc = line.itemFscNumber;
    // The upper bound keeps the cast to qint64 in range and exact. 12345.0 becomes "12345"; 123.5,
    // -1 and NaN use the fallback.
    const bool hasFsc = std::isfinite(fsc) && fsc >= 0 && fsc == std::floor(fsc) && fsc < 1e15;
    if (showProductImage == 1 && hasFsc && productImageUrl.contains(FSC_MARK) &&
        productImageUrl.contains(WIDTH_MARK)) {
        QString address = productImageUrl;
        address.replace(address.indexOf(FSC_MARK), FSC_MARK.size(), QString::number(qint64(fsc)));
        // The position is looked up after the first replacement, which shifts the text. A template
        // ending in "<PRODUCT_FSC>_<WIDTH>" ends in "12345_240" for product 12345; only the first
        // occurrence of each mark is filled in.
        address.replace(address.indexOf(WIDTH_MARK), WIDTH_MARK.size(), PICTURE_WIDTH);
        const QString built = safeSource(address);
        // A file: result from the template is dropped; this test does not apply to imagePath
        // below.
        if (!built.isEmpty() && !built.startsWith(u"file:"))
            return built;
    }
    return safeSource(line.imagePath);
}

QVariantMap SubstituteLineRule::statusOf(const QString& code, const QString& greyText,
                                         const QString& redText)
{
    if (code == u"GRY")
        return {{QStringLiteral("indicator"), QStringLiteral("greyIndicatorIcon")},
                {QStringLiteral("statusText"), greyText},
                {QStringLiteral("statusColor"), GREY_COLOR}};
    if (code == u"RED")
        return {{QStringLiteral("indicator"), QStringLiteral("redIndicatorIcon")},
                {QStringLiteral("statusText"), redText},
                {QStringLiteral("statusColor"), RED_COLOR}};
    // Any other code gives an empty map, which leaves the row's defaults as they are.
    return {};
}

QString SubstituteLineRule::campaignText(const QString& prefix, const SubstituteItemVO& line)
{
    // Number and year are joined before the digit conversion, while the prefix stays outside it:
    // "Campaign", "5" and "2024" are joined as "Campaign 5-2024".
    return prefix + u' ' + MarketDigits::of(line.itemCampaignNr + u'-' + line.itemCampaignYear);
}

QVariantMap SubstituteLineRule::rowOf(const QVariant& value, const QVariantMap& properties)
{
    const std::optional<SubstituteItemVO> line = lineOf(value);
    if (!line)
        return {};
    const auto text = [&properties](const char* name) {
        return properties.value(QLatin1String(name)).toString();
    };
    // A missing key reads as 0 here and as an empty text above, so an empty properties map hides
    // the line number, the templated picture and the status.
    const auto number = [&properties](const char* name) {
        return properties.value(QLatin1String(name)).toInt();
    };
    // The US market shows the status whatever the setting; other markets need exactly 1.
    const bool statusShown = properties.value(QStringLiteral("isMarketUS")).toBool() ||
                             number("showReplacementProducts") == 1;
    QVariantMap row{
        {QStringLiteral("lineShown"), number("showLineNr") != 0},
        {QStringLiteral("lineText"), text("itemTxt") + MarketDigits::of(line->lineNr)},
        {QStringLiteral("campaignText"), campaignText(text("brochureLabelCampaign"), *line)},
        {QStringLiteral("description"), line->lineNrDesc},
        {QStringLiteral("imageSource"),
         pictureOf(*line, number("showProductImage"), text("productImageUrl"))},
        {QStringLiteral("statusShown"), statusShown},
        {QStringLiteral("indicator"), QString()},
        {QStringLiteral("statusText"), QString()},
        {QStringLiteral("statusColor"), GREY_COLOR},
    };
    // Inserting a map overwrites equal keys, so the blank texts and grey colour set above remain
    // only for a code statusOf does not know.
    if (statusShown)
        row.insert(statusOf(line->avlbltyCd, text("globalGreyText"), text("globalRedText")));
    return row;
}

QVariantMap SubstituteLineRule::propertiesOf(const AppConfigModel* config,
                                             const LanguageModel* language)
{
    const auto text = [language](const char* key) {
        const QString name = QString::fromLatin1(key);
        // Without a language model the key itself is shown as the text.
        return language ? language->languageResourceVO().text(name) : name;
    };
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    const FullRepOrderingVO defaults;
    const FullRepOrderingVO* found = settings ? settings->fullRepOrderingBlock() : nullptr;
    // Refers to the local defaults when there is no configuration or ordering block; this holds
    // because the values are copied into the returned map before the function ends.
    const FullRepOrderingVO& ordering = found ? *found : defaults;
    // Upper-cased so that "us" also matches the comparison with "US" below.
    const QString market = config ? config->userVO().marketCode.toUpper() : QString();
    return {{QStringLiteral("itemTxt"), text("line_item_number")},
            {QStringLiteral("brochureLabelCampaign"), text("brochures_footer")},
            {QStringLiteral("showProductImage"), ordering.showProductImage},
            {QStringLiteral("productImageUrl"), ordering.productImageUrl},
            {QStringLiteral("globalRedText"), text("global_pai_red_txt")},
            {QStringLiteral("globalGreyText"), text("global_pai_grey_txt")},
            {QStringLiteral("isMarketUS"), market == u"US"},
            {QStringLiteral("showLineNr"), ordering.showLineNrOnPrcDetials},
            {QStringLiteral("showReplacementProducts"), ordering.showReplacementProducts}};
}
