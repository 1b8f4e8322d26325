/*
 * Decides the skin, alignment and font of a text field and the sizes of its skins. choose and
 * metrics hold the rules as pure functions; chooseNow and skinMetrics wrap their results in maps
 * that QML can read by key. font then builds the actual font from a style plus optional overrides,
 * such as the family and slant that chooseNow returned.
 */
#include "BexaTextInputRule.h"

#include "core/constants/AppConstants.h"
#include "core/utils/Utils.h"
#include "shell/utils/StyleSheet.h"

#include <cmath>

namespace {
const QString times = QStringLiteral("Times");
const QString thaiItalic = QStringLiteral("thai_garuda_italic");
const QString italic = QStringLiteral("italic");

bool isThai(const QString& marketCode, const QString& languageCode)
{
    return marketCode == QLatin1String("TH") && languageCode == QLatin1String("th");
}
} // namespace

BexaTextInputRule::Choice BexaTextInputRule::choose(bool rightToLeft, const QString& deviceType,
                                                    const QString& marketCode,
                                                    const QString& languageCode,
                                                    const QString& screenName)
{
    const bool ios = deviceType == Utils::DEVICE_IOS;
    // Direction is tested before Thai, so a right-to-left layout always gets "Times". Here iOS
    // takes BEXA_SKIN and other platforms RTL_STAGE_SKIN.
    if (rightToLeft)
        return {ios ? BEXA_SKIN : RTL_STAGE_SKIN, true, QStringLiteral("right"), times, {}};
    // For Thai on iOS the skin depends on the screen: only SHIPPING_DETAILS_SCREEN keeps
    // BEXA_SKIN. The empty fontStyle makes font() keep the slant of the text style.
    if (ios && isThai(marketCode, languageCode))
        return {screenName == SHIPPING_DETAILS_SCREEN ? BEXA_SKIN : RTL_STAGE_SKIN,
                false,
                {},
                thaiItalic,
                {}};
    if (deviceType == Utils::DEVICE_ANDROID && isThai(marketCode, languageCode))
        return {BEXA_SKIN, false, {}, thaiItalic, {}};
    return {BEXA_SKIN, false, {}, times, italic};
}

BexaTextInputRule::Metrics BexaTextInputRule::metrics(int densityClass)
{
    // Classes are matched exactly, not by nearest value: 400 takes the default row, as 160 does.
    // Values follow the field order of Metrics, so 480 means 600 wide, 99 high, a border of 2.5
    // and an ownScale of 3.
    switch (densityClass) {
    case 480:
        return {320, 24, 600, 99, 2.5, 3};
    case 320:
        return {320, 24, 600, 66, 2, 2};
    case 240:
        return {240, 12, 440, 50, 1, 1.5};
    default:
        return {160, 12, 300, 33, 1, 1};
    }
}

BexaTextInputRule::BexaTextInputRule(QObject* parent)
    : QObject(parent)
{}

// Nothing is cached: each call reads the direction, device, market, language and screen afresh, so
// the answer can differ between calls. The keys are what QML looks up and must keep their
// spelling.
QVariantMap BexaTextInputRule::chooseNow() const
{
    const Choice choice =
        choose(AppConstants::IS_RTL(), Utils::getDeviceType(), AppConstants::selectedCountCode(),
               AppConstants::selectedLanguageCode(), AppConstants::CURRENT_SCREEN_NAME());
    return {{QStringLiteral("skin"), choice.skin},
            {QStringLiteral("forceLeftToRight"), choice.forceLeftToRight},
            {QStringLiteral("textAlign"), choice.textAlign},
            {QStringLiteral("fontFamily"), choice.fontFamily},
            {QStringLiteral("fontStyle"), choice.fontStyle}};
}

QVariantMap BexaTextInputRule::skinMetrics(int densityClass) const
{
    const Metrics m = metrics(densityClass);
    return {{QStringLiteral("borderDensity"), m.borderDensity},
            {QStringLiteral("cornerEllipse"), m.cornerEllipse},
            {QStringLiteral("defaultWidth"), m.defaultWidth},
            {QStringLiteral("defaultHeight"), m.defaultHeight},
            {QStringLiteral("borderThickness"), m.borderThickness},
            {QStringLiteral("ownScale"), m.ownScale}};
}

QFont BexaTextInputRule::font(const QString& styleName, const QString& fontFamily,
                              const QString& fontStyle, double pixelSize) const
{
    QFont result = StyleSheet::instance()->font(styleName, fontFamily);
    // Any other value, the empty string included, leaves the slant that came with the style.
    if (fontStyle == italic)
        result.setItalic(true);
    else if (fontStyle == QLatin1String("normal"))
        result.setItalic(false);
    // Zero or less keeps the style's size. QFont needs a pixel size above 0, so 0.4, which rounds
    // to 0, is raised to 1; 15.5 becomes 16.
    if (pixelSize > 0)
        result.setPixelSize(qMax(1, int(std::lround(pixelSize))));
    return result;
}
