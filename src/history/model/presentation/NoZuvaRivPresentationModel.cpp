/*
 * Picks the one message that tells why quick pay is unavailable and offers the way back. The text
 * is worked out once in wire, so later profile changes do not alter it.
 */
#include "NoZuvaRivPresentationModel.h"

#include "configuration/model/LanguageModel.h"
#include "profile/model/IRepProfileModel.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"

void NoZuvaRivPresentationModel::wire(Context& context)
{
    m_views = context.get<GlobalViewManager>();
    const auto* profile = context.get<IRepProfileModel>();
    const auto* language = context.get<LanguageModel>();
    // Without a profile the user counts as not enrolled.
    const QString key = profile
                            ? messageKey(profile->repQPEnrlmntStatus(), profile->payByChkStusCd(),
                                         profile->pymtPinStusCdAvlblty())
                            : messageKey(false, QString(), false);
    m_message = language ? language->languageResourceVO().text(key) : QString();
}

// Enrolled with status "n" gives error_rep_10621 whatever the PIN state; enrolled with "Y" and no
// active PIN gives error_rep_10528.
QString NoZuvaRivPresentationModel::messageKey(bool enrolled, const QString& payByChkStusCd,
                                               bool pinActive)
{
    if (!enrolled)
        return QStringLiteral("qpe_enrollment_view_page_body");
    if (payByChkStusCd.toUpper() == QLatin1String("N"))
        return QStringLiteral("error_rep_10621");
    return pinActive ? QStringLiteral("qpe_enrollment_view_page_body")
                     : QStringLiteral("error_rep_10528");
}

void NoZuvaRivPresentationModel::back()
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->popView();
}
