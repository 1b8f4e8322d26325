/*
 * Runs a representative search around a place that the customer picks on a map page in a web view.
 * Set-up goes in order: prepareStore(), then attachPage() once storeReady() comes, then the page
 * load, after which the page reports positions. The last report that passes the checks is kept
 * until search() sends it to the shared search model, and the outcome returns as an event. While a
 * search is under way the map is hidden, and a failure or either result method brings it back.
 * After release() the set-up methods do nothing, so a late signal cannot revive the page.
 */
#include "FindARepByMapPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/storage/Assets.h"
#include "core/utils/Utils.h"
#include "findrep/events/FindRepModelEvent.h"
#include "findrep/model/FindRepModel.h"
#include "launch/model/ILaunchModel.h"
#include "shell/consts/OmnitureConstants.h"
#include "shell/events/AppEvent.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QDebug>
#include <QJsonObject>
#include <QUrl>

#include <cmath>

namespace {
const QString LOCATION_ADDRESS = QStringLiteral("locationAddress");
const QString SEARCH_KEYWORD = QStringLiteral("searchKeyword");
const QString REP_SEARCH_MODE = QStringLiteral("repSearchMode");
constexpr qreal LINK_HEIGHT = 25;
constexpr qreal BOTTOM_EXTRA = 120;

bool within(const QJsonValue& value, double limit)
{
    return value.isDouble() && std::isfinite(value.toDouble()) &&
           std::abs(value.toDouble()) <= limit;
}

QString numberText(double value)
{
    // Fifteen significant digits bring a decimal number back as it was written, so 48.8566 becomes
    // "48.8566" without binary rounding digits at the end.
    return QString::number(value, 'g', 15);
}
} // namespace

void FindARepByMapPresentationModel::wire(Context& context)
{
    RepSearchPresentationModel::wire(context);
    m_config = context.get<AppConfigModel>();
    m_launch = context.get<ILaunchModel>();
}

void FindARepByMapPresentationModel::subscribe(EventBus& bus)
{
    RepSearchPresentationModel::subscribe(bus);
    // Both events are shared by the whole app, and NETWORK_FAILURE also comes from look-ups and
    // geocoding. onSearchFailure() therefore looks at m_searching before it acts.
    bus.on(AppErrorEvent::NETWORK_FAILURE, this, [this] { onSearchFailure(); });
    bus.on(AppErrorEvent::ON_RESULT_ERROR, this, [this] { onSearchFailure(); });
}

void FindARepByMapPresentationModel::setUp()
{
    RepSearchPresentationModel::setUp();
    Q_EMIT stateChanged();
}

EventKey FindARepByMapPresentationModel::foundEvent() const
{
    return ViewEvent::SHOW_REP_RESULTS;
}

EventKey FindARepByMapPresentationModel::notFoundEvent() const
{
    return ViewEvent::SHOW_NO_REP_RESULTS;
}

void FindARepByMapPresentationModel::tearDown()
{
    release();
}

bool FindARepByMapPresentationModel::isDemonstration() const
{
    // Missing settings count as live, so the packaged page is not accepted until a service mode is
    // known.
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings && settings->serviceMode != AppConfigModel::SERVICE_MODE_LIVE;
}

// ---- The page ------------------------------------------------------------------------------

QString FindARepByMapPresentationModel::countryValue(const QList<MarketVO>& markets,
                                                     const QString& marketCode,
                                                     const QString& langCode)
{
    QString value;
    for (const MarketVO& market : markets) {
        if (market.marketCd != marketCode)
            continue;
        for (const LanguageVO& language : market.languages) {
            if (language.langCd == langCode) {
                value = market.marketDisplayName;
                // This leaves the language loop alone. The market loop runs on, which is how a
                // later match replaces an earlier one.
                break;
            }
        }
    }
    // Later blanks stay: "United Arab Emirates" becomes "UnitedArab Emirates", and pageAddress()
    // then encodes the remaining blank as %20.
    const qsizetype blank = value.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        value.remove(blank, 1);
    return value;
}

QString FindARepByMapPresentationModel::pageAddress() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    const QString page = settings ? settings->farGoogleMapUrl.trimmed() : QString();
    QString base;
    // A path with ".." is refused here because it could lead out of the packaged assets. In
    // demonstration mode a page that fails this test can still be used if it is an https address.
    if (isDemonstration() && Assets::isPackagedPath(page) && !page.contains(QLatin1String(".."))) {
        const QString packaged = Assets::location(page);
        // A location that starts with ":" is a Qt resource path, which a web view needs in URL
        // form: ":/web/map.html" becomes "qrc:/web/map.html". Other locations are local files and
        // become file URLs.
        base = packaged.startsWith(QLatin1Char(':')) ? QStringLiteral("qrc") + packaged
                                                     : QUrl::fromLocalFile(packaged).toString();
    } else {
        // Strict parsing turns malformed text into an invalid URL instead of repairing it. An
        // address that already has a query is refused, since "?country=" is appended below and a
        // second question mark would become part of the first query.
        const QUrl url(page, QUrl::StrictMode);
        if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
            !url.hasQuery())
            base = url.toString();
    }
    if (base.isEmpty()) {
        const QString line = QStringLiteral("FindARepByMap: no https map page in farGoogleMapUrl");
        qWarning().noquote() << line;
        Utils::log(line);
        return {};
    }
    const UserVO* user = m_config ? &m_config->userVO() : nullptr;
    // An unknown market leaves the country empty, and the page is still loaded with an empty
    // "country" value.
    const QString country =
        m_launch && user ? countryValue(m_launch->marketList(), user->marketCode, user->langCode)
                         : QString();
    // Encoding keeps blanks, "&" and letters outside ASCII from breaking the query: "Österreich"
    // goes out as "%C3%96sterreich".
    return base + QStringLiteral("?country=") +
           QString::fromLatin1(QUrl::toPercentEncoding(country));
}

qreal FindARepByMapPresentationModel::bottomHeight(qreal buttonHeight, qreal scale)
{
    // buttonHeight is taken as already scaled, so the scale applies to the constants alone. A
    // button of 40 at scale 2 gives 40 + 100 + 240 = 380.
    return buttonHeight + 2 * LINK_HEIGHT * scale + BOTTOM_EXTRA * scale;
}

void FindARepByMapPresentationModel::prepareStore()
{
    if (m_released)
        return;
    // The store is created and connected once, so repeated calls do not make storeReady() fire
    // several times for one ready signal. prepare() itself runs on each call.
    if (!m_store) {
        m_store = WebLocalStore::create();
        m_store->setParent(this);
        connect(m_store, &WebLocalStore::ready, this, [this] {
            if (!m_released)
                Q_EMIT storeReady();
        });
    }
    m_store->prepare();
}

void FindARepByMapPresentationModel::attachPage(NativeWebView* view)
{
    if (!view || m_released)
        return;
    // One bridge serves each view attached later, which keeps the rejected signal connected a
    // single time.
    if (!m_bridge) {
        m_bridge = new ScriptBridge(this);
        connect(m_bridge, &ScriptBridge::rejected, this, &FindARepByMapPresentationModel::ignore);
    }
    m_bridge->attach(view);
    // The page may make these two reports, but they change nothing here. The empty optional stands
    // for no return value.
    const auto nothing = [](const QJsonArray&) { return std::optional<QJsonValue>(); };
    m_bridge->registerFunction(LOCATION_ADDRESS, {QJsonValue::Object, QJsonValue::String},
                               [this](const QJsonArray& arguments) {
                                   onLocationAddress(arguments);
                                   return std::optional<QJsonValue>();
                               });
    m_bridge->registerFunction(QStringLiteral("locationAddressNotFound"), {QJsonValue::Object},
                               nothing);
    m_bridge->registerFunction(QStringLiteral("addressFound"), {QJsonValue::String}, nothing);
    connect(view, &NativeWebView::complete, this, [this] {
        if (m_pageLoaded)
            return;
        m_pageLoaded = true;
        Q_EMIT stateChanged();
    });
    // The address is loaded last, when the functions are registered and the completion signal is
    // connected. Loading earlier could let the page call a function that is not there yet, or
    // finish unnoticed.
    const QString address = pageAddress();
    if (!address.isEmpty())
        m_bridge->load(address);
}

void FindARepByMapPresentationModel::onLocationAddress(const QJsonArray& arguments)
{
    // A missing or wrong first argument gives an empty object, whose absent k and B then fail the
    // range check. A rejected report leaves the previous position and address in place.
    const QJsonObject position = arguments.at(0).toObject();
    const QJsonValue k = position.value(QStringLiteral("k"));
    const QJsonValue b = position.value(QStringLiteral("B"));
    if (!within(k, 90) || !within(b, 180))
        return ignore(QStringLiteral("a position without k and B in range"));
    const QString address = arguments.at(1).toString();
    if (address.size() > MAX_ADDRESS)
        return ignore(QStringLiteral("an address of %1 characters").arg(address.size()));
    // Both values are stored after both checks, so the position and the address come from the same
    // report.
    m_position = qMakePair(k.toDouble(), b.toDouble());
    m_address = address;
    Q_EMIT stateChanged();
}

void FindARepByMapPresentationModel::ignore(const QString& reason)
{
    const QString line = QStringLiteral("FindARepByMap: ignored ") + reason;
    qWarning().noquote() << line;
    Utils::log(line);
    Q_EMIT ignored(reason);
}

void FindARepByMapPresentationModel::release()
{
    // Set before anything is cancelled, so that a ready signal raised meanwhile is dropped by the
    // check in prepareStore().
    m_released = true;
    if (m_store)
        m_store->cancel();
    if (m_bridge) {
        // The view is reached through the bridge, so its signals are disconnected before the
        // bridge lets go of it.
        if (m_bridge->view())
            disconnect(m_bridge->view(), nullptr, this, nullptr);
        m_bridge->attach(nullptr);
    }
}

// ---- The search ----------------------------------------------------------------------------

void FindARepByMapPresentationModel::search()
{
    if (!m_position || !model() || !m_pageLoaded)
        return;
    m_webViewShown = false;
    // Set before the call, so that a failure raised while the call is being made is already
    // recognised as belonging to this search.
    m_searching = true;
    Q_EMIT stateChanged();
    LoadingManager::showBusyLoader();
    model()->getRepresentativeList(numberText(m_position->first), numberText(m_position->second));
    setSearchAddress(m_address);
}

void FindARepByMapPresentationModel::onOutcome(bool)
{
    // The map stays hidden here. showResults() or showNoResults() brings it back when the next
    // page is pushed.
    m_searching = false;
}

// A failed search raises no outcome: the map comes back so that the customer can try again.
void FindARepByMapPresentationModel::onSearchFailure()
{
    if (!m_searching)
        return;
    // Clearing the flag first means that a second error event for the same search finds nothing to
    // do.
    m_searching = false;
    showWebView();
}

void FindARepByMapPresentationModel::showWebView()
{
    if (m_webViewShown)
        return;
    m_webViewShown = true;
    Q_EMIT stateChanged();
}

void FindARepByMapPresentationModel::showResults()
{
    // The map is restored before the push, so it is there again when the customer comes back from
    // the results.
    showWebView();
    if (model() && m_position) {
        // The results map takes its centre from the model's latitude and longitude, so the
        // position is written there in the same text form that search() sends.
        model()->setLatitude(numberText(m_position->first));
        model()->setLongitude(numberText(m_position->second));
    }
    push(QStringLiteral("RepResultView"),
         {{QStringLiteral("list"), repProfileList()},
          {QStringLiteral("type"), OmnitureConstants::SECTION_FIND_A_REP},
          {QStringLiteral("isFindARepResult"), isFindARepResult()},
          {REP_SEARCH_MODE, MODE},
          {SEARCH_KEYWORD, QString()}});
}

void FindARepByMapPresentationModel::showNoResults()
{
    showWebView();
    const QString latitude = model() ? model()->latitude() : QString();
    const QString longitude = model() ? model()->longitude() : QString();
    // The position is passed on as "latitude,longitude" when both parts are known, and as an empty
    // text otherwise. It is the model's position, not the page's last report.
    const QString position = latitude.isEmpty() || longitude.isEmpty()
                                 ? QString()
                                 : latitude + QLatin1Char(',') + longitude;
    push(QStringLiteral("FindRepNoResultView"), {{REP_SEARCH_MODE, MODE},
                                                 {SEARCH_KEYWORD, QString()},
                                                 {QStringLiteral("userLocationDetail"), position}});
}

void FindARepByMapPresentationModel::openPrivacyStatement()
{
    bus()->raise(AppEvent::OPEN_PRIVACY_STATEMENTS);
}

void FindARepByMapPresentationModel::openGooglePrivacyStatement()
{
    if (!checkOnline())
        return;
    InAppBrowserEvent request(InAppBrowserEvent::OPEN_BROWSER,
                              text(QStringLiteral("global_google_privacy_txt")),
                              text(QStringLiteral("global_google_privacy_url")));
    request.setField(InAppBrowserEvent::VIEW_PAGE_NAME,
                     QStringLiteral("Help:Google Privacy Statement"));
    request.setField(InAppBrowserEvent::VIEW_PAGE_SECTION, QStringLiteral("Help"));
    bus()->dispatch(request);
}
