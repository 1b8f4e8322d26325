/*
 * Turns an outcome record into the header, body and button flags of a result screen, and carries
 * out the two ways off it. show() gathers the translated error, the confirmation text, the contact
 * number and a money formatter, lets AppointmentOutcome decide, and then looks up the header it
 * names. The flow flag m_field runs through all of this: it picks the key prefix, the appointment
 * model to touch and the screen Home opens.
 */
#include "ErrorInfoPresentationModel.h"

#include "appointments/model/IFieldAppointmentModel.h"
#include "appointments/model/ISelfAppointmentModel.h"
#include "appointments/utils/AppointmentOutcome.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/context/Context.h"
#include "core/time/Scheduler.h"
#include "core/utils/Utils.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"

namespace {
// Shown when the language resources hold no confirmation_body under the flow's prefix. The
// brackets stand outside the paragraphs here; AppointmentOutcome::keepSimpleMarkup moves them
// inside.
const QString CONFIRMATION_BODY = QStringLiteral(
    "[<p><b>Just one more step!</b></p><p><b>Check you inbox for confirmation mail</b>, and "
    "follow the instructions to complete your registration.</p><p>When you registration is "
    "complete, return to the homepage of this app with your new account number to sign "
    "in.</p>]");
} // namespace

void ErrorInfoPresentationModel::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_selfAppointment = context.get<ISelfAppointmentModel>();
    m_fieldAppointment = context.get<IFieldAppointmentModel>();
    m_views = context.get<GlobalViewManager>();
}

void ErrorInfoPresentationModel::show(const QVariantMap& record)
{
    AppointmentOutcome::Inputs inputs;
    // Empty when the market has no text for the code; a known code then shows the record's own
    // errMsg instead.
    inputs.translatedError = errorText(record);
    inputs.confirmationBody = text(QStringLiteral("confirmation_body"), CONFIRMATION_BODY);
    inputs.contactNumber = contactNumber();
    inputs.formatMoney = [](const Money& amount) { return Utils::getLocaleCurrency(amount); };
    const AppointmentOutcome outcome = AppointmentOutcome::of(
        m_field ? AppointmentOutcome::Flow::Field : AppointmentOutcome::Flow::Self, record, inputs);
    // The outcome names the key without its flow: header_current_rep is looked up as
    // sa_header_current_rep or fa_header_current_rep.
    m_header = text(outcome.headerKey, outcome.headerDefault);
    // A body that comes out empty leaves the one shown before.
    if (!outcome.body.isEmpty())
        m_body = outcome.body;
    m_backVisible = outcome.showBack;
    m_homeVisible = outcome.showHome;
    // One signal serves all the properties, so it goes out after the last of them is set; sent
    // earlier, a binding would read a mix of the old and the new outcome.
    emit outcomeChanged();
}

QString ErrorInfoPresentationModel::pageNameOf(const QVariantMap& record) const
{
    return AppointmentOutcome::pageNameOf(record);
}

void ErrorInfoPresentationModel::back()
{
    // The flag is cleared at once while the pop waits, so it is already false when the screen
    // below comes up.
    if (m_field && m_fieldAppointment)
        m_fieldAppointment->setIsBackStack(false);
    if (!m_field && m_selfAppointment)
        m_selfAppointment->setIsBackStack(false);
    // At the next frame, so the button's own handling ends on a live screen.
    QPointer<GlobalViewManager> views = m_views;
    // The manager and its navigator are tested inside the callback, because either may be gone by
    // the time it runs.
    Scheduler::current().after(0, this, [views] {
        if (views && views->viewNavigator())
            views->viewNavigator()->popView();
    });
}

void ErrorInfoPresentationModel::home()
{
    // The field flow's target; the self flow replaces it below.
    QString target = QStringLiteral("OrderDashboardView");
    if (m_field && m_fieldAppointment)
        m_fieldAppointment->clearSavedData();
    if (!m_field) {
        if (m_selfAppointment)
            m_selfAppointment->clearSavedData();
        // Only the value 1 selects the landing screen; missing settings lead to UserTypeView.
        const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
        target = settings && settings->enableSelfAppointmentLanding == 1
                     ? QStringLiteral("UserTypeSelfApptView")
                     : QStringLiteral("UserTypeView");
    }
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->pushView(target, QVariantMap(), ViewNavigator::SlideBack);
}

QString ErrorInfoPresentationModel::homeLabel() const
{
    return text(QStringLiteral("return_home"), QStringLiteral("[Return to Home]"));
}

QString ErrorInfoPresentationModel::prefix() const
{
    return m_field ? QStringLiteral("fa_") : QStringLiteral("sa_");
}

QString ErrorInfoPresentationModel::text(const QString& key, const QString& fallback) const
{
    // A key with an empty text counts as missing and gets the fallback too.
    const QString found =
        m_language ? m_language->languageResourceVO().text(prefix() + key) : QString();
    return found.isEmpty() ? fallback : found;
}

// The market's text for the code, the screen's own one first; "" when it has none.
QString ErrorInfoPresentationModel::errorText(const QVariantMap& record) const
{
    if (!m_language || !record.contains(QStringLiteral("errCd")))
        return {};
    // Code 10631 in the self flow tries self_appt_error_10631 and then error_10631. These keys
    // carry no sa_ or fa_ prefix, which is why text() is not used.
    const QString key = QStringLiteral("error_") + record.value(QStringLiteral("errCd")).toString();
    const QString screen = m_field ? QStringLiteral("field_appt_") : QStringLiteral("self_appt_");
    const QString own = m_language->languageResourceVO().text(screen + key);
    return own.isEmpty() ? m_language->languageResourceVO().text(key) : own;
}

QString ErrorInfoPresentationModel::contactNumber() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    // The setting is a variant, so its type is tested first; without a usable one the number is
    // empty and the body's placeholder is not filled.
    if (!settings || !settings->fullRepOrdering.canConvert<FullRepOrderingVO>())
        return {};
    return settings->fullRepOrdering.value<FullRepOrderingVO>().contactNumber;
}
