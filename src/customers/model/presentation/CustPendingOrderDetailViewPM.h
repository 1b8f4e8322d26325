#pragma once

#include "configuration/model/vo/OrderTypeVO.h"
#include "core/context/PresentationModel.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "customers/model/vo/CustPendingOrderDetailVO.h"
#include "customers/model/vo/CustPendingOrderItemVO.h"
#include "customers/model/vo/CustPendingOrderVO.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <exception>
#include <optional>

class AppConfigModel;
class CodeLookupConfigModel;
class CounterModel;
class CustPendingOrderModel;
class CustomerDetailsModel;
class Event;
class GlobalViewManager;
class IPageLoadTracker;
class LanguageModel;
class NetworkManager;

// The customer pending order detail screen's model, one per screen. It loads the order's
// detail (after the list when a push message opened the screen), asks for the validation of
// its lines in the offered order types and applies the results for the chosen one, removes
// lines, accepts or rejects the order, and closes the screen with the values the list screen
// reads: {bckFrmDetailView, callRepPendingOrder}.
//
// The shown detail is a copy of the one the model attached to its list entry; every change
// (validation results, a removed line) is written back through updateCustPendingOrderVO, so
// both hold the same lines.
class CustPendingOrderDetailViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY shownChanged)
    Q_PROPERTY(bool detailShown READ detailShown NOTIFY shownChanged)
    Q_PROPERTY(QVariantMap orderBox READ orderBox NOTIFY shownChanged)
    Q_PROPERTY(QVariantMap rowSettings READ rowSettings NOTIFY shownChanged)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY linesChanged)
    Q_PROPERTY(QVariantList orderTypes READ orderTypes NOTIFY shownChanged)
    Q_PROPERTY(QVariantList reasons READ reasons NOTIFY shownChanged)
    Q_PROPERTY(QVariant shownOrder READ shownOrder NOTIFY shownChanged)
    Q_PROPERTY(bool acceptEnabled READ acceptEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool confirmEnabled READ confirmEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool rejectPanelShown READ rejectPanelShown NOTIFY stateChanged)
    Q_PROPERTY(bool rejectPanelOpen READ rejectPanelOpen NOTIFY stateChanged)
    Q_PROPERTY(bool dimmed READ dimmed NOTIFY stateChanged)
    Q_PROPERTY(bool rejectFlag READ rejectFlag NOTIFY stateChanged)
    Q_PROPERTY(bool customerFound READ customerFound NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
public:
    static inline const QString CLASS_NAME = QStringLiteral("CustPendingOrderDetailViewPM");
    static inline const QString SECTION = QStringLiteral("Orders");
    static inline const QString VIEW = QStringLiteral("CustPendingOrderDetail");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // ---- The screen ------------------------------------------------------------------------
    // Each time the screen becomes active, with its data: an order record, or a push
    // message's {isNotification, ordId}.
    Q_INVOKABLE void activate(const QVariant& viewData);
    Q_INVOKABLE void pickOrderType(int index);
    Q_INVOKABLE void accept();
    Q_INVOKABLE void openRejectPanel();
    Q_INVOKABLE void pickReason(int index);
    Q_INVOKABLE void cancelReject();
    // The reject panel has slid out of sight.
    Q_INVOKABLE void rejectPanelClosed();
    Q_INVOKABLE void dimmingTapped();
    Q_INVOKABLE void confirmReject();
    // A row's confirmed removal, data {itemVO}.
    Q_INVOKABLE void removeLine(const QVariant& data);
    // The action bar's back control.
    Q_INVOKABLE void back();
    // A tap on the order box.
    Q_INVOKABLE void openCustomerDetails();

    // ---- The operations --------------------------------------------------------------------
    bool isOneItemInvalid() const;
    void validateItems(const CustPendingOrderDetailVO& detail);
    void deleteItem(const CustPendingOrderItemVO& line, const QString& ordId);
    void loadPendingOrderDetail(const QString& ordId);
    void loadCustomerList();
    void acceptCustPendingOrder(const CustPendingOrderVO& order, const OrderTypeVO& orderType);
    void rejectCustPendingOrder(const CustPendingOrderVO& order, const QString& reasonCd);
    void validateItemSuccess();

    // ---- State -----------------------------------------------------------------------------
    QString title() const;
    bool detailShown() const { return m_detailShown; }
    QVariantMap orderBox() const;
    QVariantMap rowSettings() const;
    QVariantList lines() const;
    QVariantList orderTypes() const;
    QVariantList reasons() const { return m_reasons; }
    QVariant shownOrder() const;
    bool acceptEnabled() const { return m_acceptEnabled; }
    bool confirmEnabled() const { return m_confirmEnabled; }
    bool rejectPanelShown() const { return m_rejectPanelShown; }
    bool rejectPanelOpen() const { return m_rejectPanelOpen; }
    bool dimmed() const { return m_dimmed; }
    bool rejectFlag() const { return m_rejectFlag; }
    bool customerFound() const { return m_customerFound; }
    QString message() const { return m_message; }

    const CustPendingOrderDetailVO& pendingOrderDetailVO() const { return m_detail; }
    const OrderTypeVO& selectedOrderType() const { return m_selectedOrderType; }
    const QVariantList& validationList() const { return m_validationList; }
    QString selectedOrderID() const { return m_selectedOrderID; }
    bool isNotification() const { return m_isNotification; }
    bool rejectClicked() const { return m_rejectClicked; }
    bool ordPlaced() const { return m_ordPlaced; }
    bool callRepPendingOrder() const { return m_callRepPendingOrder; }

Q_SIGNALS:
    void shownChanged();
    void linesChanged();
    void stateChanged();
    // The row at index shows a changed line.
    void lineChanged(int index, const QVariant& line);
    // The screen leaves the stack with this return object.
    void closed(const QVariantMap& returnObject);

protected:
    void tearDown() override;

private:
    QString text(const QString& key) const;
    QString errorText(const QString& code, const QString& message) const;
    bool refusedOffline();
    bool mustRemove(const char* which) const;
    void alert(const QString& message);
    void track(const QString& action, const QVariantMap& data);
    void updateBadge();
    void applyEnablingRule();
    void close();
    void setDimmed(bool on);
    void findCustomer();
    void buildReasons();

    void onListLoaded();
    void onListNotFound();
    void loadDetailAfterList();
    void reportValidationFailure(const std::exception& error);
    void onDetailLoaded(const Event& event);
    void onDetailNotFound(const Event& event);
    void onValidateSuccess(const Event& event);
    void onValidateFailed(const Event& event);
    void onPaiNotFound();
    void onDeleteSuccess();
    void onDeleteFailed(const Event& event);
    void onAcceptSuccess();
    void onAcceptFailed(const Event& event);
    void onRejectSuccess();
    void onRejectFailed(const Event& event);
    void onAppFailure();
    void showPendingOrderDetail();
    void onMyOrderNotFound(const Event& event);
    void showPendingOrdersView();
    void updateRenderer(const Event& event);
    void removeItemFromList();
    void onCustomerListLoaded();

    CustPendingOrderModel* m_model = nullptr;
    CustomerDetailsModel* m_customers = nullptr;
    CodeLookupConfigModel* m_codeLookups = nullptr;
    CounterModel* m_counter = nullptr;
    NetworkManager* m_network = nullptr;
    LanguageModel* m_language = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    QPointer<GlobalViewManager> m_views;

    // The presentation model's state.
    CustPendingOrderDetailVO m_detail;
    OrderTypeVO m_selectedOrderType;
    QVariantList m_validationList;
    QString m_selectedOrderID;
    QString m_custOrdIdFromNotification;
    bool m_isNotification = false;

    // The screen's state.
    std::optional<CustPendingOrderVO> m_shown;
    bool m_detailShown = false;
    bool m_customerFound = false;
    std::optional<CustomerDetailsVO> m_custDetailVO;
    bool m_rejectFlag = false;
    bool m_rejectClicked = false;
    bool m_ordPlaced = false;
    bool m_callRepPendingOrder = false;
    std::optional<CustPendingOrderItemVO> m_selectedItem;
    QList<OrderTypeVO> m_orderTypes;
    int m_orderTypeIndex = 0;
    QVariantList m_reasons;
    int m_reasonIndex = -1;
    bool m_acceptEnabled = false;
    bool m_confirmEnabled = false;
    bool m_rejectPanelShown = false;
    bool m_rejectPanelOpen = false;
    bool m_dimmed = false;
    // An accept request was sent and its answer has not come.
    bool m_acceptOut = false;
    bool m_rejectOut = false;
    bool m_closed = false;
    QString m_message;
};
