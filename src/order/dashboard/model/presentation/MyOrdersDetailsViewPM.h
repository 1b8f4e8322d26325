#pragma once

#include "core/context/PresentationModel.h"
#include "order/model/model/vo/OrderItemVO.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class BexaMobileApp;
class Event;
class GlobalViewManager;
class ICustomerDetailsModel;
class IPageLoadTracker;
class IPricingDetailModel;
class ISavedOrderDetail;
class IServiceDirectory;
class ISyncState;
class LanguageModel;
class OrderItemEditRule;
class PopOverView;
struct FullRepOrderingVO;
struct RepPendingOrderDetailVO;

// The saved order detail screen's model, one per screen instance: loads the selected order's
// detail, sends line edits and deletions through the pending order model, turns their answers
// into the screen's events and holds what the screen shows (header texts, sorted lines, the
// state of the continue button). One request at a time runs under the busy overlay.
class MyOrdersDetailsViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool bkFromDetailView READ bkFromDetailView NOTIFY detailChanged)
    Q_PROPERTY(QVariantMap rowConfig READ rowConfig NOTIFY wired)
    Q_PROPERTY(QVariantList sortEntries READ sortEntries NOTIFY detailChanged)
    Q_PROPERTY(QString sortId READ sortId NOTIFY detailChanged)
    Q_PROPERTY(QVariantMap header READ header NOTIFY detailChanged)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY detailChanged)
    Q_PROPERTY(bool detailShown READ detailShown NOTIFY detailChanged)
    Q_PROPERTY(bool continueEnabled READ continueEnabled NOTIFY detailChanged)
    Q_PROPERTY(QString state READ state NOTIFY detailChanged)
    Q_PROPERTY(QString errorBanner READ errorBanner NOTIFY detailChanged)
public:
    static inline const QString SCREEN_NAME = QStringLiteral("my_order_detail");
    static inline const QString EDIT_POP_OVER = QStringLiteral("OrderItemEditPopOverView");
    static inline const QString CUSTOMER_PICKER = QStringLiteral("CustomerListPopOverView");
    static constexpr int PICKER_DELAY_MS = 500;

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Runs each time a screen instance becomes active, with the data it was pushed with.
    Q_INVOKABLE void activate(const QVariant& navData);
    Q_INVOKABLE void loadPendingOrderDetails();
    void deleteOrderDetailItem(const OrderItemVO& line);
    // edit: {ordDetlId, qty, [custId], [prsnlInd]}.
    Q_INVOKABLE void editOrderDetailItem(const QVariantMap& edit);
    Q_INVOKABLE bool isOneItemInvalid() const;

    // The screen's answer to SHOW_MY_ORDER_DETAIL: shows the detail, or leaves when a
    // successful edit emptied the order.
    Q_INVOKABLE void showDetail();
    Q_INVOKABLE void showNotFound();
    // data: {message}.
    Q_INVOKABLE void showOrderReturnError(const QVariant& data);
    Q_INVOKABLE void showErrorBanner(const QString& message);
    Q_INVOKABLE void sortBy(const QString& sortId);
    // The line of a row asked to be edited: a new line edit pop-over for it.
    Q_INVOKABLE void editLine(const QVariant& line);
    // The line of a row asked to be removed: the confirmation, whose main button deletes it.
    Q_INVOKABLE void confirmDelete(const QVariant& line);
    Q_INVOKABLE void onDeleteSuccess();
    Q_INVOKABLE void quickAdd();
    Q_INVOKABLE void continueToCheckout();
    Q_INVOKABLE void back();

    bool bkFromDetailView() const { return m_bkFromDetailView; }
    QVariantMap rowConfig() const;
    QVariantList sortEntries() const;
    QString sortId() const { return m_sortId; }
    QVariantMap header() const { return m_header; }
    QVariantList lines() const;
    QList<OrderItemVO> shownLines() const { return m_lines; }
    bool detailShown() const { return m_state == QLatin1String("detail"); }
    bool continueEnabled() const { return m_continueEnabled; }
    // "" before the first answer, "detail", "notFound" or "empty" (after an order return
    // error).
    QString state() const { return m_state; }
    QString errorBanner() const { return m_errorBanner; }
    bool ordPlaced() const { return m_ordPlaced; }
    // The pop-over's rules of the edit opened last; null for none.
    OrderItemEditRule* editRule() const { return m_editRule; }
    OrderItemVO selectedItem() const { return m_selectedItem; }

Q_SIGNALS:
    void wired();
    void detailChanged();

protected:
    void tearDown() override;

private:
    void onDetailsLoaded();
    void onDetailsNotFound();
    void onOrderReturnError(const Event& event);
    void onMergeSuccess();
    void onMergeFailed(const Event& event);
    void onTotal(const Event& event, bool hideBusy);
    void onResultError(const Event& event);
    void onCustomerPicked();
    void openCustomerPicker();
    void errorAlert(const QString& code, const QString& message) const;
    void leave();
    void pop(bool setBackward);
    void push(const QString& screen, const QVariant& data = {}) const;
    void applyLines();
    void reloadAfterChange();
    QString deadlineText(const RepPendingOrderDetailVO& detail) const;
    QString text(const QString& key) const;
    const FullRepOrderingVO* ordering() const;
    QString marketCode() const;

    ISavedOrderDetail* m_orders = nullptr;
    IPricingDetailModel* m_pricing = nullptr;
    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    ISyncState* m_sync = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    GlobalViewManager* m_views = nullptr;
    ICustomerDetailsModel* m_customers = nullptr;
    BexaMobileApp* m_app = nullptr;
    IServiceDirectory* m_services = nullptr;

    bool m_bkFromDetailView = false;
    bool m_isDelete = false;
    bool m_ordPlaced = false;
    bool m_continueEnabled = false;
    bool m_quickAddTapped = false;
    bool m_continueTapped = false;
    QString m_sortId;
    QString m_state;
    QString m_errorBanner;
    QString m_selOdrCustName;
    QVariantMap m_header;
    QList<OrderItemVO> m_lines;
    OrderItemVO m_selectedItem;
    QPointer<OrderItemEditRule> m_editRule;
    QPointer<PopOverView> m_editor;
    QPointer<PopOverView> m_picker;
};
