/*
 * Supplies the screen shown after a search without results with its tracking data, and carries out
 * its call, web site and back actions. The phone number and the web address are translated texts,
 * so both depend on the language model fetched in wire. pageLoadData and callAddress are static
 * and work without it.
 */
#include "FindRepNoResultPM.h"

#include "configuration/model/LanguageModel.h"
#include "platform/links/UrlOpener.h"
#include "shell/consts/OmnitureConstants.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"

namespace {
const QString PAGE_NAME = QStringLiteral("FindARep:Search:No Reps Found");
const QString VIEW_PAGE_NAME = QStringLiteral("viewPageName");
const QString TEL = QStringLiteral("tel");
} // namespace

void FindRepNoResultPM::wire(Context& context)
{
    m_views = context.get<GlobalViewManager>();
    m_language = context.get<LanguageModel>();
}

QString FindRepNoResultPM::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}

QVariantMap FindRepNoResultPM::pageLoadData(const QVariant& navData)
{
    // Navigation data that is no map converts to an empty one, which ends in the last return with
    // the page name alone.
    const QVariantMap data = navData.toMap();
    const QString mode = data.value(QStringLiteral("repSearchMode")).toString();
    // A keyword search reports its keyword, a search nearby the user's location; both report
    // success as 0.
    if (mode == OmnitureConstants::TARGET_FIND_A_REP)
        return {{QStringLiteral("success"), 0},
                {QStringLiteral("searchKeyword"),
                 data.value(QStringLiteral("searchKeyword")).toString()},
                {QStringLiteral("eventType"), OmnitureConstants::TARGET_FIND_A_REP},
                {VIEW_PAGE_NAME, PAGE_NAME}};
    if (mode == OmnitureConstants::TARGET_FIND_REP_NEAR_ME)
        return {{QStringLiteral("success"), 0},
                {VIEW_PAGE_NAME, PAGE_NAME},
                {QStringLiteral("searchKeywordLocation"), QStringLiteral("FindResults:NoResults")},
                {QStringLiteral("eventType"), OmnitureConstants::TARGET_FIND_REP_NEAR_ME},
                {QStringLiteral("userLocationDetail"),
                 data.value(QStringLiteral("userLocationDetail")).toString()}};
    return {{VIEW_PAGE_NAME, PAGE_NAME}};
}

QUrl FindRepNoResultPM::callAddress(const QString& phoneText)
{
    // The plus sign is exempt from encoding because it starts an international number: "+44 800"
    // becomes "tel:+44%20800". Strict mode takes the encoded text as it stands instead of
    // correcting it.
    return QUrl(TEL + QLatin1Char(':') +
                    QString::fromLatin1(QUrl::toPercentEncoding(phoneText, "+")),
                QUrl::StrictMode);
}

void FindRepNoResultPM::callCompany()
{
    UrlOpener& opener = UrlOpener::current();
    // The scheme is allowed before the address is handed over, so the opener already knows it when
    // openUrl runs.
    opener.allowScheme(TEL);
    opener.openUrl(callAddress(text(QStringLiteral("find_rep_no_results_phone_field"))));
}

// Only a web address leaves the app.
void FindRepNoResultPM::openWebSite()
{
    // Blanks around the translated link would otherwise become part of the address.
    UrlOpener::current().openUrl(QUrl(text(QStringLiteral("about_app_link")).trimmed()));
}

void FindRepNoResultPM::back()
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->popView();
}
