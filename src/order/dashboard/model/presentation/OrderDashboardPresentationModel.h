#pragma once

#include "core/context/PresentationModel.h"
#include "DashboardFigures.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

class AppConfigModel;
class GlobalViewManager;
class ICustPendingOrderModel;
class IOffersModel;
class IOrderingBlock;
class IRepProfileModel;
class ISavedOrders;
class ISyncState;
class LanguageModel;
class LocalDataModel;
class NetworkManager;

// The order dashboard panel's model, one per panel: loads the customers' and then the
// representative's own pending orders when they are due, and asks the screen to redraw the
// panel when an answer came in, whoever asked for it (a sync, the sign-in, this screen).
class OrderDashboardPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool customerOrdersOn READ customerOrdersOn NOTIFY wired)
    // The panel's own texts by key, and the account summary with the overdue band's text: taken
    // once, when the model is wired with its panel, and kept for the panel's life.
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY wired)
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY wired)
public:
    static inline const QString STORED_ITEM_FAIL = QStringLiteral("isRepItemLoadAndParseFail");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    Q_INVOKABLE void loadCustomerPendingOrders();
    Q_INVOKABLE void loadRepOrders();
    // The catalogue retry of an activation: only after a failed load and while no retry alert
    // is open.
    Q_INVOKABLE void checkRepItemDataLoaded();
    // Starts the load the start rule picks; true when the panel is to redraw at once.
    Q_INVOKABLE bool applyStartRule();

    QVariantMap texts() const { return m_texts; }
    QVariantMap summary() const { return m_summary; }
    // What a redraw shows: overdue band, and the two tiles' values.
    Q_INVOKABLE QVariantMap figures() const;
    Q_INVOKABLE QString text(const QString& key) const;
    // slideBack: the transition of a pop.
    Q_INVOKABLE void pushScreen(const QString& name, const QVariant& data = {},
                                bool slideBack = false) const;
    Q_INVOKABLE void popScreen() const;

    // Tile actions: the screen to push, or empty when a notice was raised instead.
    Q_INVOKABLE QString newOrderTarget();
    Q_INVOKABLE QString overdueTarget();

    bool customerOrdersOn() const;
    DashboardFigures::Settings settings() const;

Q_SIGNALS:
    void wired();

private:
    QVariantMap shownTexts() const;
    QVariantMap shownSummary() const;
    void onCustomerOrdersAnswered();
    void onRepOrdersAnswered();
    bool syncing() const;
    bool online() const;

    ISavedOrders* m_repOrders = nullptr;
    ICustPendingOrderModel* m_custOrders = nullptr;
    IRepProfileModel* m_profile = nullptr;
    IOrderingBlock* m_orderingBlock = nullptr;
    LocalDataModel* m_local = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    IOffersModel* m_offers = nullptr;
    NetworkManager* m_network = nullptr;
    ISyncState* m_sync = nullptr;
    LanguageModel* m_language = nullptr;
    GlobalViewManager* m_views = nullptr;
    QVariantMap m_texts;
    QVariantMap m_summary;
};
