#pragma once

#include "core/context/PresentationModel.h"
#include "core/utils/Money.h"
#include "profile/model/vo/RepProfileVO.h"
#include "RepWishlistSortProxy.h"
#include "wishlist/model/vo/WishlistItemVO.h"
#include "wishlist/model/WishlistGroups.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class Event;
class IBrochureProductLookup;
class ICustomerDetailsModel;
class ICustomerUpSync;
class IFindMyRepProfileModel;
class IFindRepModel;
class IOrderTotalModel;
class IPageLoadTracker;
class IPendingOrderMergeState;
class IRepPendingOrderTotals;
class ISpreadDownloadManager;
class ISyncState;
class GlobalViewManager;
class LanguageModel;
class NetworkManager;
class RecordListModel;
class RepOrderModel;
class WishlistModel;

// The model behind both bag screens, one per screen: validation answers written onto the lines,
// totals and the bag count, line images, the checks before a submission, the representative's
// sorted view, and the submissions themselves (a customer order, the merge into the pending
// orders, or one customer order per customer) followed one bus event after another.
//
// wishlistCollection and wishlistModel are the bag model's own objects, not copies. One
// submission runs at a time: from submitWishlist to its outcome, its own alert, closeHandler,
// an app-wide failure of its request or destruction, a second submitWishlist is ignored.
class WishlistViewPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int appPin READ appPin NOTIFY wired)
    Q_PROPERTY(int isRep READ isRep NOTIFY wired)
    Q_PROPERTY(int hasRep READ hasRep NOTIFY wired)
    Q_PROPERTY(QObject* appConfigModel READ appConfigModelObject NOTIFY wired)
    Q_PROPERTY(QObject* wishlistModel READ wishlistModelObject NOTIFY wired)
    Q_PROPERTY(QObject* wishlistCollection READ wishlistCollectionObject NOTIFY wired)
    Q_PROPERTY(QObject* repWishlistArrayCollection READ repWishlistObject NOTIFY repViewChanged)
    Q_PROPERTY(QString sortFieldID READ sortFieldID WRITE setSortFieldID NOTIFY repViewChanged)
    Q_PROPERTY(QVariant repProfileVo READ repProfileVo NOTIFY wired)
    Q_PROPERTY(QString customerEmail READ customerEmail NOTIFY wired)
    // Copies of the market settings: read again whenever the settings change under the screen.
    Q_PROPERTY(QString showPrice READ showPrice NOTIFY settingsChanged)
    Q_PROPERTY(QString showTotals READ showTotals NOTIFY settingsChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY settingsChanged)
    Q_PROPERTY(bool isFindRepViewFromMenu READ isFindRepViewFromMenu WRITE setIsFindRepViewFromMenu
                   NOTIFY wired)
    Q_PROPERTY(double getTotalPrice READ totalPriceValue NOTIFY wired)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY submittingChanged)

public:
    // The sort fields of the representative screen.
    Q_INVOKABLE static QString DATE_ADDED() { return RepWishlistSortProxy::DATE_ADDED; }
    Q_INVOKABLE static QString CAMPAIGN() { return RepWishlistSortProxy::CAMPAIGN; }
    Q_INVOKABLE static QString PRODUCT() { return RepWishlistSortProxy::PRODUCT; }
    Q_INVOKABLE static QString CUSTOMER() { return RepWishlistSortProxy::CUSTOMER; }
    static inline const QString CUSTOMER_UPLOAD_KEY = QStringLiteral("sync_customer_wishlist_call");
    static inline const QString FAILED = QStringLiteral("Failed");
    // The wait after a per-customer order failed in transport.
    static constexpr int NETWORK_RECHECK_MS = 3000;

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    int appPin() const;
    int isRep() const;
    int hasRep() const;
    QVariant repProfileVo() const;
    QString customerEmail() const;
    QString showPrice() const;
    QString showTotals() const;
    QString currencySymbol() const;
    bool isFindRepViewFromMenu() const;
    void setIsFindRepViewFromMenu(bool fromMenu);
    QString sortFieldID() const { return m_sortFieldID; }
    // Sorts the representative's view by the field; the first sort creates the view.
    void setSortFieldID(const QString& field);
    RepWishlistSortProxy* repWishlistArrayCollection() const { return m_repView; }
    bool isSubmitting() const { return m_submitting; }

    Q_INVOKABLE void validateItems();
    Money getTotalPrice() const;
    Q_INVOKABLE void updateTotalQuantity();
    void updateWishlistItem(const WishlistItemPtr& line);
    void deleteWishlistItem(const WishlistItemPtr& line);
    Q_INVOKABLE bool isOneItemValid();
    Q_INVOKABLE bool isOneItemInvalid() const;
    // Under full representative ordering a line that may not be sent keeps submit off.
    Q_INVOKABLE bool blocksSubmit() const;
    static int dateSortFunction(const WishlistItemVO& a, const WishlistItemVO& b);

    // The screens' hold on the bag's lines: a line travels in events as a QVariant holding its
    // WishlistItemPtr.
    Q_INVOKABLE QVariant lineAt(int row) const;
    Q_INVOKABLE int indexOfLine(const QVariant& line) const;
    // Saves an edited line (the bag recounts and announces the count), with its analytics.
    Q_INVOKABLE void saveEditedLine(const QVariant& line, const QString& viewPageName);
    // Stores a line that validation or a picture download changed.
    Q_INVOKABLE void updateItemToDB(const QVariant& line);
    // Asks whether to remove the line; on Yes it is deleted, taken out of the bag list and
    // lineRemoved gives the row it held.
    Q_INVOKABLE void confirmRemoval(const QVariant& line, const QString& viewPageName);
    // The busy overlay, shown unless one is open.
    Q_INVOKABLE void showBusy();
    Q_INVOKABLE void hideBusyOverlay() { hideBusy(); }
    // Touch-downs take the keyboard focus away on iOS only.
    Q_INVOKABLE bool isIOS() const;
    Q_INVOKABLE void openBrochureList();
    // The screen's own back: the brochure list after a shop-with-me, else a pop that tells the
    // screen below to keep its place.
    Q_INVOKABLE void back(bool shopWithMe);
    Q_INVOKABLE void closeHandler();
    Q_INVOKABLE void submitWishlist();

    // ---- The customer bag screen's sending ----
    // Analytics of a tap on submit, made only while a customer e-mail is stored.
    Q_INVOKABLE void trackSubmitTap();
    // The footer's "submit": the valid-line check, then the no-representative question or the
    // ready-to-submit question, whose Submit sends the bag a frame after the busy overlay shows.
    Q_INVOKABLE void submitCustomerWishlist();
    // The footer's "createProfile": the representative check with the add-customer flag, or
    // addCustomerRequested at once without a representative.
    Q_INVOKABLE void createNewProfile();
    // Whether the add-customer form opens without the new-e-mail question first.
    Q_INVOKABLE bool opensProfileFormDirectly() const;
    // Continue leads to addCustomerFormRequested, the close icon and Cancel to profileCancelled.
    Q_INVOKABLE void showNewEmailAlert();
    Q_INVOKABLE void trackNewEmailContinue(const QString& viewPageName);
    // The representative was refused, or the look-up found none: the way to find another.
    Q_INVOKABLE void showRepRefusedAlert();
    Q_INVOKABLE void showNoRepFoundAlert();
    Q_INVOKABLE void findMyRep();
    Q_INVOKABLE void findARep();
    Q_INVOKABLE void showRepResults(const QVariant& list);
    Q_INVOKABLE void showFailScreen();
    // The order number the confirmation shows: only in markets with the debug setting on.
    Q_INVOKABLE QString confirmationOrderId(const QString& orderID) const;
    Q_INVOKABLE QUrl screenUrl(const QString& name) const;
    static inline const QString SHOP_WITH_ME_FROM = QStringLiteral("wishlist_shop_with_me");
    static inline const QString BACK_VIEW = QStringLiteral("wish_list_view");

    // Submission state.
    int totalCustomers = 0;
    int orderCounter = 0;
    QStringList orderIDArray;
    QStringList orderSuccessCustomersList;
    QVariantMap jsonDataSubmit;
    int totalRepOrders = 0;
    int repOrderCallCounter = 0;
    QList<RepProfileVO> repProfile;

Q_SIGNALS:
    void wired();
    void settingsChanged();
    void repViewChanged();
    void submittingChanged();
    void lineRemoved(int row);
    void addCustomerRequested();
    void addCustomerFormRequested();
    void profileCancelled();

protected:
    void tearDown() override;

private:
    enum class Flow { None, Customer, Merge, PerCustomer };

    QObject* appConfigModelObject() const;
    QObject* wishlistModelObject() const;
    QObject* wishlistCollectionObject() const;
    QObject* repWishlistObject() const;
    double totalPriceValue() const { return getTotalPrice().toDouble(); }
    QString text(const QString& key) const;
    QList<WishlistItemPtr> lines() const;
    bool fullRepOrdering() const;

    // Lines and their images.
    void onDownloadImage(const Event& event);
    void onSpreadDownloadComplete(const Event& event);
    void raiseUpdateView(const WishlistItemPtr& line, int index, const QVariant& groupIndex = {});

    // Validation answers.
    void onValidateItemSuccess(const Event& event);
    void onValidateItemFailed(const Event& event);
    void validatePAIItems(const QVariantList& groups);
    void validateItemSuccess(const QVariantMap& answer);
    QString errorMessage(const QVariantMap& result) const;
    void finishValidation();

    // Flows.
    void beginSubmission(Flow flow);
    void endSubmission();
    void submitOffline();
    void submitAsCustomer();
    void submitAsRep();
    void onGetRepInfoSucess(const Event& event);
    void onValidateCustomerSuccess(const Event& event);
    void showChangedRep();
    void updateRepProfileList(const Event& event);
    void onOrderSubmitSuccess(const Event& event);
    void onCustomerOrderAnswer(const QVariantMap& answer);
    void onOrderSubmitFailed(const Event& event);
    void syncAllCustomersFailed(const Event& event);
    void onAllCustomersSync(const Event& event);
    void takeUploadedCustomerIds();
    void mergeIntoPendingOrders();
    void repOrderSuccess(const Event& event);
    bool followsOwnMerge() const;
    void onRepPendingOrderNotFound();
    void onRepPendingOrderLoaded();
    void onRepPendingOrderTotalLoaded(const Event& event);
    void onRepPendingOrderTotalFailed();
    void priceNextOrFinish();
    void showMyOrders();
    void removeMergedLines();
    void submitNextCustomer();
    void submitOrderSuccessByRep(const Event& event);
    void onNetworkFail();
    void removeSubmittedCustomers();
    void removePassedOrders();
    void onAppFailure();
    void onCustomerCheckMalformed();
    void onPendingOrdersNotLoaded();
    QString joinedOrderIds() const;
    void hideBusy();
    void removeLine(const WishlistItemPtr& line, const QString& viewPageName);
    void trackLineClick(const QString& action, const WishlistItemPtr& line,
                        const QString& viewPageName);
    void showNoRepAlert();
    void showReadyToSubmitAlert();
    void submitOrderContinue();
    void trackWishlist(const QString& view, const QString& action, const QVariantMap& data);
    void pushScreen(const QString& name, const QVariant& data = {});
    void leaveForRepSearch();

    WishlistModel* m_wishlist = nullptr;
    RepOrderModel* m_repOrder = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    IBrochureProductLookup* m_brochures = nullptr;
    ISpreadDownloadManager* m_downloads = nullptr;
    ICustomerUpSync* m_customerUpload = nullptr;
    ICustomerDetailsModel* m_customerDetails = nullptr;
    ISyncState* m_sync = nullptr;
    IFindMyRepProfileModel* m_findMyRep = nullptr;
    IFindRepModel* m_findRep = nullptr;
    IRepPendingOrderTotals* m_pendingOrders = nullptr;
    IPendingOrderMergeState* m_mergeState = nullptr;
    IOrderTotalModel* m_orderTotal = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    GlobalViewManager* m_views = nullptr;

    QPointer<RepWishlistSortProxy> m_repView;
    QString m_sortFieldID;
    bool m_submitting = false;
    Flow m_flow = Flow::None;
    // The pending orders are reloaded after this model's own merge.
    bool m_followingMerge = false;
};
