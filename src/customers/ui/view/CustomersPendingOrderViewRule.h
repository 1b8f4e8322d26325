#pragma once

#include "controls/utils/PullToRefresh.h"
#include "customers/model/vo/CustPendingOrderVO.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>

class CustPendingOrderModel;
class CustPendingOrderViewPM;
class RecordListModel;

// The customers' pending orders screen's rules: what the detail screen handed back, the order of
// the checks on activation, showing the list (a sorted copy of the model's orders, or the empty
// state), the sort drop-down, both pulls and a row's tap. The screen's QML feeds it the list's
// touches and the bus events it hears; the rule calls the presentation model for every load.
class CustomersPendingOrderViewRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CustPendingOrderViewPM* presentationModel MEMBER m_pm NOTIFY changed)
    Q_PROPERTY(RecordListModel* orders READ orders CONSTANT)
    Q_PROPERTY(QVariantList sortOptions READ sortOptions NOTIFY changed)
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY changed)
    Q_PROPERTY(bool listVisible READ listVisible NOTIFY changed)
    Q_PROPERTY(bool emptyVisible READ emptyVisible NOTIFY changed)
    Q_PROPERTY(bool sortVisible READ sortVisible NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool bkFromDetailView READ bkFromDetailView NOTIFY changed)
    Q_PROPERTY(bool callRepPendingOrder READ callRepPendingOrder NOTIFY changed)
    Q_PROPERTY(PullToRefresh* pull READ pull CONSTANT)
    // The market's date pattern of the rows, "MM/DD/YY" when it has none.
    Q_PROPERTY(QString dateFormat READ dateFormat NOTIFY changed)
public:
    enum SortOption { ByCampaign = 0, RecentlyAdded = 1, ByCustomer = 2 };
    Q_ENUM(SortOption)

    static constexpr double LIST_PULL = 150;
    static constexpr double EMPTY_PULL = 60;
    static inline const QString DETAIL_VIEW = QStringLiteral("CustomersPendingOrderDetailView");

    explicit CustomersPendingOrderViewRule(QObject* parent = nullptr);

    RecordListModel* orders() const { return m_orders; }
    QVariantList sortOptions() const;
    int sortIndex() const { return m_sortIndex; }
    bool listVisible() const { return m_listVisible; }
    bool emptyVisible() const { return m_emptyVisible; }
    bool sortVisible() const { return m_sortVisible; }
    bool isLoading() const { return m_isLoading; }
    bool bkFromDetailView() const { return m_bkFromDetailView; }
    bool callRepPendingOrder() const { return m_callRepPendingOrder; }
    PullToRefresh* pull() const { return m_pull; }
    QString dateFormat() const;

    // Orders sorted by an option of the drop-down, stable for equal keys.
    static void sortOrders(QList<CustPendingOrderVO>& orders, int option);

    // Creation: {bckFrmDetailView, callRepPendingOrder} from the detail screen, when it handed
    // an object back.
    Q_INVOKABLE void takeReturnObject(const QVariant& returnObject);
    // The screen became active, with the data it was pushed with.
    Q_INVOKABLE void activate(const QVariant& viewData);
    Q_INVOKABLE void showList();
    // A load ended without a list to show (a transport failure or an unreadable answer).
    Q_INVOKABLE void loadFailed();
    Q_INVOKABLE void sortBy(int option);

    // The pull over the list: press, the list's scroll position (negative past its top), lift.
    Q_INVOKABLE void pullBegan();
    Q_INVOKABLE void pullMoved(double scrollY);
    Q_INVOKABLE void pullEnded();
    // The empty state's scroll position changed.
    Q_INVOKABLE void emptyScrolled(double scrollY);

    // The shown order at index, a CustPendingOrderVO; invalid outside the list.
    Q_INVOKABLE QVariant orderAt(int index) const;
    Q_INVOKABLE void rowTapped(int index);
    // The header's back button: this screen is popped.
    Q_INVOKABLE void back();
    // The screen goes: the copy is emptied and dropped.
    Q_INVOKABLE void release();

Q_SIGNALS:
    void changed();

private:
    CustPendingOrderModel* model() const;
    int sortMinCount() const;
    bool online() const;
    void load();
    void startPullLoad();
    void fillOrders(QList<CustPendingOrderVO> orders);

    QPointer<CustPendingOrderViewPM> m_pm;
    RecordListModel* m_orders = nullptr;
    PullToRefresh* m_pull = nullptr;
    QList<CustPendingOrderVO> m_shown;
    int m_sortIndex = ByCampaign;
    bool m_listVisible = false;
    bool m_emptyVisible = false;
    bool m_sortVisible = false;
    bool m_isLoading = false;
    bool m_bkFromDetailView = true;
    bool m_callRepPendingOrder = false;
    bool m_released = false;
};
