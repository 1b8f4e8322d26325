/*
 * Keeps the input's text, the stored value and the error display in step. Typing and pushed values
 * fill m_inputText; check(), reached from focusOut() and validate(), copies it into the stored
 * text and then decides the validity. Several setters raise flags that commitProperties() reads
 * and clears in the next pass. The recruiter field also asks for a name over the bus and shows the
 * answer, so its name must be set before setBus().
 */
#include "MobileFormItemRule.h"

#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/utils/Utils.h"
#include "forms/events/MobileFormEvent.h"
#include "forms/events/SelfAppointmentModelEvent.h"
#include "forms/events/SelfAppointmentViewEvent.h"
#include "forms/utils/FormDateValidator.h"

namespace {
bool isMarket(const QString& market, const QString& language)
{
    return AppConstants::selectedCountCode() == market &&
           AppConstants::selectedLanguageCode() == language;
}

// Goes by the language alone, whatever the country, unlike isMarket(), which needs both to match.
bool isChinese()
{
    return AppConstants::selectedLanguageCode() == QLatin1String("zh");
}
} // namespace

MobileFormItemRule::MobileFormItemRule(QObject* parent)
    : MobileFormItemBase(parent)
{}

void MobileFormItemRule::setItem(const FieldItemVO& record)
{
    MobileFormItemBase::setItem(record);
    m_pattern = ClientPattern(record.mbl_regex, record.name);
}

QString MobileFormItemRule::getText() const
{
    // Only the value handed out is converted; the checks keep working on the text as typed.
    return m_isDate ? Utils::getDateInIOSFormat(text(), m_dateFormat) : text();
}

void MobileFormItemRule::validate()
{
    check(CheckMode::Validate);
}

void MobileFormItemRule::showError(const QString& message)
{
    setValid(false);
    // A given message wins. Without one, the record's pattern message is used only if the last
    // check failed on the pattern, otherwise the general errorMsg().
    if (!message.isEmpty())
        m_errorText = message;
    else
        m_errorText = m_patternFailed && m_record ? m_record->mbl_regex_error : errorMsg();
    setErrorDisplay(true, true);
}

void MobileFormItemRule::hideError()
{
    setValid(true);
    m_errorText.clear();
    setErrorDisplay(false, false);
}

void MobileFormItemRule::setText(const QString& text)
{
    m_textSet = true;
    MobileFormItemBase::setText(text);
}

void MobileFormItemRule::setPrompt(const QString& prompt)
{
    m_promptSet = true;
    MobileFormItemBase::setPrompt(prompt);
}

void MobileFormItemRule::setRequired(bool required)
{
    // Stays raised for good, so typed() can tell a field that was told its required state from one
    // that never was; m_requiredChanged lasts only until the next pass.
    m_requiredSet = true;
    m_requiredChanged = true;
    MobileFormItemBase::setRequired(required);
}

void MobileFormItemRule::setEditable(bool editable)
{
    m_editableChanged = true;
    MobileFormItemBase::setEditable(editable);
}

void MobileFormItemRule::setOptionalTxt(const QString& text)
{
    m_optionalTxt = text;
    Q_EMIT settingsChanged();
}

void MobileFormItemRule::setForceArabic(bool on)
{
    m_forceArabic = on;
    Q_EMIT settingsChanged();
}

void MobileFormItemRule::setDateFormat(const QString& format)
{
    m_dateFormat = format;
    Q_EMIT settingsChanged();
}

void MobileFormItemRule::setIsDate(bool on)
{
    m_isDate = on;
    Q_EMIT settingsChanged();
}

void MobileFormItemRule::setMaxChar(int count)
{
    m_maxChar = count;
    m_inputSettingsChanged = true;
    Q_EMIT settingsChanged();
    invalidateProperties();
}

void MobileFormItemRule::setDisplayPassword(bool on)
{
    m_displayPassword = on;
    m_inputSettingsChanged = true;
    Q_EMIT settingsChanged();
    invalidateProperties();
}

void MobileFormItemRule::setBus(EventBus* bus)
{
    m_bus = bus;
    // A field that gets the recruiter name only after this call has no subscription until setBus()
    // is called again.
    if (!bus || getName() != RECRUITER)
        return;
    bus->on(SelfAppointmentModelEvent::SALESLEADERNAME_SELF_APPOINTMENT_SUCCESS, this,
            &MobileFormItemRule::onSalesLeaderFound);
    bus->on(SelfAppointmentModelEvent::SALESLEADERNAME_SELF_APPOINTMENT_FAIL, this,
            &MobileFormItemRule::onSalesLeaderFailed);
}

void MobileFormItemRule::viewCompleted()
{
    const bool rightToLeft = AppConstants::IS_RTL();
    const bool iOS = Utils::getDeviceType() == Utils::DEVICE_IOS;
    // Worked out here and not in the pass, so a later setEditable() leaves the tap rule as it is.
    m_tapFocusesInput =
        editable() && ((rightToLeft && !iOS) || m_forceArabic ||
                       (iOS && isMarket(QStringLiteral("TH"), QStringLiteral("th"))));
    if (!m_promptFontGiven)
        choosePromptFont();
    // A pass may have pushed the value before the look could receive the signal, so it is pushed
    // again.
    if (!text().isEmpty())
        pushInput(text());
    Q_EMIT displayChanged();
}

void MobileFormItemRule::typed(const QString& text)
{
    m_inputText = text;
    // Not setText(), which would make the next pass push the text back into the input being typed
    // in.
    storeText(text);
    // The optional mark goes with the first character and returns when the input is emptied.
    if (m_requiredSet && !required())
        m_optionalShown = text.isEmpty();
    Q_EMIT displayChanged();
}

void MobileFormItemRule::inputChanged(const QString& text)
{
    // The stored value stays as it was until check() copies this in.
    m_inputText = text;
}

void MobileFormItemRule::focusOut()
{
    check(CheckMode::FocusOut);
}

void MobileFormItemRule::enableTextMask()
{
    // Changes the shown mask only. A later pass with changed input settings, even just a new
    // maxChar, sets it back to m_displayPassword.
    m_inputMasked = true;
    Q_EMIT displayChanged();
}

void MobileFormItemRule::disableTextMask()
{
    m_inputMasked = false;
    Q_EMIT displayChanged();
}

void MobileFormItemRule::showSalesNameGrp(const QString& text)
{
    m_salesLeaderShown = true;
    m_salesLeaderText = text;
    Q_EMIT displayChanged();
}

void MobileFormItemRule::hideSalesNameGrp()
{
    m_salesLeaderShown = false;
    Q_EMIT displayChanged();
}

void MobileFormItemRule::setPromptFontFamily(const QString& font)
{
    // From now on viewCompleted() leaves the prompt font alone.
    m_promptFontGiven = true;
    // Right to left keeps its upright face: the italic one draws no Arabic.
    m_promptFontFamily = QStringLiteral("times_normal");
    if (!AppConstants::IS_RTL()) {
        if (isMarket(QStringLiteral("TH"), QStringLiteral("th")))
            m_promptFontFamily = Utils::getThaiFontReplacement(font);
        else if (isMarket(QStringLiteral("GE"), QStringLiteral("ka")))
            m_promptFontFamily = QStringLiteral("sylfaen_regular");
        else if (isChinese())
            m_promptFontFamily = QStringLiteral("mingliu_regular");
        else
            m_promptFontFamily = font;
    }
    Q_EMIT displayChanged();
}

void MobileFormItemRule::dateValidator()
{
    // Reads the input, not the stored value, so a direct call also judges text that no check has
    // stored yet.
    if (FormDateValidator::isValid(m_inputText, m_dateFormat)) {
        setValid(true);
        setErrorDisplay(false, false);
        return;
    }
    setValid(false);
    m_errorText = errorMsg();
    setErrorDisplay(true, true);
}

void MobileFormItemRule::check(CheckMode mode)
{
    // Cleared first, so a later showError() without a message does not repeat the pattern message
    // of an earlier check.
    m_patternFailed = false;
    if (getName() == RECRUITER)
        askSalesLeader();
    // The input wins over the stored value: a text given to setText() counts here only once its
    // pass has pushed it into m_inputText.
    storeText(m_inputText);
    if (!required() && checkOptional())
        return;
    if (!editable()) {
        hideError();
        return;
    }
    if (text().isEmpty()) {
        setValid(false);
        m_errorText = errorMsg();
        // With field groups, a loss of focus changes the message and the validity but leaves the
        // line and frame as they were.
        if (mode == CheckMode::Validate)
            setErrorDisplay(false, false);
        else if (!enableGroping())
            setErrorDisplay(true, true);
        else
            Q_EMIT displayChanged();
    } else if (m_isDate) {
        dateValidator();
    } else if (!m_pattern.accepts(text())) {
        patternFailed();
    } else {
        setValid(true);
        setErrorDisplay(false, false);
    }
    // Reached only by a check that ran to its end: a field that passed above as optional or not
    // editable sends no notice.
    if (getValid() && getName() == VANITY_NAME && m_bus)
        m_bus->dispatch(MobileFormEvent(MobileFormEvent::VANITY_FOCUS_OUT,
                                        QVariant::fromValue(static_cast<QObject*>(this))));
}

// The display is left as it is, but a line still shown from an earlier check now says what is
// wrong with the value instead of asking for one.
void MobileFormItemRule::patternFailed()
{
    setValid(false);
    m_patternFailed = true;
    m_errorText = m_record ? m_record->mbl_regex_error : errorMsg();
    Q_EMIT displayChanged();
}

// False does not end the check: check() goes on, so a field that is not editable still passes
// there even if its pattern failed here.
bool MobileFormItemRule::checkOptional()
{
    if (m_isDate && !text().isEmpty()) {
        dateValidator();
        return false;
    }
    if (!text().isEmpty() && !m_pattern.accepts(text())) {
        patternFailed();
        return false;
    }
    hideError();
    return true;
}

// The recruiter's name is asked for again only when the account number changed.
void MobileFormItemRule::askSalesLeader()
{
    if (m_inputText == m_salesLeaderId)
        return;
    // Noted even when empty: "1001" asks once and a second check with "1001" does not, but after a
    // check of the emptied field the same number asks again.
    m_salesLeaderId = m_inputText;
    if (!m_salesLeaderId.isEmpty() && m_bus)
        m_bus->raise(SelfAppointmentViewEvent::GET_SALESLEADER_NAME, m_salesLeaderId);
}

void MobileFormItemRule::onSalesLeaderFound(const Event& event)
{
    LoadingManager::hideBusyLoader();
    m_salesLeaderText = event.dataMap().value(QStringLiteral("salesLeaderName")).toString();
    Q_EMIT displayChanged();
}

void MobileFormItemRule::onSalesLeaderFailed(const Event& event)
{
    LoadingManager::hideBusyLoader();
    // The bus is held by a QPointer, which turns null when the bus is destroyed.
    if (m_bus)
        m_bus->raise(SelfAppointmentViewEvent::SHOW_ERROR_MSG,
                     event.dataMap().value(QStringLiteral("message")).toString());
    // Replaces a name found for an earlier number.
    m_salesLeaderText = SALES_LEADER_FALLBACK;
    Q_EMIT displayChanged();
}

void MobileFormItemRule::setErrorDisplay(bool lineShown, bool frame)
{
    m_errorShown = lineShown;
    m_errorFrame = frame;
    Q_EMIT displayChanged();
}

void MobileFormItemRule::pushInput(const QString& text)
{
    // Set here instead of waiting for the look to report it, so check() has the value even when no
    // look is connected.
    m_inputText = text;
    m_optionalShown = false;
    Q_EMIT inputTextPushed(text);
}

// The prompt's face by market and language; the optional mark follows it where the language
// has its own face.
void MobileFormItemRule::choosePromptFont()
{
    // Stays empty except for GE/ka and Chinese. Right to left is tested first, so it wins over the
    // market tests.
    m_optionalFontFamily.clear();
    if (AppConstants::IS_RTL()) {
        m_promptFontFamily = QStringLiteral("times_normal");
    } else if (isMarket(QStringLiteral("TH"), QStringLiteral("th"))) {
        m_promptFontFamily = Utils::getThaiFontReplacement(QStringLiteral("text15TimesItalic"));
    } else if (isMarket(QStringLiteral("GE"), QStringLiteral("ka"))) {
        m_promptFontFamily = QStringLiteral("sylfaen_regular");
        m_optionalFontFamily = m_promptFontFamily;
    } else if (isChinese()) {
        m_promptFontFamily = QStringLiteral("mingliu_regular");
        m_optionalFontFamily = m_promptFontFamily;
    } else if (isMarket(QStringLiteral("UA"), QStringLiteral("uk"))) {
        m_promptFontFamily = QStringLiteral("times_normal");
    } else {
        m_promptFontFamily = QStringLiteral("times_italic");
    }
}

// Applied in the order a form sets them: prompt, required, editable, input settings, value.
void MobileFormItemRule::commitProperties()
{
    if (m_promptSet)
        m_shownPrompt = prompt();
    // Must come before the value: after setRequired(false) and setText("A") in one turn, the
    // optional mark is switched on here and then off again by pushInput(), because the field is
    // filled.
    if (m_requiredChanged)
        m_optionalShown = !required();
    if (m_editableChanged)
        m_inputEnabled = editable();
    if (m_inputSettingsChanged) {
        // Zero and negative counts both become 0, the starting value: -5 gives 0, 20 gives 20.
        m_inputMaxChars = m_maxChar > 0 ? m_maxChar : 0;
        m_inputMasked = m_displayPassword;
    }
    // An empty text is not pushed; the input keeps what it holds.
    if (m_textSet && !text().isEmpty())
        pushInput(text());
    // Lowered so that the next pass applies only what was set since this one.
    m_promptSet = m_requiredChanged = m_editableChanged = m_inputSettingsChanged = false;
    m_textSet = false;
    Q_EMIT displayChanged();
}
