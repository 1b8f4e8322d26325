#pragma once

#include "core/context/PresentationModel.h"
#include "offers/model/vo/OfferWishlistItemVO.h"
#include "offers/ui/comp/OfferOverlayState.h"
#include "offers/ui/comp/VariationsGroupRule.h"
#include "OffersPresentationModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class IPageLoadTracker;
class IPendingOrderTypes;
class IProdTypeLimitModel;
class LanguageModel;
struct FullRepOrderingVO;

// The add sequence of the variations pop-over: up to 20 variation rows (the first one fixed),
// their total against the opener's required quantity, the product-type limit (a restricting one
// blocks the tap, another asks once), the new-order question, the confirmation or add-customer
// overlay, one merge line per row with a quantity, the analytics click, and the merge results
// that close the pop-over. Inside the checkout the checkout's order type is used as it is:
// only a pop-over opened from the menu asks whether a pending order of the type exists.
class OfferVariationsFlow : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OffersPresentationModel* presentationModel MEMBER m_pm NOTIFY changed)
    Q_PROPERTY(OfferOverlayState* overlay MEMBER m_overlay NOTIFY changed)
    Q_PROPERTY(OfferOverlayState* customerOverlay MEMBER m_customerOverlay NOTIFY changed)
    Q_PROPERTY(int requiredQuantity MEMBER m_required NOTIFY changed)
    Q_PROPERTY(bool isDemoItem MEMBER m_demo NOTIFY changed)
    Q_PROPERTY(bool overlayVisibilty MEMBER m_overlayVisible NOTIFY changed)
    Q_PROPERTY(bool navigationFromMainMenu READ navigationFromMainMenu NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool moreRowsAllowed READ moreRowsAllowed NOTIFY rowsChanged)
    Q_PROPERTY(int totalQuantity READ totalQuantity NOTIFY quantitiesChanged)
    Q_PROPERTY(bool addEnabled READ addEnabled NOTIFY quantitiesChanged)
    Q_PROPERTY(int prodLimit READ prodLimit NOTIFY changed)
    Q_PROPERTY(bool restricted READ restricted NOTIFY changed)
    Q_PROPERTY(bool showCustomerList READ showCustomerList NOTIFY changed)
public:
    static constexpr int MAX_ROWS = 20;
    static constexpr int NEW_ORDER_DELAY_MS = 200;
    static inline const QString PAGE_NAME = QStringLiteral("Order Summary: Offers: Variations");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // The opener's data: product (the offer), ordType, prodType, navigationFromMainMenu. Looks
    // the limit up ("DEMO" for a demo item).
    Q_INVOKABLE void configure(const QVariantMap& data);
    // The first row, which has no id and no remove icon.
    Q_INVOKABLE void addFirstRow(double scrollPos);
    // The add-more link: a row with the next id; nothing once 20 rows exist.
    Q_INVOKABLE bool addRow(double scrollPos);
    // A row's group is built: its quantity and choice count from now on.
    Q_INVOKABLE void attachRow(const QString& id, VariationsGroupRule* rule);
    // A row's remove icon.
    Q_INVOKABLE void removeRow(const QString& id);
    Q_INVOKABLE void addTapped();
    // The confirmation overlay's addToOrder.
    Q_INVOKABLE void overlayConfirmed();
    // The add-customer overlay's addToOrder.
    Q_INVOKABLE void customerConfirmed();
    // An item's price in the market's currency format.
    Q_INVOKABLE QString priceText(const QVariant& amount) const;

    bool navigationFromMainMenu() const { return m_fromMenu; }
    QVariantList rows() const { return m_rowSpecs; }
    bool moreRowsAllowed() const { return m_rowSpecs.size() < MAX_ROWS; }
    int totalQuantity() const { return m_total; }
    bool addEnabled() const;
    int prodLimit() const { return m_limit; }
    bool restricted() const { return m_restricted; }
    bool showCustomerList() const;
    // The lines an add would send, one per row with a quantity, in row order.
    QList<OfferWishlistItemVO> selection(const QString& orderType, const QString& customer) const;

Q_SIGNALS:
    void changed();
    void rowsChanged();
    // One row more at the end, {rowId, removable, rowScroll}; the row at index is gone.
    void rowAdded(const QVariantMap& row);
    void rowRemoved(int index);
    void quantitiesChanged();
    void overlayRequested();
    void customerOverlayRequested();
    // The add-customer overlay is put away at once.
    void customerOverlayDismissed();
    // The pop-over closes now; notify: raise showNotification on it.
    void finished(bool notify);

protected:
    void tearDown() override;

private:
    struct Row {
        QString id;
        QPointer<VariationsGroupRule> rule;
    };

    const FullRepOrderingVO& ordering() const;
    QString text(const QString& key) const;
    void appendRow(const QString& id, bool removable, double scrollPos);
    void recount();
    void setEnabledByTotal();
    void raiseTotal();
    bool anyOverLimit() const;
    void goAhead();
    void askQuantity();
    void onQuantityConfirmed();
    void askNewOrder();
    bool sendWithOverlay();
    void send(const QString& orderType, const QString& customer);
    void trackClick(const QList<OfferWishlistItemVO>& items);
    void onMergeSuccess();
    void finish(bool success);
    void releasePresentationModel();

    QPointer<OffersPresentationModel> m_pm;
    QPointer<OfferOverlayState> m_overlay;
    QPointer<OfferOverlayState> m_customerOverlay;
    AppConfigModel* m_appConfig = nullptr;
    IPendingOrderTypes* m_orderTypes = nullptr;
    IProdTypeLimitModel* m_limits = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    LanguageModel* m_language = nullptr;
    int m_required = 0;
    bool m_demo = false;
    bool m_overlayVisible = true;
    bool m_fromMenu = false;
    QString m_ordType;
    QString m_prodType;
    QString m_sectionId;
    QVariantList m_rowSpecs;
    QList<Row> m_rows;
    int m_nextId = 0;
    int m_limit = 999;
    bool m_restricted = false;
    int m_total = 0;
    // Starts off; follows the total after every change and removal; a restricted limit turns
    // it off on the tap until the next change.
    bool m_enabled = false;
    bool m_sent = false;
    // After this pop-over's merge succeeded add stays off, so a failed reload cannot merge twice.
    bool m_merged = false;
    bool m_finished = false;
};
