/*
 * Answers what the settings screens show, from the market settings, push preferences and profile
 * data passed in. The rule functions are static and keep no state; TenTapCounter holds the running
 * count of taps and tells its caller when the control is to be revealed.
 */
#include "SettingsRules.h"

#include "configuration/model/vo/AppConfigVO.h"
#include "core/constants/AppConstants.h"
#include "core/storage/AppStorage.h"
#include "core/storage/Assets.h"
#include "core/utils/Utils.h"

#include <QUrl>

namespace {
const QString US_MARKET = QStringLiteral("US");

bool loggingFor(const AppConfigVO& settings)
{
    return settings.enableLogging == 1;
}
} // namespace

bool SettingsRules::switchOn(const QString& flag)
{
    return flag.toLower() == QLatin1String("y");
}

SettingsRules::ReportButton SettingsRules::repReportButton(const AppConfigVO& settings)
{
    const bool users = settings.logUserType == AppConstants::LOG_USER_TYPE_ALL ||
                       settings.logUserType == AppConstants::LOG_USER_TYPE_REP;
    if (!loggingFor(settings) || !users)
        return ReportButton::Hidden;
    if (settings.logButtonMode == AppConstants::LOG_BUTTON_HIDDEN)
        return ReportButton::Counting;
    if (settings.logButtonMode == AppConstants::LOG_BUTTON_VISIBLE)
        return ReportButton::Shown;
    // A mode that is neither constant ends here, so an unknown setting hides the button.
    return ReportButton::Hidden;
}

SettingsRules::ReportButton SettingsRules::customerReportButton(const AppConfigVO& settings)
{
    if (!loggingFor(settings))
        return ReportButton::Hidden;
    const bool hidden = settings.logButtonMode == AppConstants::LOG_BUTTON_HIDDEN;
    const bool visible = settings.logButtonMode == AppConstants::LOG_BUTTON_VISIBLE;
    const bool all = settings.logUserType == AppConstants::LOG_USER_TYPE_ALL;
    const bool rep = settings.logUserType == AppConstants::LOG_USER_TYPE_REP;
    // The user type shifts the outcome compared with the representative's screen: "VISIBLE" with
    // "REP" shows the button there at once but counts taps here, and "HIDDEN" with "REP" counts
    // there but hides it here.
    if ((hidden && all) || (visible && rep))
        return ReportButton::Counting;
    if (visible && all)
        return ReportButton::Shown;
    return ReportButton::Hidden;
}

bool SettingsRules::customerPushShown(int enablePushNotification,
                                      const std::optional<PushPreferencesVO>& preferences)
{
    if (enablePushNotification == 0 || !preferences)
        return false;
    // A value of "n" is not empty, so the block stays while its switches are off.
    return !preferences->subscribeCampaignOfferNotification.isEmpty() ||
           !preferences->subscribeCampaignOrderNotifications.isEmpty();
}

QString SettingsRules::repProfileName(const QVariant& profile, const QString& marketCode)
{
    if (marketCode == US_MARKET)
        return Utils::fieldOf(profile, QStringLiteral("pwpNm")).toString();
    return fullName(profile);
}

QString SettingsRules::fullName(const QVariant& profile)
{
    // The blank is added regardless: an empty first name with "Lee" gives " Lee".
    return Utils::fieldOf(profile, QStringLiteral("frstNm")).toString() + QLatin1Char(' ') +
           Utils::fieldOf(profile, QStringLiteral("lastNm")).toString();
}

QString SettingsRules::photoOf(const QVariant& profile)
{
    const QString photo = Utils::fieldOf(profile, QStringLiteral("photoUrl")).toString();
    if (Assets::isPackagedPath(photo)) {
        const QString where = Assets::location(photo);
        if (where.isEmpty())
            return {};
        // Qt resource paths start with a colon, so ":/img/a.png" becomes "qrc:/img/a.png"; a plain
        // file path becomes a file URL.
        return where.startsWith(QLatin1Char(':')) ? QStringLiteral("qrc") + where
                                                  : QUrl::fromLocalFile(where).toString();
    }
    const QUrl url(photo);
    // The public profile keeps its picture as a copy in app storage.
    if (url.isLocalFile())
        return AppStorage::isInside(url.toLocalFile()) ? photo : QString();
    const QString scheme = url.scheme();
    // QUrl lowercases the scheme, so "HTTPS" passes too; a relative path has an empty scheme and
    // yields "".
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ? photo : QString();
}

bool TenTapCounter::tap()
{
    // Counted before the test: taps 1 to 9 return false, the tenth returns true and leaves the
    // count at 0.
    if (++m_taps < SettingsRules::TAPS_TO_REVEAL)
        return false;
    m_taps = 0;
    return true;
}
