/*
 * Maps a requested style name to the style and font the label gets. choose is a pure function of
 * its arguments; setStyleName feeds it the app's present state, stores the outcome and signals
 * just the properties that changed.
 */
#include "BexaLabelRule.h"

#include "core/constants/AppConstants.h"
#include "core/utils/Utils.h"

BexaLabelRule::Choice BexaLabelRule::choose(const QString& styleName, const QString& marketCode,
                                            const QString& languageCode, bool rightToLeft)
{
    // The first match wins, so direction matters only after the language cases. Thai and Georgian
    // need both market and language to match, Chinese the language alone.
    if (marketCode == QLatin1String("TH") && languageCode == QLatin1String("th")) {
        const QString style = Utils::checkBoldOrItalicStyleApplied(styleName)
                                  ? Utils::getStyleReplacementForThai(styleName, true)
                                  : styleName;
        // The font is looked up by the requested name, not by the replaced style.
        return {style, Utils::getThaiFontReplacement(styleName)};
    }
    if (marketCode == QLatin1String("GE") && languageCode == QLatin1String("ka"))
        return {styleName, QStringLiteral("sylfaen_regular")};
    if (languageCode == QLatin1String("zh"))
        return {styleName, QStringLiteral("mingliu_regular")};
    if (rightToLeft)
        return {Utils::getStyleReplacement(styleName, true), {}};
    return {styleName, {}};
}

BexaLabelRule::BexaLabelRule(QObject* parent)
    : QObject(parent)
{}

void BexaLabelRule::setStyleName(const QString& styleName)
{
    const Choice choice = choose(styleName, AppConstants::selectedCountCode(),
                                 AppConstants::selectedLanguageCode(), AppConstants::IS_RTL());
    // The font is stored before the style name is signalled, so a styleNameChanged handler already
    // reads the matching family.
    if (!choice.fontFamily.isEmpty() && choice.fontFamily != m_fontFamily) {
        m_fontFamily = choice.fontFamily;
        Q_EMIT fontFamilyChanged();
    }
    // Compares the chosen style, not the requested one: two names with the same replacement signal
    // once.
    if (choice.styleName == m_styleName)
        return;
    m_styleName = choice.styleName;
    Q_EMIT styleNameChanged();
}

QFont BexaLabelRule::slant(QFont face, bool slanted) const
{
    // Without slanted, an italic face stays italic.
    if (slanted)
        face.setItalic(true);
    return face;
}
