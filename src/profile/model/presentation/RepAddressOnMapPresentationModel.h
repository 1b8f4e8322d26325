#pragma once

#include "controls/managers/WebLocalStore.h"
#include "controls/utils/ScriptBridge.h"
#include "core/context/PresentationModel.h"
#include "platform/web/NativeWebView.h"

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppConfigModel;
class LanguageModel;
class NetworkManager;

// The address map's rules: the map page's address for a position, the layout of the web view
// and of the panel below it, the web view's store and script bridge, and the two links.
//
// A position is shown only when it is a latitude and a longitude in decimals ("-33.92,18.42"):
// the text goes into the address as it is, so anything else must not reach it. The page may
// call "locationAddress", "locationAddressNotFound" and "addressFound", which change nothing.
class RepAddressOnMapPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pageLoaded READ pageLoaded NOTIFY pageLoadedChanged)
public:
    static constexpr qreal HEADER_HEIGHT = 48;
    static constexpr qreal PANEL_EXTRA = 80;
    static constexpr qreal PANEL_OFFSET = 35;

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    // The position goes into the page address unencoded, so only a pair of decimal numbers may.
    static bool isPosition(const QString& repLocation);
    // farGoogleMapUrl + "?country=" + repLocation; "" (logged) for a position that is none. A
    // packaged page is read from the package.
    Q_INVOKABLE QString mapAddress(const QString& repLocation) const;
    // The panel: its body text, the two links and the spacing around them.
    Q_INVOKABLE static qreal panelHeight(qreal bodyHeight, qreal linkHeight, qreal scale);
    // Below the header, above the panel, the app's width.
    Q_INVOKABLE static QRectF webViewRect(qreal appWidth, qreal appHeight, qreal panelHeight,
                                          qreal scale);
    Q_INVOKABLE static qreal panelY(qreal appHeight, qreal panelHeight, qreal scale);

    // Asks for the web view's store; storeReady() follows unless release() comes first.
    Q_INVOKABLE void prepareStore();
    // The view made on storeReady: the page's functions, then the map page, when there is one.
    Q_INVOKABLE void attachPage(NativeWebView* view, const QString& address);
    // Stops waiting for the store and leaves the page.
    Q_INVOKABLE void release();
    bool pageLoaded() const { return m_pageLoaded; }
    ScriptBridge* bridge() const { return m_bridge; }

    Q_INVOKABLE void openPrivacyStatement();
    Q_INVOKABLE void openGooglePrivacyStatement();

Q_SIGNALS:
    void storeReady();
    void pageLoadedChanged();

protected:
    void tearDown() override;

private:
    QString text(const QString& key) const;
    void onPageLoaded();

    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    QPointer<WebLocalStore> m_store;
    QPointer<ScriptBridge> m_bridge;
    bool m_pageLoaded = false;
};
