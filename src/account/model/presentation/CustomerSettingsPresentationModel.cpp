/*
 * Supplies the customer settings screen with its representative row and push block, and handles
 * its buttons on top of the shared settings base. The push decision is computed once in setUp()
 * and kept, whereas the row, name and photo are worked out from the user record on each read. The
 * wording and visibility rules are left to SettingsRules.
 */
#include "CustomerSettingsPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "push/model/IPushServiceModel.h"
#include "shell/consts/ViewConstants.h"

namespace {
const QString REP_PROFILE_VIEW = QStringLiteral("RepProfileView");
const QString REP_LOGIN_VIEW = QStringLiteral("RepLoginView");
} // namespace

void CustomerSettingsPresentationModel::setUp()
{
    // Without an ordering record the setting counts as 0, and without a push service the
    // preferences are passed as nullopt. The result is stored before the base set-up runs, so it
    // is already settled for whatever that triggers.
    const int enabled = ordering() ? ordering()->enablePushNotification : 0;
    m_pushShown = SettingsRules::customerPushShown(enabled, m_push ? m_push->pushPreferences()
                                                                   : std::nullopt);
    SettingsPresentationModel::setUp();
}

SettingsRules::ReportButton
CustomerSettingsPresentationModel::reportButton(const AppConfigVO& settings) const
{
    return SettingsRules::customerReportButton(settings);
}

QVariant CustomerSettingsPresentationModel::selectedRep() const
{
    return m_config ? m_config->userVO().selectedRepProfile : QVariant();
}

bool CustomerSettingsPresentationModel::repRowShown() const
{
    const QVariant rep = selectedRep();
    // An empty map is still a valid, non-null QVariant, so the check at the end alone would show a
    // row with no representative in it.
    if (rep.metaType().id() == QMetaType::QVariantMap)
        return !rep.toMap().isEmpty();
    return rep.isValid() && !rep.isNull();
}

QString CustomerSettingsPresentationModel::repName() const
{
    return SettingsRules::fullName(selectedRep());
}

QString CustomerSettingsPresentationModel::repPhoto() const
{
    return SettingsRules::photoOf(selectedRep());
}

void CustomerSettingsPresentationModel::openRepProfile()
{
    if (m_config)
        m_config->isRepViewFromMenu = false;
    pushScreen(REP_PROFILE_VIEW, QVariantMap{{QStringLiteral("selectedRep"), selectedRep()}});
}

void CustomerSettingsPresentationModel::reset()
{
    // Only the button records a click; onReset() opens the same confirmation without one.
    trackClick(QStringLiteral("Settings:CustomerLanding:ResetButton"));
    onReset();
}

void CustomerSettingsPresentationModel::onReset()
{
    confirmReset({QStringLiteral("settings_reset_header"), QStringLiteral("CustomerResetAppModal"),
                  QStringLiteral("Settings:CustomerResetAppModal:CancelButton"),
                  QStringLiteral("Settings:CustomerResetAppModal:OKButton")});
}

void CustomerSettingsPresentationModel::login()
{
    // Checked first, so an offline tap is neither recorded as a click nor opens the sign-in
    // screen.
    if (!online()) {
        showOfflineAlert();
        return;
    }
    trackClick(QStringLiteral("Settings:CustomerLanding:LoginButton"));
    pushScreen(REP_LOGIN_VIEW);
}
