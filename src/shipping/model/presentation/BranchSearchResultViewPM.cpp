/*
 * Supplies the result screens with the last search's figures and carries out their links. The
 * getters read the branch model at the moment of the call, and setUp emits resultsChanged so that
 * bindings read them again. Pages for the in-app browser leave as events on the bus, while phone
 * and web site go straight to UrlOpener.
 */
#include "BranchSearchResultViewPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "controls/utils/ContactLinks.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/NetworkManager.h"
#include "platform/links/UrlOpener.h"
#include "shell/events/AppEvent.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shipping/model/BranchLocatorModel.h"
#include "shipping/utils/BranchLocatorRules.h"

namespace {
const QString HELP = QStringLiteral("Help");
const QString GOOGLE_PRIVACY_PAGE = QStringLiteral("Help:Google Privacy Statement");
} // namespace

void BranchSearchResultViewPM::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_views = context.get<GlobalViewManager>();
    m_model = context.get<BranchLocatorModel>();
}

int BranchSearchResultViewPM::count() const
{
    return m_model ? m_model->totalRepResultsCount() : 0;
}

QString BranchSearchResultViewPM::searchAddress() const
{
    return m_model ? m_model->searchAddress() : QString();
}

int BranchSearchResultViewPM::radius() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // Without settings a radius of 50 stands in, so the list header still has a number to show.
    return settings ? settings->maxBranchSearchRadius : 50;
}

QString BranchSearchResultViewPM::title(const QString& header, int count)
{
    // This and the three formatters below are static and read no state, so the caller must pass
    // every value, the count and radius included.
    return BranchLocatorRules::title(header, count);
}

QString BranchSearchResultViewPM::listHeader(int radius, const QString& unit, int count)
{
    return BranchLocatorRules::listHeader(radius, unit, count);
}

QString BranchSearchResultViewPM::distanceLine(double distance, const QString& unitAndWord)
{
    return BranchLocatorRules::distanceLine(distance, unitAndWord);
}

QString BranchSearchResultViewPM::cityLine(const QString& city, const QString& province)
{
    return BranchLocatorRules::cityLine(city, province);
}

void BranchSearchResultViewPM::openMap(const QString& title)
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // A non-null settings also proves m_config non-null, which the langCode read below relies on.
    if (!m_model || !settings)
        return;
    const QUrl page = BranchLocatorRules::mapPage(
        settings->brLocatorGoogleMapUrl, m_model->latLongList(), m_config->userVO().langCode);
    if (page.isEmpty())
        return;
    // The event carries the address as text, so it is sent fully percent-encoded; a blank, for
    // instance, goes as %20.
    InAppBrowserEvent request(InAppBrowserEvent::OPEN_BROWSER, title,
                              page.toString(QUrl::FullyEncoded));
    request.setField(InAppBrowserEvent::VIEW_PAGE_NAME, QString());
    request.setField(InAppBrowserEvent::VIEW_PAGE_SECTION, QString());
    request.setField(InAppBrowserEvent::HAS_FOOTER, true);
    request.setField(InAppBrowserEvent::SHOW_DASHBOARD, false);
    request.setField(InAppBrowserEvent::FOOTER_TEXT,
                     text(QStringLiteral("branch_locator_map_footer_txt")));
    bus()->dispatch(request);
}

void BranchSearchResultViewPM::openPrivacyStatement()
{
    bus()->raise(AppEvent::OPEN_PRIVACY_STATEMENTS);
}

void BranchSearchResultViewPM::openGooglePrivacyStatement()
{
    // A missing network manager counts as offline: the user gets the alert and no browser event is
    // sent.
    if (!m_network || !m_network->hasNetworkConnection()) {
        AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                                text(QStringLiteral("global_title_error")));
        return;
    }
    InAppBrowserEvent request(InAppBrowserEvent::OPEN_BROWSER,
                              text(QStringLiteral("global_google_privacy_txt")),
                              text(QStringLiteral("global_google_privacy_url")));
    request.setField(InAppBrowserEvent::VIEW_PAGE_NAME, GOOGLE_PRIVACY_PAGE);
    request.setField(InAppBrowserEvent::VIEW_PAGE_SECTION, HELP);
    bus()->dispatch(request);
}

bool BranchSearchResultViewPM::callPhone(const QString& number) const
{
    const QUrl address = ContactLinks::telUrl(number);
    // False tells the caller that no link could be made from the number and that nothing was
    // opened.
    if (address.isEmpty())
        return false;
    UrlOpener& opener = UrlOpener::current();
    // The tel scheme is allowed before the link is handed over, as openUrl is called on the same
    // opener right after.
    opener.allowScheme(QStringLiteral("tel"));
    return opener.openUrl(address);
}

bool BranchSearchResultViewPM::openWebSite() const
{
    // Strict parsing turns a malformed configured address into an invalid QUrl, where Qt's
    // tolerant mode would try to repair it.
    return UrlOpener::current().openUrl(
        QUrl(text(QStringLiteral("about_app_link")), QUrl::StrictMode));
}

void BranchSearchResultViewPM::showDetail(const QVariantMap& branch)
{
    // The branch travels as the new view's selectedBranch value, so that key must match the name
    // BranchDetailView expects.
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->pushView(QStringLiteral("BranchDetailView"),
                                           QVariantMap{{QStringLiteral("selectedBranch"), branch}});
}

void BranchSearchResultViewPM::back()
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->popView();
}

QString BranchSearchResultViewPM::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}
