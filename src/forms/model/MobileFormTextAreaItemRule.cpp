/*
 * Keeps the state of a multi-line text field with its prompt, optional mark and error. Setters
 * store a value and flag it, and commitProperties moves the flagged values into the shown state in
 * one pass. Typing goes the other way: edited and focusOut store the area's text, and check
 * decides validity when the focus leaves or validate is called.
 */
#include "MobileFormTextAreaItemRule.h"

#include "core/constants/AppConstants.h"
#include "core/utils/Utils.h"

namespace {
// The cases in which the text area edits through the native field, where a tap on the item
// must hand the focus to the area itself.
bool usesNativeField()
{
    if (AppConstants::IS_RTL())
        return true;
    // All three must match here, whereas a right-to-left layout is enough by itself.
    return Utils::getDeviceType() == Utils::DEVICE_IOS &&
           AppConstants::selectedCountCode() == QLatin1String("TH") &&
           AppConstants::selectedLanguageCode() == QLatin1String("th");
}
} // namespace

MobileFormTextAreaItemRule::MobileFormTextAreaItemRule(QObject* parent)
    : MobileFormItemBase(parent)
{}

void MobileFormTextAreaItemRule::setText(const QString& text)
{
    m_textChanged = true;
    MobileFormItemBase::setText(text);
}

void MobileFormTextAreaItemRule::setPrompt(const QString& prompt)
{
    m_promptChanged = true;
    MobileFormItemBase::setPrompt(prompt);
}

void MobileFormTextAreaItemRule::setRequired(bool required)
{
    m_requiredChanged = true;
    MobileFormItemBase::setRequired(required);
}

void MobileFormTextAreaItemRule::setEditable(bool editable)
{
    m_editableChanged = true;
    MobileFormItemBase::setEditable(editable);
}

void MobileFormTextAreaItemRule::setOptionalTxt(const QString& text)
{
    m_optionalTxt = text;
    Q_EMIT settingsChanged();
}

void MobileFormTextAreaItemRule::setMaxChars(int maxChars)
{
    m_maxChars = maxChars;
    m_maxCharsChanged = true;
    Q_EMIT settingsChanged();
    invalidateProperties();
}

void MobileFormTextAreaItemRule::viewCompleted()
{
    // Copied only here, so a mark text set later waits for the next call.
    m_shownOptional = m_optionalTxt;
    if (!text().isEmpty())
        Q_EMIT areaTextPushed(text());
    m_tapFocusesArea = editable() && usesNativeField();
    m_promptStyleName = Utils::getStyleReplacement(QStringLiteral("text15TimesItalic"));
    Q_EMIT displayChanged();
}

void MobileFormTextAreaItemRule::commitProperties()
{
    if (m_maxCharsChanged)
        m_areaMaxChars = m_maxChars;
    if (m_promptChanged) {
        m_shownPrompt = prompt();
        m_promptShown = true;
    }
    if (m_requiredChanged)
        m_optionalShown = !required();
    // Has to follow the prompt and required steps, which can switch both marks on; done earlier, a
    // prefilled area would show the prompt over its text.
    if (m_textChanged && !text().isEmpty()) {
        m_optionalShown = false;
        m_promptShown = false;
    }
    if (m_editableChanged)
        m_areaEditable = editable();
    m_maxCharsChanged = m_promptChanged = m_requiredChanged = m_textChanged = m_editableChanged =
        false;
    Q_EMIT displayChanged();
}

void MobileFormTextAreaItemRule::edited(const QString& text)
{
    storeText(text);
    // Worked out without waiting for a pass: deleting the last character brings the prompt back at
    // once.
    m_promptShown = text.isEmpty();
    if (!required())
        m_optionalShown = text.isEmpty();
    Q_EMIT displayChanged();
}

void MobileFormTextAreaItemRule::focusOut(const QString& text)
{
    // Stored first, because check reads text().
    storeText(text);
    check();
}

void MobileFormTextAreaItemRule::validate()
{
    check();
}

void MobileFormTextAreaItemRule::check()
{
    // A field the user cannot edit passes even when empty. Spaces count as text, so a single space
    // satisfies a required field.
    if (!required() || !editable() || !text().isEmpty()) {
        setValid(true);
        setError(false, {});
        return;
    }
    setValid(false);
    setError(true, errorMsg());
}

void MobileFormTextAreaItemRule::showError(const QString& message)
{
    setValid(false);
    setError(true, message.isEmpty() ? errorMsg() : message);
}

void MobileFormTextAreaItemRule::hideError()
{
    // Valid without looking at the text, until the next check decides again.
    setValid(true);
    setError(false, {});
}

void MobileFormTextAreaItemRule::setError(bool shown, const QString& text)
{
    m_errorShown = shown;
    m_errorText = text;
    Q_EMIT displayChanged();
}
