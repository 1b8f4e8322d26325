/*
 * Keeps the state of a form item filled from a pick list and announces changes through
 * displayChanged. Setters record text, prompt and enabled state, commitProperties turns them into
 * what is shown, and validate writes the shown label back into the text before judging it. In
 * market IN the items do not call each other: setText leaves "name_value" in the shared
 * configuration and each address item reads it in its own pass. For those rules to apply,
 * setServices and setMarket must come before setText.
 */
#include "MobileFormListItemRule.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "forms/events/SelfAppointmentModelEvent.h"
#include "forms/utils/FormTexts.h"
#include "IDeliveryModeLookup.h"

namespace {
const QString REQUIRED_KEY = QStringLiteral("error_10101");
const QString OTHER_CITY_TITLE_KEY = QStringLiteral("sa_confirmation_other_city");
const QString OTHER_PINCODE_KEY = QStringLiteral("sa_confirmation_other_pincode");
const QString OTHER_CITY_KEY = QStringLiteral("self_appointment_other_city");
const QString OTHER_ZIP_KEY = QStringLiteral("self_appointment_other_zip");
const QString CODE_ATTRIBUTE = QStringLiteral("code");

// Must give the same form that setText stores, as the passes compare the two for equality:
// "postCd" becomes "postCd_OTHER".
QString otherValueOf(const QString& name)
{
    return name + QStringLiteral("_") + MobileFormListItemRule::OTHER;
}
} // namespace

MobileFormListItemRule::MobileFormListItemRule(QObject* parent)
    : MobileFormItemBase(parent)
{}

void MobileFormListItemRule::setServices(AppConfigModel* config, LanguageModel* language,
                                         IDeliveryModeLookup* deliveryModes, EventBus* bus)
{
    m_config = config;
    m_language = language;
    m_deliveryModes = deliveryModes;
    if (!bus)
        return;
    // The event brings only the text; m_deliveryMessageShown, set in the pass, decides whether it
    // shows. Every item given a bus takes it.
    bus->on(SelfAppointmentModelEvent::DELIVERYADDRESS_SELF_APPOINTMENT_SUCCESS, this,
            [this](const Event& event) {
                LoadingManager::hideBusyLoader();
                m_deliveryMessage = event.dataMap().value(QStringLiteral("message")).toString();
                Q_EMIT displayChanged();
            });
}

QString MobileFormListItemRule::text(const QString& key) const
{
    return FormTexts::text(m_language, key);
}

// True only while the configuration exists, so code behind this check may use m_config without a
// null test.
bool MobileFormListItemRule::isMarketIN() const
{
    return m_market == MARKET_IN && m_config;
}

// The base flag counts until a market IN pass on the postal item sets the override. That is never
// emptied again, so it then decides alone.
bool MobileFormListItemRule::isRequired() const
{
    return m_requiredByOtherCity.value_or(required());
}

QString MobileFormListItemRule::listAttribute() const
{
    return m_record ? m_record->attribute_name : QString();
}

// ---- Values -------------------------------------------------------------------------------

QString MobileFormListItemRule::text() const
{
    const QString value = MobileFormItemBase::text();
    return value == prompt() ? QString() : value;
}

QString MobileFormListItemRule::getText() const
{
    const QString value = text();
    // Tested before the code, so that a code left from an earlier choice is not returned while the
    // prompt shows.
    if (value.isEmpty())
        return {};
    if (m_record && m_record->request_attribute == CODE_ATTRIBUTE)
        return m_record->code;
    return value;
}

void MobileFormListItemRule::setText(const QString& value)
{
    QString kept = value;
    if (isMarketIN()) {
        if ((getName() == POSTAL && m_ownOtherZip) || (getName() == CITY && m_ownOtherCity))
            kept = OTHER;
        // One slot serves all items, so the latest setText wins. It takes the value as passed, not
        // the kept text: "110001" on "postCd" leaves "postCd_110001".
        m_config->selfAppointmentOtherValue = getName() + QStringLiteral("_") + value;
    }
    m_textChanged = true;
    MobileFormItemBase::setText(kept);
}

void MobileFormListItemRule::setPrompt(const QString& prompt)
{
    m_promptChanged = true;
    MobileFormItemBase::setPrompt(prompt);
}

void MobileFormListItemRule::setItemId(const QString& id)
{
    m_itemId = id;
    Q_EMIT settingsChanged();
}

void MobileFormListItemRule::setDropDownType(const QString& type)
{
    m_dropDownType = type;
    Q_EMIT settingsChanged();
}

void MobileFormListItemRule::setMarket(const QString& market)
{
    m_market = market;
    Q_EMIT settingsChanged();
    invalidateProperties();
}

QString MobileFormListItemRule::code() const
{
    return m_record ? m_record->code : QString();
}

void MobileFormListItemRule::setCode(const QString& code)
{
    if (!m_record)
        m_record = FieldItemVO();
    m_record->code = code;
    Q_EMIT settingsChanged();
}

void MobileFormListItemRule::setItemEnabled(bool enabled)
{
    m_enabledWritten = enabled;
    invalidateProperties();
}

void MobileFormListItemRule::showGroup(const QString& level, bool otherCitySelected,
                                       bool otherZipSelected)
{
    if (level == STATE)
        m_group = Group::Main;
    else if (level == CITY)
        m_group = Group::City;
    else if (level == POSTAL)
        m_group = Group::Postal;
    else
        m_group = Group::None;
    // Only remembered here. A text set before this call is not turned into OTHER, so the flags
    // have to come first.
    m_ownOtherCity = otherCitySelected;
    m_ownOtherZip = otherZipSelected;
    invalidateProperties();
}

// ---- The property pass --------------------------------------------------------------------

void MobileFormListItemRule::commitProperties()
{
    const QString value = MobileFormItemBase::text();
    if (m_promptChanged)
        m_shownLabel = prompt();
    // Follows the prompt step so that a text set before the same pass wins: prompt "City" and text
    // "X" show "X". Writing only the prompt later shows "City" again, which is how a level is
    // reset.
    if (m_textChanged && !value.isEmpty())
        m_shownLabel = value;
    m_promptChanged = m_textChanged = false;
    m_enabled = m_ownOtherCity || m_enabledWritten;
    if (isMarketIN())
        applyOtherValue();
    Q_EMIT displayChanged();
}

void MobileFormListItemRule::applyOtherValue()
{
    const QString last = m_config->selfAppointmentOtherValue;
    const QString name = getName();
    if (name == HIDDEN_POSTAL)
        applyToHiddenPostal(last);
    else if (name == STATE || name == CITY || name == POSTAL)
        applyToAddressLevel(last);
}

void MobileFormListItemRule::applyToHiddenPostal(const QString& last)
{
    AppConfigModel& config = *m_config;
    if (last == otherValueOf(POSTAL)) {
        m_otherPostalShown = true;
        m_deliveryMessageShown = true;
        m_deliveryMessage = text(OTHER_PINCODE_KEY);
        config.isOtherZipSelected = true;
        config.isOtherCitySelected = false;
        return;
    }
    m_otherPostalShown = false;
    config.isOtherZipSelected = false;
    config.inPHOtherZipValue2.clear();
    // Takes what stands between the first and second underscore: "postCd_110001" gives "110001",
    // which shows the message and starts a lookup. "cityNm_X" gives no number and hides it, as do
    // an empty value and a code of zero.
    const QString postalCode = last.section(QLatin1Char('_'), 1, 1);
    bool isNumber = false;
    const double number = postalCode.toDouble(&isNumber);
    m_deliveryMessageShown = isNumber && number != 0;
    // Asked again at each pass while the last value is numeric, even if it has not changed.
    if (m_deliveryMessageShown && m_deliveryModes)
        m_deliveryModes->getDeliveryMode(postalCode);
}

// Brings one level in line with the last choice. The work is split: the city item raises
// isOtherCitySelected and the postal item lowers it, so both need their pass.
void MobileFormListItemRule::applyToAddressLevel(const QString& last)
{
    AppConfigModel& config = *m_config;
    const QString name = getName();
    if (last == otherValueOf(CITY)) {
        if (name == POSTAL) {
            // The city item now offers its own postal code input, so this row goes and its check
            // passes without a value.
            m_postalRowHidden = true;
            m_requiredByOtherCity = false;
        }
        if (name == CITY) {
            m_otherCityShown = true;
            config.isOtherCitySelected = true;
            config.isOtherZipSelected = false;
            config.inPHOtherZipValue2.clear();
        }
    } else {
        if (name == POSTAL) {
            m_requiredByOtherCity = true;
            // Going from "cityNm_OTHER" to "cityNm_X" drops the flag, empties both typed values
            // and brings the row back. If no "other" city was in force, they stay as they are.
            if (config.isOtherCitySelected && !config.isOtherZipSelected) {
                config.isOtherCitySelected = false;
                config.inPHOtherCityValue.clear();
                config.inPHOtherZipValue.clear();
                m_postalRowHidden = false;
            }
        }
        m_otherCityShown = false;
    }
    // Comes last because the postal branch above still reads isOtherZipSelected. Any choice but
    // "postCd_OTHER", even a state, empties that input.
    if (last != otherValueOf(POSTAL)) {
        config.isOtherZipSelected = false;
        config.inPHOtherZipValue2.clear();
    }
}

// ---- Check and errors ---------------------------------------------------------------------

void MobileFormListItemRule::validate()
{
    const bool hidden = isMarketIN() && getName() == HIDDEN_POSTAL;
    // Puts a level that was reset to its prompt back into the text, so the comparison below finds
    // it unfilled.
    if (!hidden)
        storeText(m_shownLabel);
    if (!isRequired()) {
        setValid(true);
        if (!hidden)
            setError(false, {});
        return;
    }
    const QString value = MobileFormItemBase::text();
    if (value.isEmpty() || value == prompt()) {
        setValid(false);
        setError(true, text(REQUIRED_KEY));
        return;
    }
    setValid(true);
    setError(false, {});
}

void MobileFormListItemRule::showError(const QString& message)
{
    // The error belongs to the typed input, so validity and errorShown stay untouched.
    // "Missing:postCd:1" shows "Missing"; a message without a colon shows whole.
    if (isMarketIN() && getName() == HIDDEN_POSTAL && m_config->isOtherZipSelected) {
        m_otherPostalErrorText = message.section(QLatin1Char(':'), 0, 0);
        Q_EMIT displayChanged();
        return;
    }
    if (isMarketIN() && getName() == CITY && m_config->isOtherCitySelected) {
        showOtherCityError(message);
        return;
    }
    setValid(false);
    setError(true, message.isEmpty() ? text(REQUIRED_KEY) : message);
}

// "text:field:count": the text goes under the input of that field; a count of 1 means the other
// input is filled, so its old error goes.
void MobileFormListItemRule::showOtherCityError(const QString& message)
{
    // value() gives "" for an absent part, so "Missing" alone names no field and changes neither
    // error. "Missing:cityNm:1" sets the city error and clears the postal one; with a count of 2
    // the old postal error stays.
    const QStringList parts = message.split(QLatin1Char(':'));
    const QString field = parts.value(1);
    const bool onlyOne = parts.value(2) == QLatin1String("1");
    if (field == POSTAL) {
        m_cityZipErrorText = parts.value(0);
        if (onlyOne)
            m_cityErrorText.clear();
    } else if (field == CITY) {
        m_cityErrorText = parts.value(0);
        if (onlyOne)
            m_cityZipErrorText.clear();
    }
    Q_EMIT displayChanged();
}

void MobileFormListItemRule::hideError()
{
    if (isMarketIN()) {
        if (getName() == CITY) {
            m_cityErrorText.clear();
            m_cityZipErrorText.clear();
        }
        if (getName() == HIDDEN_POSTAL)
            m_otherPostalErrorText.clear();
        invalidateProperties();
    }
    setValid(true);
    setError(false, {});
}

void MobileFormListItemRule::setError(bool shown, const QString& text)
{
    m_errorShown = shown;
    m_errorText = text;
    Q_EMIT displayChanged();
}

// ---- The "other" inputs -------------------------------------------------------------------

QString MobileFormListItemRule::otherCityTitle() const
{
    return text(OTHER_CITY_TITLE_KEY);
}

QString MobileFormListItemRule::otherCityValue() const
{
    // Read live from the shared configuration. A change made through another item reaches the look
    // when this item next emits displayChanged.
    return m_config ? m_config->inPHOtherCityValue : QString();
}

QString MobileFormListItemRule::otherCityZipValue() const
{
    return m_config ? m_config->inPHOtherZipValue : QString();
}

QString MobileFormListItemRule::otherPostalValue() const
{
    return m_config ? m_config->inPHOtherZipValue2 : QString();
}

QString MobileFormListItemRule::otherCityPlaceholder() const
{
    return text(OTHER_CITY_KEY);
}

QString MobileFormListItemRule::otherZipPlaceholder() const
{
    return text(OTHER_ZIP_KEY);
}

void MobileFormListItemRule::rowTapped()
{
    if (m_enabled)
        Q_EMIT textChange();
}

void MobileFormListItemRule::otherCityEntered(const QString& value)
{
    if (!m_config)
        return;
    // An emptied input clears the stored value but does not lower the flag; the passes do that.
    if (!value.isEmpty())
        m_config->isOtherCitySelected = true;
    m_config->inPHOtherCityValue = value;
    Q_EMIT displayChanged();
}

void MobileFormListItemRule::otherCityZipEntered(const QString& value)
{
    if (!m_config)
        return;
    if (!value.isEmpty())
        m_config->isOtherCitySelected = true;
    m_config->inPHOtherZipValue = value;
    Q_EMIT displayChanged();
}

void MobileFormListItemRule::otherPostalEntered(const QString& value)
{
    if (!m_config)
        return;
    if (!value.isEmpty())
        m_config->isOtherZipSelected = true;
    m_config->inPHOtherZipValue2 = value;
    Q_EMIT displayChanged();
}
