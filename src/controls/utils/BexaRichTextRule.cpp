/*
 * Picks the style and font of rich text by putting one Ukrainian case in front of
 * BexaLabelRule::choose. setStyleName reads the market, language and direction at each call and
 * signals only real changes.
 */
#include "BexaRichTextRule.h"

#include "AppConstants.h"
#include "TextControlLanguage.h"
#include "Utils.h"

BexaLabelRule::Choice BexaRichTextRule::choose(const QString& styleName, const QString& marketCode,
                                               const QString& languageCode, bool rightToLeft)
{
    // Tested first, so direction plays no part for Ukrainian. The empty family leaves the current
    // fontFamily as it is.
    if (TextControlLanguage::isUkrainian(marketCode, languageCode))
        return {Utils::getStyleReplacement(styleName, true), {}};
    return BexaLabelRule::choose(styleName, marketCode, languageCode, rightToLeft);
}

BexaRichTextRule::BexaRichTextRule(QObject* parent)
    : QObject(parent)
{}

void BexaRichTextRule::setStyleName(const QString& styleName)
{
    const BexaLabelRule::Choice choice =
        choose(styleName, AppConstants::selectedCountCode(), AppConstants::selectedLanguageCode(),
               AppConstants::IS_RTL());
    // The family goes first, so handlers of styleNameChanged see both new values.
    if (!choice.fontFamily.isEmpty() && choice.fontFamily != m_fontFamily) {
        m_fontFamily = choice.fontFamily;
        Q_EMIT fontFamilyChanged();
    }
    if (choice.styleName == m_styleName)
        return;
    m_styleName = choice.styleName;
    Q_EMIT styleNameChanged();
}
