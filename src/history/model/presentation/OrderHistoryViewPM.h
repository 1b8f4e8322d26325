/*
 * Declares the state and entry points that a QML order history screen binds to. The screen calls
 * the invokable methods and reads the results back through read-only properties, which share one
 * change signal. Collaborators are held as pointers that start null, and the overrides of wire and
 * subscribe are where the base class hands in the context and the event bus. Payment and reopening
 * have private handlers for their outcomes, separate from the calls that start them.
 */
#pragma once

#include "core/context/PresentationModel.h"
#include "history/model/vo/OrderHistoryVO.h"
#include "history/ui/renderers/OrderHistoryRowRule.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class CodeLookupConfigModel;
class CounterModel;
class Event;
class GlobalViewManager;
class IOrderReopening;
class IPaymentModel;
class LanguageModel;
class NetworkManager;
class OrderHistoryModel;
struct FullRepOrderingVO;

// The order history screen's model, one per screen: the loading decision on activation, the
// kept list shown sorted, a row's reopening or detail, and the payment of a row's invoice.
class OrderHistoryViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString pageName READ pageName NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QVariantList sortOptions READ sortOptions NOTIFY changed)
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY changed)
    Q_PROPERTY(bool sortVisible READ sortVisible NOTIFY changed)
    Q_PROPERTY(bool noOrdersVisible READ noOrdersVisible NOTIFY changed)
    Q_PROPERTY(QString noOrdersText READ noOrdersText NOTIFY changed)
public:
    // These ids are shared by the whole program as one object each, and they are built during
    // static initialisation, so another file's static initialiser must not rely on them.
    static inline const QString SORT_DATE = QStringLiteral("date");
    static inline const QString SORT_PRICE = QStringLiteral("price");
    // The order history entry of the representative's menu.
    static constexpr int MENU_POSITION = 5;

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Each time the screen becomes active.
    Q_INVOKABLE void activate();
    Q_INVOKABLE void loadOrderHisotryList();
    Q_INVOKABLE void makePayment(const QVariantMap& request);
    Q_INVOKABLE void sortBy(const QString& id);
    // The row events of the list: a tap on the row, a tap on its payment link.
    Q_INVOKABLE void itemClick(int row);
    Q_INVOKABLE void showPaymentScreen(int row);

    QString title() const { return m_title; }
    QString pageName() const { return m_pageName; }
    // The list is returned by value; changing the returned copy leaves m_rows as it was.
    QVariantList rows() const { return m_rows; }
    QVariantList sortOptions() const { return m_sortOptions; }
    int sortIndex() const { return m_sortIndex; }
    bool sortVisible() const { return m_sortVisible; }
    bool noOrdersVisible() const { return m_noOrders; }
    // Unlike the other getters, this one has no field of its own behind it and works out its text
    // on each read.
    QString noOrdersText() const;

Q_SIGNALS:
    // The one notifier of all eight properties: assigning a field does not refresh the screen
    // until this is emitted, and one emission makes QML read every bound property again.
    void changed();

protected:
    void tearDown() override;

private:
    QString text(const QString& key) const;
    const FullRepOrderingVO* ordering() const;
    void updateCounters();
    bool loadIsDue();
    void showList();
    void showNoOrders();
    void applySort(const QString& id);
    void refreshRows();
    OrderHistoryRowRule::Settings rowSettings() const;
    bool reopenIfAllowed(const OrderHistoryVO& order);
    void onPaymentSuccess(const Event& event);
    void onPaymentFailure(const Event& event);
    void onReopened();
    void onReopenFailed(const Event& event);
    void alert(const QString& message) const;
    // Without a second argument the screen is given an invalid QVariant, meaning no data.
    void push(const QString& screen, const QVariant& data = {});

    OrderHistoryModel* m_model = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    CodeLookupConfigModel* m_codes = nullptr;
    CounterModel* m_counters = nullptr;
    NetworkManager* m_network = nullptr;
    IPaymentModel* m_payment = nullptr;
    IOrderReopening* m_reopening = nullptr;
    // A QPointer becomes null by itself when the object it points to is destroyed, so it has to be
    // tested at each use, not just once after wiring.
    QPointer<GlobalViewManager> m_views;
    QString m_title;
    QString m_pageName;
    QVariantList m_rows;
    QVariantList m_sortOptions;
    int m_sortIndex = 0;
    // Both flags start false, so a screen bound to them shows neither the sorting nor the empty
    // notice until one is set.
    bool m_sortVisible = false;
    bool m_noOrders = false;
};
