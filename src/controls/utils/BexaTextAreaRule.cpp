/*
 * Fixes the text area's look once. settle passes the app's state to choose, builds the font and
 * prompt style from the answer, and announces everything with a single signal; until then the
 * getters return defaults.
 */
#include "BexaTextAreaRule.h"

#include "core/constants/AppConstants.h"
#include "core/utils/Utils.h"
#include "shell/utils/FontRegistry.h"

namespace {
const QString times = QStringLiteral("Times");
const QString thaiItalic = QStringLiteral("thai_garuda_italic");
} // namespace

BexaTextAreaRule::Look BexaTextAreaRule::choose(bool rightToLeft, const QString& deviceType,
                                                const QString& marketCode,
                                                const QString& languageCode)
{
    // Direction outranks language: a right-to-left layout gets "Times" even for Thai.
    if (rightToLeft)
        return {true, times, false, true, true};
    if (marketCode == QLatin1String("TH") && languageCode == QLatin1String("th")) {
        // Thai on a device that is neither iOS nor Android falls through to the standard look
        // below.
        if (deviceType == Utils::DEVICE_IOS)
            return {true, thaiItalic, false, false, false};
        if (deviceType == Utils::DEVICE_ANDROID)
            return {false, thaiItalic, false, false, false};
    }
    return {false, times, true, false, false};
}

BexaTextAreaRule::BexaTextAreaRule(QObject* parent)
    : QObject(parent)
{}

void BexaTextAreaRule::settle(double scaleFactor)
{
    if (m_settled)
        return;
    m_settled = true;
    m_look = choose(AppConstants::IS_RTL(), Utils::getDeviceType(),
                    AppConstants::selectedCountCode(), AppConstants::selectedLanguageCode());
    // A scale factor of 1.5 asks for a size of 24.
    m_font = FontRegistry::font(m_look.fontFamily, FONT_SIZE * scaleFactor, false, m_look.italic);
    m_promptStyleName = Utils::getStyleReplacement(QStringLiteral("text15TimesItalic"));
    // One signal serves all the properties, so it comes after the last of them is filled in.
    Q_EMIT settledChanged();
}
