/*
 * Turns a position into the map page's address and takes a web view from its store to a loaded
 * page. Control runs from prepareStore() through the storeReady signal to attachPage(), which
 * hands the view to a ScriptBridge, and on to onPageLoaded(), which sets the flag that QML can
 * bind to. release() undoes the attachment and is also what tearDown() runs. The layout functions
 * are static and keep no state, so they need no earlier call.
 */
#include "RepAddressOnMapPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "controls/managers/WebLocalStore.h"
#include "controls/utils/ScriptBridge.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/NetworkManager.h"
#include "core/storage/Assets.h"
#include "core/utils/Utils.h"
#include "platform/web/NativeWebView.h"
#include "shell/events/AppEvent.h"
#include "shell/events/InAppBrowserEvent.h"

#include <QDebug>
#include <QRegularExpression>
#include <QUrl>

namespace {
const QString SECTION = QStringLiteral("Help");
const QString GOOGLE_PRIVACY_PAGE = QStringLiteral("Help:Google Privacy Statement");
} // namespace

void RepAddressOnMapPresentationModel::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
}

// Checks the form, not the range: "-33.92,18.42" passes, while "-33.92, 18.42" fails on the space
// and "33.,18" on the point without decimals.
bool RepAddressOnMapPresentationModel::isPosition(const QString& repLocation)
{
    static const QRegularExpression pattern(
        QStringLiteral("^-?[0-9]{1,3}(\\.[0-9]+)?,-?[0-9]{1,3}(\\.[0-9]+)?$"));
    // The length is tested first, so a very long text never reaches the pattern.
    return repLocation.size() <= 64 && pattern.match(repLocation).hasMatch();
}

QString RepAddressOnMapPresentationModel::mapAddress(const QString& repLocation) const
{
    if (!isPosition(repLocation)) {
        // left(64) keeps an overlong text from filling the log.
        const QString line =
            QStringLiteral("RepAddressOnMap: no map for the position ") + repLocation.left(64);
        qWarning().noquote() << line;
        Utils::log(line);
        return {};
    }
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    QString page = settings ? settings->farGoogleMapUrl : QString();
    if (Assets::isPackagedPath(page)) {
        // A location that starts with ':' is a Qt resource path, which a URL writes with the qrc
        // scheme: ":/web/map.html" becomes "qrc:/web/map.html". Any other location is taken as a
        // file path and becomes a file URL.
        const QString packaged = Assets::location(page);
        page = packaged.startsWith(QLatin1Char(':')) ? QStringLiteral("qrc") + packaged
                                                     : QUrl::fromLocalFile(packaged).toString();
    }
    if (page.isEmpty())
        return {};
    return page + QStringLiteral("?country=") + repLocation;
}

// With a body of 100, links of 20 and a scale of 1 the panel is 100 + 40 + 80 = 220 high.
qreal RepAddressOnMapPresentationModel::panelHeight(qreal bodyHeight, qreal linkHeight, qreal scale)
{
    return bodyHeight + 2 * linkHeight + PANEL_EXTRA * scale;
}

// In an app 800 high with a panel of 220 and a scale of 1, the view starts at 48 and is 532 high.
// qMax stops the height at 0 when header and panel together are taller than the app.
QRectF RepAddressOnMapPresentationModel::webViewRect(qreal appWidth, qreal appHeight,
                                                     qreal panelHeight, qreal scale)
{
    const qreal top = HEADER_HEIGHT * scale;
    return {0, top, appWidth, qMax<qreal>(0, appHeight - panelHeight - top)};
}

// With the same figures the result is 800 - 220 - 48 + 35 = 567.
qreal RepAddressOnMapPresentationModel::panelY(qreal appHeight, qreal panelHeight, qreal scale)
{
    return appHeight - panelHeight - HEADER_HEIGHT * scale + PANEL_OFFSET * scale;
}

void RepAddressOnMapPresentationModel::prepareStore()
{
    // The store is made and connected once and then reused, so a repeated call does not forward
    // ready twice.
    if (!m_store) {
        m_store = WebLocalStore::create();
        m_store->setParent(this);
        connect(m_store, &WebLocalStore::ready, this,
                &RepAddressOnMapPresentationModel::storeReady);
    }
    m_store->prepare();
}

void RepAddressOnMapPresentationModel::attachPage(NativeWebView* view, const QString& address)
{
    if (!view)
        return;
    if (!m_bridge)
        m_bridge = new ScriptBridge(this);
    m_bridge->attach(view);
    const auto nothing = [](const QJsonArray&) { return std::optional<QJsonValue>(); };
    m_bridge->registerFunction(QStringLiteral("locationAddress"),
                               {QJsonValue::Object, QJsonValue::String}, nothing);
    m_bridge->registerFunction(QStringLiteral("locationAddressNotFound"), {QJsonValue::Object},
                               nothing);
    m_bridge->registerFunction(QStringLiteral("addressFound"), {QJsonValue::String}, nothing);
    // Connected before the load starts, so that the page's completion cannot be missed.
    connect(view, &NativeWebView::complete, this, &RepAddressOnMapPresentationModel::onPageLoaded);
    if (!address.isEmpty())
        m_bridge->load(address);
}

void RepAddressOnMapPresentationModel::onPageLoaded()
{
    // Only the first completion counts. Nothing here sets the flag back, so pageLoadedChanged goes
    // out at most once.
    if (m_pageLoaded)
        return;
    m_pageLoaded = true;
    Q_EMIT pageLoadedChanged();
}

void RepAddressOnMapPresentationModel::release()
{
    if (m_store)
        m_store->cancel();
    if (m_bridge) {
        // The view is read from the bridge, so its signals must be disconnected before
        // attach(nullptr) takes it away.
        if (m_bridge->view())
            disconnect(m_bridge->view(), nullptr, this, nullptr);
        m_bridge->attach(nullptr);
    }
}

void RepAddressOnMapPresentationModel::tearDown()
{
    release();
}

QString RepAddressOnMapPresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}

void RepAddressOnMapPresentationModel::openPrivacyStatement()
{
    if (EventBus* events = bus())
        events->raise(AppEvent::OPEN_PRIVACY_STATEMENTS);
}

void RepAddressOnMapPresentationModel::openGooglePrivacyStatement()
{
    if (!m_network || !m_network->hasNetworkConnection()) {
        AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                                text(QStringLiteral("global_title_error")));
        return;
    }
    InAppBrowserEvent request(InAppBrowserEvent::OPEN_BROWSER,
                              text(QStringLiteral("global_google_privacy_txt")),
                              text(QStringLiteral("global_google_privacy_url")));
    request.setField(InAppBrowserEvent::VIEW_PAGE_NAME, GOOGLE_PRIVACY_PAGE);
    request.setField(InAppBrowserEvent::VIEW_PAGE_SECTION, SECTION);
    if (EventBus* events = bus())
        events->dispatch(request);
}
