#pragma once

#include "controls/managers/WebLocalStore.h"
#include "controls/utils/ScriptBridge.h"
#include "launch/model/vo/MarketVO.h"
#include "platform/web/NativeWebView.h"
#include "RepSearchPresentationModel.h"

#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include <optional>

class AppConfigModel;
class ILaunchModel;

// The map search: the market's map page in a web view, the position and address the page
// reports, and a search around that position.
//
// The page may call "locationAddress" ({k, B}, address), "locationAddressNotFound" and
// "addressFound", and only from the page the view loaded. A position counts only with finite
// k and B within the latitude and longitude ranges and an address of at most MAX_ADDRESS
// characters; anything else is ignored and logged. Nothing goes back to the page.
//
// The page address is farGoogleMapUrl over https (or the packaged page in demonstration mode)
// with the market's name, its first blank removed and percent-encoded, as "country".
class FindARepByMapPresentationModel : public RepSearchPresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pageLoaded READ pageLoaded NOTIFY stateChanged)
    Q_PROPERTY(bool webViewShown READ webViewShown NOTIFY stateChanged)
    Q_PROPERTY(bool hasPosition READ hasPosition NOTIFY stateChanged)
public:
    using RepSearchPresentationModel::RepSearchPresentationModel;

    static constexpr int MAX_ADDRESS = 1000;
    static inline const QString MODE = QStringLiteral("findARepByMap");

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void setUp() override;

    // The market display name of the last listed market with the user's market and language,
    // its first blank removed; "" without one.
    static QString countryValue(const QList<MarketVO>& markets, const QString& marketCode,
                                const QString& langCode);
    Q_INVOKABLE QString pageAddress() const;
    // The bottom group: the button, the two links and the spacing around them.
    Q_INVOKABLE static qreal bottomHeight(qreal buttonHeight, qreal scale);

    // Asks for the web view's store; storeReady() follows unless release() comes first.
    Q_INVOKABLE void prepareStore();
    // The view made on storeReady: the page's three functions, then the map page.
    Q_INVOKABLE void attachPage(NativeWebView* view);
    Q_INVOKABLE void release();

    // The page's report, checked as the bridge receives it.
    void onLocationAddress(const QJsonArray& arguments);

    Q_INVOKABLE void search();
    Q_INVOKABLE void showResults();
    Q_INVOKABLE void showNoResults();
    Q_INVOKABLE void openPrivacyStatement();
    Q_INVOKABLE void openGooglePrivacyStatement();

    bool pageLoaded() const { return m_pageLoaded; }
    bool webViewShown() const { return m_webViewShown; }
    bool hasPosition() const { return m_position.has_value(); }
    std::optional<QPair<double, double>> position() const { return m_position; }
    QString reportedAddress() const { return m_address; }
    ScriptBridge* bridge() const { return m_bridge; }

Q_SIGNALS:
    void stateChanged();
    void storeReady();
    // A page call that was refused, as logged.
    void ignored(const QString& reason);

protected:
    void tearDown() override;
    EventKey foundEvent() const override;
    EventKey notFoundEvent() const override;
    void onOutcome(bool found) override;

private:
    bool isDemonstration() const;
    void ignore(const QString& reason);
    void onSearchFailure();
    void showWebView();

    AppConfigModel* m_config = nullptr;
    ILaunchModel* m_launch = nullptr;
    QPointer<WebLocalStore> m_store;
    QPointer<ScriptBridge> m_bridge;

    std::optional<QPair<double, double>> m_position;
    QString m_address;
    bool m_pageLoaded = false;
    bool m_webViewShown = true;
    bool m_searching = false;
    bool m_released = false;
};
