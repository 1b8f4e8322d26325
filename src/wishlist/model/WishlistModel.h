#pragma once

#include "configuration/model/vo/OrderTypeVO.h"
#include "core/events/EventKey.h"
#include "core/model/RecordListModel.h"
#include "core/service/GatewayModel.h"
#include "IWishlistBrochureUpdate.h"
#include "IWishlistModel.h"
#include "launch/model/IWishlistRefresh.h"
#include "wishlist/model/vo/WishlistItemVO.h"
#include "WishlistGroups.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

class AppConfigModel;
class CodeLookupConfigModel;
class IBrochureProductLookup;
class IPageLoadTracker;
class IRepItemLookup;
class IRepProfileModel;
struct RepProfileVO;
class LocalDataModel;

// The bag: its lines in memory and in "WishlistItemVO_Tbl", the bag count, the grouping of a
// representative's bag by customer, the refresh of lines from brochure and catalogue data, and
// the bag's services: item validation ("validateItems", for the whole bag or one order type
// after another), the representative check ("getRepInfo"), the customer e-mail check
// ("custProfileValidate") and customer orders ("SubmitCustomerOrder").
//
// wishlistItems is the one list every holder shares: the lines are held by shared pointer, so a
// line a screen removes from or puts into it is removed from or put into the bag, and a change
// made through SharedRecords redraws every view of it.
//
// Every answer is read under the call it was sent for; a per-order-type run ignores answers of
// a run it replaced.
class WishlistModel : public GatewayModel,
                      public IWishlistRefresh,
                      public IWishlistModel,
                      public IWishlistBrochureUpdate {
    Q_OBJECT
    Q_PROPERTY(RecordListModel* wishlistItems READ wishlistItems CONSTANT)
    Q_PROPERTY(int totalItems READ totalItems WRITE setTotalItems NOTIFY totalItemsChanged)
    Q_PROPERTY(int totalItemsLength READ totalItemsLength NOTIFY totalItemsLengthChanged)
    Q_PROPERTY(int totalOrderType READ totalOrderType NOTIFY orderTypeRunChanged)
    Q_PROPERTY(int orderCounter READ orderCounter NOTIFY orderTypeRunChanged)

public:
    static inline const QString VALIDATE_ITEMS = QStringLiteral("validateItems");
    static inline const QString SUBMIT_FOR_CUSTOMER = QStringLiteral("submitOrderForCustomer");
    static inline const QString SUBMIT_FOR_REP = QStringLiteral("submitOrderForRep");
    static inline const QString GET_REP_INFO = QStringLiteral("getRepInfo");
    static inline const QString VALIDATE_CUSTOMER = QStringLiteral("validateCustomer");

    explicit WishlistModel(QObject* parent = nullptr);

    void wire(Context& context) override;

    RecordListModel* wishlistItems() const { return m_items; }
    QList<WishlistItemPtr> items() const;
    int totalItems() const { return m_totalItems; }
    void setTotalItems(int total);
    // The quantities of the valid lines.
    int totalItemsLength() const override;
    int lineCount() const override { return int(items().size()); }
    QStringList heldPictures() const override;
    int totalOrderType() const { return int(m_typeGroups.size()); }
    int orderCounter() const { return m_orderCounter; }
    const QList<WishlistGroup>& repOrdersCollection() const { return m_repOrders; }

    // The line as a WishlistItemVO, a WishlistItemPtr or a map of its fields; anything else
    // adds nothing.
    void addItem(const QVariant& item) override;
    // Merges the line into a matching one or puts it at the top, stores the bag and announces
    // the count.
    void addItem(const WishlistItemPtr& line);
    void updateItem(const WishlistItemPtr& line);
    void updateItemToDB(const WishlistItemPtr& line);
    void deleteItem(const WishlistItemPtr& line);
    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void resetModel() override;
    Q_INVOKABLE void syncWishlist() override;
    Q_INVOKABLE void updateItemByBrochureData() override;
    Q_INVOKABLE void createRepOrderCollection();

    static int customerSortFunction(const WishlistItemVO& a, const WishlistItemVO& b);
    static int orderTypeSortFunction(const WishlistItemVO& a, const WishlistItemVO& b);
    static QString doubleDigitFormat(int number);

    Q_INVOKABLE void verifyItems();
    Q_INVOKABLE void verifyItemsByOrderType();
    // Also becomes the analytics product string a later submission answer reports.
    Q_INVOKABLE QString getProductItems();
    Q_INVOKABLE QString getProductIds() const;
    Q_INVOKABLE QString getProductIdsForWishlist() const;

    Q_INVOKABLE void getRepInfo(bool addCustomer = false);
    Q_INVOKABLE void validateCustomer(const QString& email);
    Q_INVOKABLE void submitOrder();
    void submitOrderForRep(const QList<WishlistItemPtr>& lines);
    // A customer order answer's text (SUBMIT_ORDER_SUCCESS_BY_REP's evt): recorded and raised
    // as SUBMIT_ORDER_SUCCESS when it holds "custOrderResponse".
    Q_INVOKABLE void resultHandlerForSubmit(const QString& answerText);

    // The analytics strings of the last submission (or of getProductItems).
    QString productString() const { return m_productString; }
    QString campaignString() const { return m_campaignString; }

Q_SIGNALS:
    void totalItemsChanged();
    void totalItemsLengthChanged();
    void orderTypeRunChanged();
    void repOrdersCollectionChanged();

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    WishlistItemPtr findMatch(const WishlistItemVO& line) const;
    int storedQuantity(const WishlistItemVO& line) const;
    void raiseCount();
    void refreshFromBrochure(const WishlistItemPtr& line);
    void refreshFromCatalogue(const WishlistItemPtr& line);
    bool takesBrochureImages(const WishlistItemVO& line) const;

    bool isRep() const;
    QString orderCampaignYear(bool fromProfile) const;
    QString orderCampaignNr(bool fromProfile) const;
    QString defaultCampaignValue(const QString& key) const;
    QString repValue(QString RepProfileVO::*field) const;
    void askForOrderTypeGroup();
    // The first order type of the market settings with that label, ignoring case.
    std::optional<OrderTypeVO> findOrderType(const QString& label) const;
    void readOrderTypeAnswer(const GatewayAnswer& answer);
    void endOrderTypeRun();
    QVariantMap customerOrderFields(const QList<WishlistItemPtr>& lines, const QString& custId,
                                    const QString& version, const QString& submitter);

    void readRepInfo(const GatewayAnswer& answer);
    void readCustomerCheck(const GatewayAnswer& answer);
    void readCustomerCheckRefusal(const GatewayAnswer& answer);
    void readRepOrder(const GatewayAnswer& answer);
    void handleSubmitAnswer(const QJsonObject& body);
    void raiseFailure(const EventKey& key, const GatewayAnswer& answer);
    void trackSubmission(const QString& section, const QString& view, const QString& pageName,
                         const QJsonObject& response);
    bool isCurrentRun(const GatewayAnswer& answer) const;

    RecordListModel* m_items = nullptr;
    int m_totalItems = 0;
    QList<WishlistGroup> m_repOrders;

    QList<WishlistGroup> m_typeGroups;
    int m_orderCounter = 0;
    QVariantList m_typeResults;
    // Each run's calls carry its number, so an answer of a replaced run is left unread.
    quint64 m_run = 0;
    QString m_productString;
    QString m_campaignString;

    AppConfigModel* m_appConfig = nullptr;
    LocalDataModel* m_localData = nullptr;
    CodeLookupConfigModel* m_codeLookup = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    IRepProfileModel* m_repProfile = nullptr;
    IBrochureProductLookup* m_brochures = nullptr;
    IRepItemLookup* m_repItems = nullptr;
};
