/*
 * Drives the shopping bag screens: it checks the bag's lines, gets their images, keeps totals and
 * sends the bag. A submission follows one flow held in m_flow: one customer's order, one order per
 * customer of a representative, or a merge into pending orders. Each flow is a chain of requests
 * whose answers return as bus events, so later steps test m_flow, m_submitting or m_followingMerge
 * before they act. wire() has to supply the models before the bag operations run. endSubmission()
 * clears the flow state, and until it runs submitWishlist() ignores further submits.
 */
#include "WishlistViewPresentationModel.h"

#include "brochure/catalogue/events/SpreadDownloadEvent.h"
#include "brochure/catalogue/model/IBrochureProductLookup.h"
#include "brochure/catalogue/model/ISpreadDownloadManager.h"
#include "brochure/catalogue/model/vo/SpreadDMVO.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/model/RecordListModel.h"
#include "core/service/GatewayModel.h"
#include "core/time/Scheduler.h"
#include "core/utils/AppUtils.h"
#include "customers/model/ICustomerDetailsModel.h"
#include "findrep/events/FindRepModelEvent.h"
#include "findrep/model/IFindMyRepProfileModel.h"
#include "findrep/model/IFindRepModel.h"
#include "launch/events/SyncModelEvent.h"
#include "launch/model/ICustomerUpSync.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/IOrderTotalModel.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/IRepPendingOrderTotals.h"
#include "shell/events/ViewEvent.h"
#include "shell/events/WishlistEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"
#include "wishlist/events/WishlistModelEvent.h"
#include "wishlist/model/RepOrderModel.h"
#include "wishlist/model/WishlistModel.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSet>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcWishlistView, "bexa.wishlist.view")

namespace {
const QString CLASS_NAME = QStringLiteral("WishlistViewPresentationModel");
// Sent as the error code of exceptions caught in this class, which carry a text but no number.
const QString NO_ERROR_NUMBER = QStringLiteral("0");
// Compared with avlbltyCd in isOneItemInvalid(), so this text and RED must stay equal to what
// getPAICode() stores there.
const QString GREY = QStringLiteral("GRY");
const QString RED = QStringLiteral("RED");

// Tests the exact type before converting, because toMap() alone would turn a missing or wrong
// value into an empty map and the malformed answer would pass as one without results. The throw is
// turned into an error event by onValidateItemSuccess().
QVariantMap mapOf(const QVariant& value, const char* what)
{
    if (value.metaType() != QMetaType::fromType<QVariantMap>())
        throw std::runtime_error(std::string("not a record: ") + what);
    return value.toMap();
}

// The list counterpart of mapOf(). An empty list passes, since it is still a list; an absent key
// throws.
QVariantList listOf(const QVariant& value, const char* what)
{
    if (value.metaType() != QMetaType::fromType<QVariantList>())
        throw std::runtime_error(std::string("not a list: ") + what);
    return value.toList();
}

// Puts the prefix before any year of fewer than four characters, so that a short stored year can
// be compared with a full one. A year such as 2024 passes unchanged, and an empty year becomes the
// bare prefix.
QString widenedYear(const QString& year)
{
    return year.size() < 4 ? RepOrderModel::YEAR_PREFIX + year : year;
}

// A customer order answer's success as the bag model read it, so the two never disagree.
bool orderPlaced(const QVariantMap& response)
{
    // A response without the key hands isSuccess() a JSON null, so that function alone decides how
    // a missing answer counts.
    return GatewayModel::isSuccess(
        QJsonValue::fromVariant(response.value(QStringLiteral("success"))));
}

// The representatives as the find-my-representative model lists them (one variant each) or as
// one typed list.
QList<RepProfileVO> repProfilesOf(const QVariant& list)
{
    if (list.metaType() == QMetaType::fromType<QList<RepProfileVO>>())
        return list.value<QList<RepProfileVO>>();
    QList<RepProfileVO> reps;
    // Each entry adds one profile, so the count stays that of the list; an entry of another type
    // adds a default profile. A value that is no list at all gives an empty result.
    for (const QVariant& entry : list.toList())
        reps.append(entry.value<RepProfileVO>());
    return reps;
}

QString numberText(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<double>() ? QString::number(value.toDouble())
                                                             : value.toString();
}
} // namespace

// Fetches the models this class works with. The two signals come last, so a listener that reads a
// getter in response already finds the models in place.
void WishlistViewPresentationModel::wire(Context& context)
{
    using Self = WishlistViewPresentationModel;
    m_wishlist = context.get<WishlistModel>();
    m_repOrder = context.get<RepOrderModel>();
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_brochures = context.get<IBrochureProductLookup>();
    m_downloads = context.get<ISpreadDownloadManager>();
    m_customerUpload = context.get<ICustomerUpSync>();
    m_customerDetails = context.get<ICustomerDetailsModel>();
    m_sync = context.get<ISyncState>();
    m_findMyRep = context.get<IFindMyRepProfileModel>();
    m_findRep = context.get<IFindRepModel>();
    m_pendingOrders = context.get<IRepPendingOrderTotals>();
    m_mergeState = context.get<IPendingOrderMergeState>();
    m_orderTotal = context.get<IOrderTotalModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_views = context.get<GlobalViewManager>();
    if (m_appConfig)
        connect(m_appConfig, &AppConfigModel::settingsChanged, this, &Self::settingsChanged);
    Q_EMIT wired();
    // Emitted once by hand, because settings that were loaded before the connection above would
    // otherwise never be announced here.
    Q_EMIT settingsChanged();
}

// Ties each event to the step that continues or ends a chain. Several of them can also come from
// work this class did not start, which is why many handlers first compare the flow, a flag or an
// upload key.
void WishlistViewPresentationModel::subscribe(EventBus& bus)
{
    using Self = WishlistViewPresentationModel;
    bus.on(WishlistEvent::DOWNLOAD_SPREAD, this, &Self::onDownloadImage);
    bus.on(SpreadDownloadEvent::DOWNLOAD_COMPLETE, this, &Self::onSpreadDownloadComplete);
    bus.on(WishlistModelEvent::VALIDATE_ITEM_SUCCESS, this, &Self::onValidateItemSuccess);
    bus.on(WishlistModelEvent::VALIDATE_ITEM_FAILED, this, &Self::onValidateItemFailed);
    bus.on(WishlistModelEvent::GET_REP_INFO_SUCCESS, this, &Self::onGetRepInfoSucess);
    bus.on(WishlistModelEvent::VALIDATE_CUSTOMER_SUCCESS, this, &Self::onValidateCustomerSuccess);
    bus.on(FindRepModelEvent::UPDATE_REPRESENTATIVE_LIST, this, &Self::updateRepProfileList);
    bus.on(WishlistModelEvent::SUBMIT_ORDER_SUCCESS, this, &Self::onOrderSubmitSuccess);
    bus.on(WishlistModelEvent::SUBMIT_ORDER_FAILED, this, &Self::onOrderSubmitFailed);
    bus.on(SyncModelEvent::ALL_CUSTOMER_SYNC_ERROR, this, &Self::syncAllCustomersFailed);
    bus.on(SyncModelEvent::ALL_CUSTOMER_SYNC, this, &Self::onAllCustomersSync);
    // Nothing left to upload is as good as a finished upload: the submission has to go on in both
    // cases, or it would wait forever.
    bus.on(SyncModelEvent::ALL_CUSTOMER_ALREADY_SYNC, this, &Self::onAllCustomersSync);
    bus.on(WishlistModelEvent::MERGE_REP_ORDER_SUCCESS, this, &Self::repOrderSuccess);
    bus.on(RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND, this,
           &Self::onRepPendingOrderNotFound);
    bus.on(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED, this,
           &Self::onRepPendingOrderLoaded);
    bus.on(RepPendingOrderModelEvent::REP_ORDER_TOTAL_LOADED, this,
           &Self::onRepPendingOrderTotalLoaded);
    bus.on(RepPendingOrderModelEvent::REP_ORDER_TOTAL_NOT_FOUND, this,
           &Self::onRepPendingOrderTotalFailed);
    bus.on(WishlistModelEvent::SUBMIT_ORDER_SUCCESS_BY_REP, this, &Self::submitOrderSuccessByRep);
    bus.on(WishlistModelEvent::NETWORK_FAILED_ON_SUBMIT, this, &Self::onNetworkFail);
    bus.on(AppErrorEvent::NETWORK_FAILURE, this, &Self::onAppFailure);
    bus.on(AppErrorEvent::ON_RESULT_ERROR, this, &Self::onAppFailure);
    // A refused token renewal drops the merge that waited for it; the sign-in alert is the
    // controller's.
    bus.on(AppDataEvent::LOGIN_FAILURE, this, &Self::onAppFailure);
    bus.on(AppErrorEvent::INVALID_DATA_FORMAT, this, &Self::onCustomerCheckMalformed);
    bus.on(AppErrorEvent::DATA_NOT_FOUND, this, &Self::onPendingOrdersNotLoaded);
}

// Cancels the delayed calls before ending the submission; in the other order a queued send could
// still start a new one.
void WishlistViewPresentationModel::tearDown()
{
    Scheduler::current().cancelAll(this);
    endSubmission();
}

// ---- Bound values ---------------------------------------------------------------------------

int WishlistViewPresentationModel::appPin() const
{
    return m_appConfig ? m_appConfig->userVO().pin : -1;
}

// Callers read this number in two ways: fullRepOrdering() asks for exactly 1, while
// submitWishlist() and validateItemSuccess() take any value but 0 as a representative. Without a
// configuration the user counts as a customer.
int WishlistViewPresentationModel::isRep() const
{
    return m_appConfig ? m_appConfig->userVO().isRep : 0;
}

int WishlistViewPresentationModel::hasRep() const
{
    return m_appConfig ? m_appConfig->userVO().hasRep : 0;
}

QVariant WishlistViewPresentationModel::repProfileVo() const
{
    return m_appConfig ? m_appConfig->userVO().selectedRepProfile : QVariant();
}

QString WishlistViewPresentationModel::customerEmail() const
{
    return m_appConfig ? m_appConfig->userVO().customerEmail : QString();
}

// The configuration can be present before its settings are, so both are tested. The same holds for
// the two getters below; an empty text stands for not known yet.
QString WishlistViewPresentationModel::showPrice() const
{
    return m_appConfig && m_appConfig->settings() ? m_appConfig->settings()->showPrice : QString();
}

QString WishlistViewPresentationModel::showTotals() const
{
    return m_appConfig && m_appConfig->settings() ? m_appConfig->settings()->showTotals : QString();
}

QString WishlistViewPresentationModel::currencySymbol() const
{
    return m_appConfig && m_appConfig->settings() ? m_appConfig->settings()->currencySymbol
                                                  : QString();
}

bool WishlistViewPresentationModel::isFindRepViewFromMenu() const
{
    return m_appConfig && m_appConfig->isFindRepViewFromMenu;
}

// Without a configuration the value is dropped, and the getter goes on answering false.
void WishlistViewPresentationModel::setIsFindRepViewFromMenu(bool fromMenu)
{
    if (m_appConfig)
        m_appConfig->isFindRepViewFromMenu = fromMenu;
}

// Builds the sorted view on the first call and only re-sorts it afterwards. The view's existence
// matters beyond sorting: validatePAIItems() does nothing without it, and validateItemSuccess()
// finds a representative's lines only through it. This object is its parent and so deletes it.
void WishlistViewPresentationModel::setSortFieldID(const QString& field)
{
    if (!m_wishlist)
        return;
    if (!m_repView)
        m_repView = new RepWishlistSortProxy(m_wishlist->wishlistItems(), this);
    m_sortFieldID = field;
    m_repView->sortBy(field);
    Q_EMIT repViewChanged();
}

QObject* WishlistViewPresentationModel::appConfigModelObject() const
{
    return m_appConfig;
}

QObject* WishlistViewPresentationModel::wishlistModelObject() const
{
    return m_wishlist;
}

QObject* WishlistViewPresentationModel::wishlistCollectionObject() const
{
    return m_wishlist ? m_wishlist->wishlistItems() : nullptr;
}

// Null until setSortFieldID() has been called once with a bag present.
QObject* WishlistViewPresentationModel::repWishlistObject() const
{
    return m_repView;
}

QString WishlistViewPresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}

// Returned by value, so a caller can take rows out of the bag while it walks this list.
QList<WishlistItemPtr> WishlistViewPresentationModel::lines() const
{
    return m_wishlist ? m_wishlist->items() : QList<WishlistItemPtr>();
}

// Selects both the kind of validation request and the flow a submission starts with. The constant
// alone is not enough; the user must also be a representative with the value 1.
bool WishlistViewPresentationModel::fullRepOrdering() const
{
    return AppConstants::supportFullRepOrd && isRep() == 1;
}

void WishlistViewPresentationModel::hideBusy()
{
    if (LoadingManager::isOpen())
        LoadingManager::hideBusyLoader();
}

// ---- Operations of the screens --------------------------------------------------------------

void WishlistViewPresentationModel::validateItems()
{
    // No request goes out without a connection, so no answer would come to close the busy overlay;
    // it has to be closed here.
    if (!m_network || !m_network->hasNetworkConnection()) {
        hideBusy();
        return;
    }
    // Both requests answer with the same event but in different shapes, a list of groups or one
    // record. onValidateItemSuccess() repeats this test to tell them apart, so the two conditions
    // must stay the same.
    fullRepOrdering() ? m_wishlist->verifyItemsByOrderType() : m_wishlist->verifyItems();
}

// Adds price times quantity over accepted lines only. Accepted lines of 10 by 2 and 5 by 1 next to
// a refused one of 7 by 3 give 25; an empty bag gives a default Money.
Money WishlistViewPresentationModel::getTotalPrice() const
{
    Money total;
    for (const WishlistItemPtr& line : lines()) {
        if (line->validateSuccess == 1)
            total = total + line->price * line->productQuantity;
    }
    return total;
}

// Counts pieces, not lines, and only accepted ones: quantities 2 and 3 accepted with 4 refused
// make 5. The model and the event get the same number.
void WishlistViewPresentationModel::updateTotalQuantity()
{
    int total = 0;
    for (const WishlistItemPtr& line : lines()) {
        if (line->validateSuccess == 1)
            total += line->productQuantity;
    }
    m_wishlist->setTotalItems(total);
    bus()->raise(WishlistEvent::REFRESH_COUNT, QVariantMap{{QStringLiteral("count"), total}});
    // Raised again although no model changed, so that values read on this signal are read after
    // the new total is stored.
    Q_EMIT wired();
}

void WishlistViewPresentationModel::updateWishlistItem(const WishlistItemPtr& line)
{
    m_wishlist->updateItem(line);
}

// Callers in this class take the row out of the displayed list themselves, with removeAt() after
// this call.
void WishlistViewPresentationModel::deleteWishlistItem(const WishlistItemPtr& line)
{
    m_wishlist->deleteItem(line);
}

// A row outside the bag, or a missing bag, gives an invalid variant rather than a null line
// wrapped in one, so the caller can test the variant itself.
QVariant WishlistViewPresentationModel::lineAt(int row) const
{
    const WishlistItemPtr line =
        m_wishlist ? m_wishlist->wishlistItems()->recordAt<WishlistItemVO>(row) : nullptr;
    return line ? QVariant::fromValue(line) : QVariant();
}

// Answers -1 both for a variant that holds no line and when there is no bag.
int WishlistViewPresentationModel::indexOfLine(const QVariant& line) const
{
    const WishlistItemPtr held = line.value<WishlistItemPtr>();
    return held && m_wishlist ? m_wishlist->wishlistItems()->indexOf(held.get()) : -1;
}

void WishlistViewPresentationModel::saveEditedLine(const QVariant& line,
                                                   const QString& viewPageName)
{
    const WishlistItemPtr held = line.value<WishlistItemPtr>();
    if (!held)
        return;
    trackLineClick(QStringLiteral("Save"), held, viewPageName);
    updateWishlistItem(held);
}

void WishlistViewPresentationModel::updateItemToDB(const QVariant& line)
{
    if (const WishlistItemPtr held = line.value<WishlistItemPtr>())
        m_wishlist->updateItemToDB(held);
}

void WishlistViewPresentationModel::confirmRemoval(const QVariant& line,
                                                   const QString& viewPageName)
{
    const WishlistItemPtr held = line.value<WishlistItemPtr>();
    if (!held)
        return;
    // The alert may still be open when this object is gone, so the answer goes through a guarded
    // pointer. The callback also keeps its own handle on the line until the user decides.
    QPointer<WishlistViewPresentationModel> self(this);
    AlertManager::showAlert(
        text(QStringLiteral("wishlist_remove_item_message")),
        text(QStringLiteral("wishlist_remove_item_title")),
        text(QStringLiteral("wishlist_remove_item_yes")),
        [self, held, viewPageName] {
            if (self)
                self->removeLine(held, viewPageName);
        },
        false, {}, true, text(QStringLiteral("orders_details_dont_remove")));
}

void WishlistViewPresentationModel::removeLine(const WishlistItemPtr& line,
                                               const QString& viewPageName)
{
    trackLineClick(QStringLiteral("Remove"), line, viewPageName);
    // The row is looked up before the deletion, while the line is certain to be still in its place
    // if it was there at all.
    const int row = m_wishlist->wishlistItems()->indexOf(line.get());
    deleteWishlistItem(line);
    // A line that had already left the list, for example after a second confirmation, must not
    // remove another row or be announced again.
    if (row < 0)
        return;
    m_wishlist->wishlistItems()->removeAt(row);
    // Tells the position the line had; by now that index belongs to the line that followed it, if
    // there was one.
    Q_EMIT lineRemoved(row);
}

// Builds the link name from the action, so Save is reported as WishList:Save. Tracking is
// optional: without a tracker the edit or removal goes on unrecorded.
void WishlistViewPresentationModel::trackLineClick(const QString& action,
                                                   const WishlistItemPtr& line,
                                                   const QString& viewPageName)
{
    if (!m_tracker)
        return;
    m_tracker->track(QStringLiteral("WishList"), QStringLiteral("WishlistView"),
                     QStringLiteral("trackClick"),
                     {{QStringLiteral("viewPageName"), viewPageName},
                      {QStringLiteral("eventType"), action},
                      {QStringLiteral("linkName"), QStringLiteral("WishList:") + action},
                      {QStringLiteral("productID"), line->productID}});
}

// Tests the constant and not fullRepOrdering(), so where it is set an invalid line holds up a
// customer's bag as well as a representative's.
bool WishlistViewPresentationModel::blocksSubmit() const
{
    return AppConstants::supportFullRepOrd && isOneItemInvalid();
}

void WishlistViewPresentationModel::showBusy()
{
    if (!LoadingManager::isOpen())
        LoadingManager::showBusyLoader();
}

bool WishlistViewPresentationModel::isIOS() const
{
    return AppUtils::getDeviceType() == AppUtils::DEVICE_IOS;
}

void WishlistViewPresentationModel::openBrochureList()
{
    pushScreen(QStringLiteral("BrochureListView"));
}

// In shop-with-me mode the brochure list is opened as a new screen; otherwise the current one is
// popped and the screen below is told not to reset.
void WishlistViewPresentationModel::back(bool shopWithMe)
{
    if (shopWithMe) {
        openBrochureList();
        return;
    }
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->popView(ViewNavigator::Default,
                                          QVariantMap{{QStringLiteral("reset"), false}});
}

// More than a query: when no line is accepted, which includes an empty bag, it also shows the
// alert that explains why nothing can be sent.
bool WishlistViewPresentationModel::isOneItemValid()
{
    if (!LoadingManager::isOpen())
        LoadingManager::showBusyLoader();
    const QList<WishlistItemPtr> all = lines();
    const bool found = std::any_of(all.cbegin(), all.cend(), [](const WishlistItemPtr& line) {
        return line->validateSuccess == 1;
    });
    // Closes the overlay even if the caller had opened it before, so a caller that needs it
    // afterwards has to show it again, as the submit listener does.
    LoadingManager::hideBusyLoader();
    if (found)
        return true;
    const bool rep = isRep() == 1;
    AlertManager::showAlert(text(rep ? QStringLiteral("orders_no_valid_items_msg")
                                     : QStringLiteral("wishlist_no_valid_items_msg")),
                            text(rep ? QStringLiteral("orders_no_valid_items_hdr")
                                     : QStringLiteral("wishlist_no_valid_items_hdr")),
                            text(QStringLiteral("global_button_ok")));
    return false;
}

// A line blocks when it was refused, or when its availability code is one the settings want
// removed. An empty bag has nothing invalid. This is not the opposite of isOneItemValid(): a bag
// with one accepted and one refused line answers true to both.
bool WishlistViewPresentationModel::isOneItemInvalid() const
{
    const FullRepOrderingVO* block = m_appConfig && m_appConfig->settings()
                                         ? m_appConfig->settings()->fullRepOrderingBlock()
                                         : nullptr;
    // Without a settings block grey lines still block while red ones do not. With a block, each
    // colour blocks only when its own switch is 1.
    const bool greyBlocks = block ? block->must_remove_PAI_GREY == 1 : true;
    const bool redBlocks = block && block->must_remove_PAI_RED == 1;
    for (const WishlistItemPtr& line : lines()) {
        if (line->validateSuccess == 0 || (greyBlocks && line->avlbltyCd == GREY) ||
            (redBlocks && line->avlbltyCd == RED))
            return true;
    }
    return false;
}

int WishlistViewPresentationModel::dateSortFunction(const WishlistItemVO& a,
                                                    const WishlistItemVO& b)
{
    return RepWishlistSortProxy::dateSortFunction(a, b);
}

// The way out of the alerts that can be cancelled. Ending the submission matters as much as
// closing the overlay, since a submission left open would make the next submit be ignored.
void WishlistViewPresentationModel::closeHandler()
{
    hideBusy();
    endSubmission();
}

// ---- Line images ----------------------------------------------------------------------------

void WishlistViewPresentationModel::onDownloadImage(const Event& event)
{
    // Turns the request of a row into a download job. The line and both indexes travel inside the
    // job and come back with its result, which is how onSpreadDownloadComplete() knows the row to
    // refresh without keeping a list of requests here.
    try {
        const QVariantMap data = event.dataMap();
        const WishlistItemPtr line = data.value(QStringLiteral("vo")).value<WishlistItemPtr>();
        const QVariantMap spread = data.value(QStringLiteral("spread")).toMap();
        const QString brochureId = spread.value(QStringLiteral("brochureID")).toString();
        const std::optional<BrochureVO> brochure =
            m_brochures ? m_brochures->getBrochureByBrochureID(brochureId) : std::nullopt;
        // A missing lookup has already led to an empty brochure, so this test also protects the
        // use of m_brochures below.
        if (!brochure || !m_downloads)
            throw std::runtime_error("no brochure " + brochureId.toStdString());
        SpreadDMVO job;
        job.brochureID = brochureId;
        // A spread the brochure does not know gives an empty record, and the download is started
        // all the same; only a missing brochure or download manager stops it.
        job.spread = m_brochures->getSpreadById(*brochure, spread.value("spreadID").toString())
                         .value_or(SpreadVO());
        job.spreadIndex = data.value(QStringLiteral("spreadIndex")).toInt();
        job.itemData = QVariant::fromValue(line);
        job.groupIndex = data.value(QStringLiteral("groupIndex"), 0).toInt();
        job.imageSize = QStringLiteral("large");
        job.smallImageSize = QStringLiteral("small");
        m_downloads->setSpreadDMVO(QVariant::fromValue(job));
        // Takes no argument: the job has to be set in the call before it.
        m_downloads->startDownload();
    } catch (const std::exception& error) {
        bus()->raise(AppErrorEvent::INVALID_DATA_FORMAT, QString::fromUtf8(error.what()));
    }
}

// A failed download hands the row its line unchanged too: the row then drops its spinner and
// shows the placeholder, and a new tap asks again.
void WishlistViewPresentationModel::onSpreadDownloadComplete(const Event& event)
{
    const DownloadProgressVO result = SpreadDownloadEvent(event).downloadProgressVO();
    const WishlistItemPtr line = result.itemData.value<WishlistItemPtr>();
    // Results also arrive for other items, or for a line removed while its image was loading;
    // neither has a row to refresh.
    if (!line || m_wishlist->wishlistItems()->indexOf(line.get()) < 0)
        return;
    // The two paths change together and only on success, so a failed attempt does not wipe out
    // paths the line already had.
    if (result.isSmallImageSuccess) {
        line->itemImagePath = result.smallImageLocalPath;
        line->largeImagePath = result.imageLocalPath;
    }
    // The group index means something only in a representative's grouped list. For a customer an
    // invalid variant is passed, and the key is then left out of the event.
    raiseUpdateView(line, result.spreadIndex,
                    isRep() > 0 ? QVariant(result.groupIndex) : QVariant());
}

// The index belongs to the list the caller walked: the sorted view for a representative's
// validation, the bag itself for a customer's, or the index echoed by a download.
void WishlistViewPresentationModel::raiseUpdateView(const WishlistItemPtr& line, int index,
                                                    const QVariant& groupIndex)
{
    QVariantMap data{{QStringLiteral("VO"), QVariant::fromValue(line)},
                     {QStringLiteral("index"), index}};
    if (groupIndex.isValid())
        data.insert(QStringLiteral("groupIndex"), groupIndex);
    bus()->raise(WishlistModelEvent::UPDATE_VIEW, data);
}

// ---- Validation answers ---------------------------------------------------------------------

void WishlistViewPresentationModel::onValidateItemSuccess(const Event& event)
{
    // Taken once, so that the step named in an error report is the one that ran.
    const bool perOrderType = fullRepOrdering();
    const QString step =
        perOrderType ? QStringLiteral("validatePAIItems") : QStringLiteral("validateItemSuccess");
    try {
        if (perOrderType)
            validatePAIItems(listOf(event.data(), "answer"));
        else
            validateItemSuccess(mapOf(event.data(), "answer"));
    } catch (const std::exception& error) {
        // The early return skips finishValidation(), so the total is not recounted and submitting
        // is not enabled by a malformed answer. Lines handled before the exception keep the
        // results they were given.
        bus()->raise(AppErrorEvent::ON_RESULT_ERROR,
                     QVariantMap{{QStringLiteral("functionName"), step},
                                 {QStringLiteral("className"), CLASS_NAME},
                                 {QStringLiteral("desc"), QString::fromUtf8(error.what())},
                                 {QStringLiteral("errCode"), NO_ERROR_NUMBER}});
        return;
    }
    finishValidation();
}

// The total is stored before submitting is enabled, so a listener to ENABLE_SUBMIT already reads
// the new count.
void WishlistViewPresentationModel::finishValidation()
{
    updateTotalQuantity();
    bus()->raise(WishlistModelEvent::ENABLE_SUBMIT);
    hideBusy();
}

// Each result goes to the first matching line that has no result of this answer yet, so two
// lines of one product (for two customers) each get their own.
void WishlistViewPresentationModel::validatePAIItems(const QVariantList& groups)
{
    // Rows are matched through the sorted view. Without it no line changes, but the caller still
    // finishes the validation and closes the overlay.
    if (!m_repView)
        return;
    // Holds the lines' addresses, because two lines can agree in product, type and campaign and
    // still be different lines.
    QSet<const WishlistItemVO*> answered;
    for (const QVariant& entry : groups) {
        const QVariantMap group = mapOf(entry, "order type group");
        const QVariant typeValue = group.value(QStringLiteral("orderType"));
        // A group without a proper order type is passed over, whereas a malformed group or line
        // result throws and ends the whole answer.
        if (typeValue.metaType() != QMetaType::fromType<OrderTypeVO>())
            continue;
        const OrderTypeVO type = typeValue.value<OrderTypeVO>();
        for (const QVariant& item : listOf(group.value(QStringLiteral("items")), "items")) {
            const QVariantMap result = mapOf(item, "line result");
            const QString lineNr = numberText(result.value(QStringLiteral("lineNr")));
            for (int row = 0; row < m_repView->rowCount(); ++row) {
                const WishlistItemPtr line = m_repView->lineAt(row);
                const QString year = widenedYear(line->campaignYear);
                // Every part has to agree: product number, order type, campaign and year. A line
                // of year 2024 and campaign 07 needs 2024_07 in the type's campaign list and 2024
                // as the type's year; with 2023 there it is left for another group.
                if (answered.contains(line.get()) || line->productID != lineNr ||
                    line->orderType != type.ordTyp ||
                    !type.itemCampaignList.contains(year + u'_' + line->campaignID) ||
                    year != QString::number(type.cmpgnYrNr))
                    continue;
                answered.insert(line.get());
                line->validateSuccess = result.value(QStringLiteral("success")).toBool() ? 1 : 0;
                // Error text and availability code are replaced only when the answer names them;
                // otherwise the line keeps what an earlier validation set.
                if (result.contains(QStringLiteral("errors")))
                    line->validationError = errorMessage(result);
                if (result.contains(QStringLiteral("avlbltyCd")))
                    line->avlbltyCd = m_appConfig->getPAICode(
                        result.value(QStringLiteral("avlbltyCd")).toString());
                raiseUpdateView(line, row);
                // One result serves one line; without leaving the loop here it would also be used
                // up on the next identical line.
                break;
            }
        }
    }
}

// Matches results to lines by product number alone. With two lines of product 1234 and two results
// for it, the first result goes to the upper line and the second to the lower one. Results that
// fit no line are ignored, and lines without a result keep their state.
void WishlistViewPresentationModel::validateItemSuccess(const QVariantMap& answer)
{
    const QVariantMap block = mapOf(answer.value(QStringLiteral("itemvalidation")), "answer");
    const QVariantList results = listOf(block.value(QStringLiteral("items")), "items");
    const bool rep = isRep() != 0;
    const QList<WishlistItemPtr> bag = lines();
    QSet<const WishlistItemVO*> answered;
    for (const QVariant& item : results) {
        const QVariantMap result = mapOf(item, "line result");
        const QString lineNr = numberText(result.value(QStringLiteral("lineNr")));
        WishlistItemPtr line;
        int index = -1;
        // A customer's lines are looked up in bag order and a representative's in the sorted view,
        // because the row index sent with the update has to fit the list on the screen. A
        // representative without a sorted view gets no match at all.
        if (!rep) {
            for (int row = 0; row < bag.size() && !line; ++row) {
                // Setting the line also ends the loop, whose condition asks for no line yet.
                if (bag.at(row)->productID == lineNr && !answered.contains(bag.at(row).get()))
                    line = bag.at(row), index = row;
            }
        } else if (m_repView) {
            for (int row = 0; row < m_repView->rowCount() && !line; ++row) {
                const WishlistItemPtr candidate = m_repView->lineAt(row);
                if (candidate->productID == lineNr && !answered.contains(candidate.get()))
                    line = candidate, index = row;
            }
        }
        if (!line)
            continue;
        answered.insert(line.get());
        // A full copy, compared after the changes to see whether the row needs redrawing.
        const WishlistItemVO before = *line;
        // A line the server accepts again counts again.
        const bool success = result.value(QStringLiteral("success")).toBool();
        line->validateSuccess = success ? 1 : 0;
        line->validationError = success ? QString() : errorMessage(result);
        // Unlike validatePAIItems(), this sets the code even when the answer has none;
        // getPAICode() is then asked with an empty text.
        if (m_repView)
            line->avlbltyCd =
                m_appConfig->getPAICode(result.value(QStringLiteral("avlbltyCd")).toString());
        // With a sorted view each matched row is refreshed. Without one, an accepted line that did
        // not change stays quiet, while a refused line is always announced, even when it was
        // refused the same way before.
        if (m_repView || !success || !(before == *line))
            raiseUpdateView(line, index);
    }
}

// Only the first error of a line is shown. No errors, or no language model, gives an empty text,
// which callers store as it is.
QString WishlistViewPresentationModel::errorMessage(const QVariantMap& result) const
{
    const QVariantList errors = result.value(QStringLiteral("errors")).toList();
    if (errors.isEmpty() || !m_language)
        return {};
    const QVariantMap first = errors.first().toMap();
    return m_language->getErrorMsgByCode(first.value(QStringLiteral("errCd")).toString(),
                                         first.value(QStringLiteral("errMsg")).toString(), isRep());
}

// The request failed as a whole, unlike an answer that refuses single lines. The lines keep their
// earlier results, and submitting is not enabled from here. Without a language model the message
// of the event is shown as it came.
void WishlistViewPresentationModel::onValidateItemFailed(const Event& event)
{
    hideBusy();
    const QVariantMap data = event.dataMap();
    const QString message =
        m_language ? m_language->getErrorMsgByCode(data.value(QStringLiteral("code")).toString(),
                                                   data.value(QStringLiteral("message")).toString())
                   : data.value(QStringLiteral("message")).toString();
    AlertManager::showAlert(message, text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")));
}

// ---- Submission: start and end --------------------------------------------------------------

void WishlistViewPresentationModel::beginSubmission(Flow flow)
{
    // Set before the test below, so a call during a running submission changes its flow but does
    // not announce the start again.
    m_flow = flow;
    if (m_submitting)
        return;
    m_submitting = true;
    Q_EMIT submittingChanged();
}

// May be called at any time and more than once: the flow is always cleared, but the signal goes
// out only when a submission really ended. The flags are reset before the signal, so a listener
// that submits at once is not turned away.
void WishlistViewPresentationModel::endSubmission()
{
    m_flow = Flow::None;
    m_followingMerge = false;
    if (!m_submitting)
        return;
    m_submitting = false;
    Q_EMIT submittingChanged();
}

// The single entry for all flows. The connection is tested before anything begins, so an offline
// attempt leaves no submission open that would have to be ended.
void WishlistViewPresentationModel::submitWishlist()
{
    if (m_submitting) {
        qCWarning(lcWishlistView) << "a submission is running; this one is ignored";
        return;
    }
    if (!m_network || !m_network->hasNetworkConnection()) {
        submitOffline();
        return;
    }
    isRep() == 0 ? submitAsCustomer() : submitAsRep();
}

void WishlistViewPresentationModel::submitOffline()
{
    hideBusy();
    if (m_tracker)
        m_tracker->track(
            QStringLiteral("Orders"), QStringLiteral("NoConnection"), QStringLiteral("trackError"),
            {{QStringLiteral("errorCode"), QStringLiteral("10107")},
             {QStringLiteral("errorURL"),
              QStringLiteral("languageModel.languageResourceVO.error_no_connection")}});
    AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                            text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("orders_no_connection_button")));
}

// A customer with association 1 or 2 skips the e-mail check and goes straight to the
// representative's data; any other value has the address checked first. The two paths continue in
// onGetRepInfoSucess() and onValidateCustomerSuccess().
void WishlistViewPresentationModel::submitAsCustomer()
{
    beginSubmission(Flow::Customer);
    const int associated = m_appConfig->userVO().isLocalAssociatedOnly;
    if (associated == 1)
        m_wishlist->getRepInfo(true);
    else if (associated == 2)
        m_wishlist->getRepInfo(false);
    else
        m_wishlist->validateCustomer(customerEmail());
}

// Prepares the groups and counters and uploads the customers first, because orders need the ids
// that the upload gives to customers added offline. Nothing is ordered here; onAllCustomersSync()
// goes on when the upload reports back.
void WishlistViewPresentationModel::submitAsRep()
{
    // Provisional: after the upload the flow is set again by the step that is really taken.
    beginSubmission(fullRepOrdering() ? Flow::Merge : Flow::PerCustomer);
    m_wishlist->createRepOrderCollection();
    orderCounter = 0;
    totalCustomers = int(m_wishlist->repOrdersCollection().size());
    // A failure during the customer upload must not take the customers placed last time.
    orderIDArray.clear();
    orderSuccessCustomersList.clear();
    if (!m_customerUpload) {
        qCWarning(lcWishlistView) << "no customer upload; the submission stops";
        endSubmission();
        return;
    }
    // The key comes back in the sync events and lets the handlers tell this upload from one
    // started elsewhere.
    m_customerUpload->addInSyncCustomers(CUSTOMER_UPLOAD_KEY);
}

// An app-wide failure of a request of this submission ends it; the groups merged and the
// customers placed before it leave the bag, so a second submit does not send them again.
void WishlistViewPresentationModel::onAppFailure()
{
    if (!m_submitting)
        return;
    // Once the reload after the merge is running, the whole bag has already been emptied by
    // repOrderSuccess(), so there are no lines left to take out.
    if (m_flow == Flow::Merge && !m_followingMerge)
        removeMergedLines();
    if (m_flow == Flow::PerCustomer)
        removeSubmittedCustomers();
    // Comes after the removals, because it clears the flow they are chosen by.
    endSubmission();
}

// The customer check's answer for a malformed address ends the customer's submission; the
// controller has closed the busy overlay, so a second submit must be taken.
void WishlistViewPresentationModel::onCustomerCheckMalformed()
{
    if (m_submitting && m_flow == Flow::Customer)
        endSubmission();
}

// The reload after the merge failed (the controller shows its alert): the submission is over,
// and later pending-order lists are not this merge's.
void WishlistViewPresentationModel::onPendingOrdersNotLoaded()
{
    if (m_followingMerge)
        endSubmission();
}

// ---- Flow B: a customer's order -------------------------------------------------------------

void WishlistViewPresentationModel::onGetRepInfoSucess(const Event& event)
{
    // When the customer still has to be added, the add-customer step takes over and this
    // submission is closed, so that a later submit is accepted. Otherwise the order is sent and
    // its answer ends the submission.
    if (event.dataMap().value(QStringLiteral("addCustomer")).toBool()) {
        bus()->raise(WishlistModelEvent::ADD_CUSTOMER_ON_REP_INFO_SUCCESS);
        endSubmission();
        return;
    }
    m_wishlist->submitOrder();
}

// The order goes on when the customer is new or the chosen representative is still in the returned
// list. Otherwise the customer is told of the change, with the listed representatives kept in
// repProfile for the next step.
void WishlistViewPresentationModel::onValidateCustomerSuccess(const Event& event)
{
    // Emptied first, or the representatives of an earlier check would be mixed with those of this
    // one.
    repProfile.clear();
    const QVariantMap data = event.dataMap();
    if (data.value(QStringLiteral("isNewCustomer")).toBool()) {
        m_wishlist->getRepInfo();
        return;
    }
    const QString chosen = m_appConfig->userVO().acctNr;
    for (const QVariant& value : data.value(QStringLiteral("repList")).toList()) {
        const QVariantMap entry = value.toMap();
        // One match is enough and ends the loop. With account 5 chosen and a list of 3 and 5, the
        // profile of 3 is already stored at this point, but it is not used.
        if (entry.value(QStringLiteral("repAcctNr")).toString() == chosen) {
            m_wishlist->getRepInfo();
            return;
        }
        RepProfileVO rep;
        rep.emailAddrTxt = entry.value(QStringLiteral("repEmailAddrTxt")).toString();
        rep.frstNm = entry.value(QStringLiteral("repFrstNm")).toString();
        rep.lastNm = entry.value(QStringLiteral("repLastNm")).toString();
        rep.displayName = rep.frstNm + u' ' + rep.lastNm;
        rep.custTyp = entry.value(QStringLiteral("custTyp")).toString();
        rep.acctNr = entry.value(QStringLiteral("repAcctNr")).toString();
        rep.custId = entry.value(QStringLiteral("custId")).toString();
        rep.phone.clear();
        rep.vanityName.clear();
        repProfile.append(rep);
    }
    showChangedRep();
}

// Modal: it shows over the busy overlay, which only its buttons close.
void WishlistViewPresentationModel::showChangedRep()
{
    // One listener serves both ways of closing the alert without choosing, so each of them ends
    // the submission.
    const AlertListener close(this, [this] { closeHandler(); });
    AlertManager::showAlert(
        text(QStringLiteral("wishlist_show_my_rep")), text(QStringLiteral("find_rep_bar_header")),
        text(QStringLiteral("wishlist_show_my_rep_btn_text")),
        AlertListener(this,
                      [this] {
                          // The submission stays open over this request; updateRepProfileList()
                          // ends it when the list arrives.
                          if (m_findMyRep)
                              m_findMyRep->filterRepList(repProfile);
                      }),
        true, close, true, text(QStringLiteral("global_button_cancel")), close, true);
}

// Keeps typed profiles for the models but passes the list on in the form it came, since
// showRepResults() converts it again when the screen hands it back. The customer continues on the
// results screen, so the submission ends here without an order.
void WishlistViewPresentationModel::updateRepProfileList(const Event& event)
{
    hideBusy();
    const QVariant list = event.data();
    repProfile = repProfilesOf(list);
    if (m_findRep)
        m_findRep->setRepProfileList(repProfile);
    bus()->raise(ViewEvent::SHOW_REP_RESULTS_FROM_WISHLIST,
                 QVariantMap{{QStringLiteral("list"), list}});
    endSubmission();
}

// For a customer the answer itself says whether the order was placed. For a representative the ids
// were collected one customer at a time, and all of them are shown together.
void WishlistViewPresentationModel::onOrderSubmitSuccess(const Event& event)
{
    if (isRep() == 0) {
        onCustomerOrderAnswer(event.dataMap());
        return;
    }
    const QString ids = joinedOrderIds();
    m_wishlist->resetModel();
    bus()->raise(WishlistModelEvent::SHOW_CONFIRMATION_SCREEN,
                 QVariantMap{{QStringLiteral("orderID"), ids}});
    endSubmission();
}

// An order counts as placed only with success and an id. A placed order empties the bag even if
// some items had errors, but the confirmation then carries the FAILED mark instead of the number.
// An order that was not placed leads to the fail screen and keeps the bag.
void WishlistViewPresentationModel::onCustomerOrderAnswer(const QVariantMap& answer)
{
    const QVariantMap response = answer.value(QStringLiteral("custOrderResponse")).toMap();
    const QVariant orderId = response.value(QStringLiteral("orderId"));
    // A missing id is an invalid variant and a JSON null is a null one; neither may pass as an
    // order number.
    if (orderPlaced(response) && orderId.isValid() && !orderId.isNull()) {
        bool itemErrors = false;
        for (const QVariant& item : response.value(QStringLiteral("items")).toList())
            itemErrors =
                itemErrors || !item.toMap().value(QStringLiteral("errors")).toList().isEmpty();
        bus()->raise(
            WishlistModelEvent::SHOW_CONFIRMATION_SCREEN,
            QVariantMap{{QStringLiteral("orderID"), itemErrors ? FAILED : numberText(orderId)}});
        m_wishlist->resetModel();
    } else {
        bus()->raise(WishlistModelEvent::SHOW_FAIL_SCREEN,
                     QVariantMap{{QStringLiteral("orderID"), FAILED}});
    }
    endSubmission();
}

void WishlistViewPresentationModel::onOrderSubmitFailed(const Event& event)
{
    // What was placed or merged before the failure leaves the bag, so a retry sends it once.
    if (m_submitting && m_flow == Flow::PerCustomer)
        removeSubmittedCustomers();
    if (m_submitting && m_flow == Flow::Merge)
        removeMergedLines();
    hideBusy();
    const QVariantMap data = event.dataMap();
    const QString code = data.value(QStringLiteral("code")).toString();
    const QString message = data.value(QStringLiteral("message")).toString();
    AlertManager::showAlert(m_language ? m_language->getErrorMsgByCode(code, message) : message,
                            text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")));
    // Has to stay last: the removals above are chosen by m_flow and m_submitting, which this
    // resets.
    endSubmission();
}

// ---- Flow C: the representative's customers first -------------------------------------------

void WishlistViewPresentationModel::syncAllCustomersFailed(const Event& event)
{
    // The failure of another part's upload must neither show this alert nor end a submission that
    // is waiting for its own.
    if (SyncModelEvent::key(event) != CUSTOMER_UPLOAD_KEY)
        return;
    hideBusy();
    AlertManager::showAlert(text(QStringLiteral("error_bexa_GEN10106")),
                            text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("orders_confirm_button")));
    endSubmission();
}

// The second half of a representative's submission. The ids are copied to the lines first, because
// both ways of sending read the customer from them. Which way is taken depends on the constant
// alone.
void WishlistViewPresentationModel::onAllCustomersSync(const Event& event)
{
    if (SyncModelEvent::key(event) != CUSTOMER_UPLOAD_KEY)
        return;
    if (!LoadingManager::isOpen())
        LoadingManager::showBusyLoader();
    takeUploadedCustomerIds();
    orderIDArray.clear();
    orderSuccessCustomersList.clear();
    if (AppConstants::supportFullRepOrd)
        mergeIntoPendingOrders();
    else
        submitNextCustomer();
}

// The e-mail of a group's first line finds the customer exactly (letter case counts); the whole
// group takes that customer's id, so customers added offline carry the ids the upload gave them.
void WishlistViewPresentationModel::takeUploadedCustomerIds()
{
    const QList<CustomerVO> customers =
        m_customerDetails ? m_customerDetails->customerList() : QList<CustomerVO>();
    for (const WishlistGroup& group : m_wishlist->repOrdersCollection()) {
        // An empty group has no first line to read an address from, and first() must not be called
        // on an empty list.
        if (group.dataprovider.isEmpty())
            continue;
        const QString email = group.dataprovider.first()->customerDetailsVO.emailAddrTxt;
        const auto match = std::find_if(
            customers.cbegin(), customers.cend(), [&email](const CustomerVO& customer) {
                // Customers without an address are left out; otherwise a line without one would
                // match the first of them and take a stranger's id.
                return !customer.emailAddrTxt.isEmpty() && customer.emailAddrTxt == email;
            });
        // Without a match the lines keep the id they already had.
        if (match == customers.cend())
            continue;
        for (const WishlistItemPtr& line : group.dataprovider) {
            line->customerDetailsVO.customerId = match->custId;
            // Stored at once, so the id is still known when the bag is loaded again after a failed
            // submission.
            m_wishlist->updateItemToDB(line);
        }
    }
}

// ---- Flow D: the merge into the pending orders ----------------------------------------------

void WishlistViewPresentationModel::mergeIntoPendingOrders()
{
    // The flow is set before the request, because repOrderSuccess() drops the answer under any
    // other flow.
    m_flow = Flow::Merge;
    m_repOrder->mergeRepOrder(lines());
}

// Every group is merged: the bag empties at once, so a retry cannot merge it twice.
void WishlistViewPresentationModel::repOrderSuccess(const Event& event)
{
    if (m_flow != Flow::Merge)
        return;
    // Kept for onRepPendingOrderNotFound(), which takes the order number from this answer if the
    // reload finds no pending orders.
    jsonDataSubmit = event.dataMap().value(QStringLiteral("evt")).toMap();
    m_wishlist->resetModel();
    if (m_mergeState)
        m_mergeState->setDirty(true);
    // Without the totals model there is nothing to reload, so the submission finishes here with
    // the merge already done.
    if (!m_pendingOrders) {
        hideBusy();
        endSubmission();
        return;
    }
    // Set before loading, since the pending-order handlers ignore lists and totals that arrive
    // while the flag is off.
    m_followingMerge = true;
    m_pendingOrders->loadRepPendingOrdList();
}

// Pending orders are also loaded for other reasons. Their events count as this merge's only after
// it succeeded and while no synchronisation is running.
bool WishlistViewPresentationModel::followsOwnMerge() const
{
    return m_followingMerge && !(m_sync && m_sync->isSyncing());
}

// The merge went through although the reload lists nothing, so the order number from the merge
// answer is confirmed instead of showing an order list.
void WishlistViewPresentationModel::onRepPendingOrderNotFound()
{
    if (!followsOwnMerge())
        return;
    const QVariant orderId =
        jsonDataSubmit.value(QStringLiteral("order")).toMap().value(QStringLiteral("orderId"));
    bus()->raise(WishlistModelEvent::SHOW_CONFIRMATION_SCREEN,
                 QVariantMap{{QStringLiteral("orderID"), numberText(orderId)}});
    m_wishlist->resetModel();
    endSubmission();
}

void WishlistViewPresentationModel::onRepPendingOrderLoaded()
{
    if (!followsOwnMerge())
        return;
    const FullRepOrderingVO* block = m_appConfig->settings()->fullRepOrderingBlock();
    // With this switch at 1 the orders are shown without asking for their totals.
    if (block && block->disableTevar == 1) {
        showMyOrders();
        return;
    }
    // Starts the pricing chain. With three orders the counter runs through 0, 1 and 2, one request
    // each, and the list is shown when it reaches 3.
    repOrderCallCounter = 0;
    totalRepOrders = m_pendingOrders->repPendingOrderCount();
    priceNextOrFinish();
}

void WishlistViewPresentationModel::onRepPendingOrderTotalLoaded(const Event& event)
{
    if (!followsOwnMerge())
        return;
    // The counter still points at the order whose total was asked for, so it may move on only
    // after the total is stored.
    m_pendingOrders->updateRepPendingOrder(event.dataMap(), repOrderCallCounter);
    ++repOrderCallCounter;
    priceNextOrFinish();
}

void WishlistViewPresentationModel::onRepPendingOrderTotalFailed()
{
    if (!followsOwnMerge())
        return;
    // An order without a total is passed over and the chain goes on; otherwise one failure would
    // keep the remaining orders from being priced and the list from being shown.
    ++repOrderCallCounter;
    priceNextOrFinish();
}

// Asks for one total at a time, so an answer needs no order number: the counter tells whose it is.
// The list is shown when the counter reaches the end, when no order exists at that place or when
// totals cannot be loaded, and therefore at once for zero orders.
void WishlistViewPresentationModel::priceNextOrFinish()
{
    const std::optional<RepPendingOrderVO> next =
        repOrderCallCounter < totalRepOrders
            ? m_pendingOrders->repPendingOrderAt(repOrderCallCounter)
            : std::nullopt;
    if (!next || !m_orderTotal) {
        showMyOrders();
        return;
    }
    m_orderTotal->loadOrderTotal(*next);
}

// The end of a successful merge, priced or not. Ending the submission also clears
// m_followingMerge, so later pending-order events are no longer taken for this merge's.
void WishlistViewPresentationModel::showMyOrders()
{
    repOrderCallCounter = 0;
    hideBusy();
    bus()->raise(ViewEvent::SHOW_MY_ORDER_LIST);
    m_wishlist->resetModel();
    endSubmission();
}

// The groups merged before the chain ended leave the bag, so a retry does not merge them again.
void WishlistViewPresentationModel::removeMergedLines()
{
    const QList<WishlistItemPtr> merged = m_repOrder->mergedLines();
    // Returning early also leaves the pending orders unmarked, as nothing was added to them.
    if (merged.isEmpty())
        return;
    RecordListModel* bag = m_wishlist->wishlistItems();
    for (const WishlistItemPtr& line : merged) {
        const int row = bag->indexOf(line.get());
        // A line may have left the bag since it was merged; the row is looked up anew for each
        // line because every removal moves the rows after it.
        if (row < 0)
            continue;
        m_wishlist->deleteItem(line);
        bag->removeAt(row);
    }
    if (m_mergeState)
        m_mergeState->setDirty(true);
}

// ---- Flow E: one customer order per customer ------------------------------------------------

void WishlistViewPresentationModel::submitNextCustomer()
{
    m_flow = Flow::PerCustomer;
    const QList<WishlistGroup>& groups = m_wishlist->repOrdersCollection();
    // Reached when there are no groups, as with an empty bag; otherwise submitOrderSuccessByRep()
    // stops the chain after the last customer.
    if (orderCounter >= groups.size()) {
        hideBusy();
        endSubmission();
        return;
    }
    m_wishlist->submitOrderForRep(groups.at(orderCounter).dataprovider);
}

// Records one customer's result and sends the next. With three customers of whom the second is
// refused, the ids are 11, FAILED and 13, the first and third customers are listed as placed, and
// the second one's lines stay in the bag.
void WishlistViewPresentationModel::submitOrderSuccessByRep(const Event& event)
{
    if (m_flow != Flow::PerCustomer)
        return;
    const QString answerText = event.dataMap().value(QStringLiteral("evt")).toString();
    // Text that is not valid JSON ends up as an empty response here; it has no order id and is
    // therefore recorded as FAILED.
    const QVariantMap response = QJsonDocument::fromJson(answerText.toUtf8())
                                     .object()
                                     .value(QStringLiteral("custOrderResponse"))
                                     .toObject()
                                     .toVariantMap();
    const QVariant orderId = response.value(QStringLiteral("orderId"));
    if (orderPlaced(response) && orderId.isValid() && !orderId.isNull()) {
        orderIDArray.append(numberText(orderId));
        orderSuccessCustomersList.append(numberText(response.value(QStringLiteral("custId"))));
    } else {
        orderIDArray.append(FAILED);
    }
    ++orderCounter;
    if (orderCounter < totalCustomers) {
        submitNextCustomer();
        return;
    }
    // Only when each order went through does the bag model get the last answer to finish with. A
    // single FAILED leads to the partial confirmation, which keeps the refused customers' lines.
    if (!orderIDArray.contains(FAILED))
        m_wishlist->resultHandlerForSubmit(answerText);
    else
        removePassedOrders();
}

// After a transport failure of one customer's order: the customers already placed leave the
// bag and the user learns what went through; online the transport alert follows.
void WishlistViewPresentationModel::onNetworkFail()
{
    if (m_flow != Flow::PerCustomer)
        return;
    // The connection is asked after the delay and not at the moment of failure. The call is bound
    // to this object, so tearDown() can cancel it.
    Scheduler::current().after(NETWORK_RECHECK_MS, this, [this] {
        hideBusy();
        const bool online = m_network && m_network->hasNetworkConnection();
        // Online and with no order answered yet there is nothing partial to report, so only the
        // transport alert follows. Offline the partial screen is shown in any case, even with no
        // ids.
        if (!online || !orderIDArray.isEmpty())
            removePassedOrders();
        // Must come before the event below: onAppFailure() listens to it and would otherwise treat
        // the submission as still running. After removePassedOrders() this call changes nothing
        // more.
        endSubmission();
        if (online)
            bus()->raise(AppErrorEvent::NETWORK_FAILURE);
    });
}

// Takes out all lines of the customers whose orders were placed. It relies on lines() and the bag
// having the same rows in the same order, and reads the list again for each customer because the
// earlier removals have moved the rows.
void WishlistViewPresentationModel::removeSubmittedCustomers()
{
    RecordListModel* bag = m_wishlist->wishlistItems();
    for (const QString& customerId : orderSuccessCustomersList) {
        const QList<WishlistItemPtr> all = lines();
        // Walks from the end, so a removal does not move the rows still to be checked. With
        // customers A, B, A, C and A placed, row 2 goes first and then row 0, which leaves B and
        // C.
        for (int row = int(all.size()) - 1; row >= 0; --row) {
            if (all.at(row)->customerDetailsVO.customerId != customerId)
                continue;
            deleteWishlistItem(all.at(row));
            bag->removeAt(row);
        }
    }
}

// The lines go before the screen is asked for, so it opens on a bag that holds only what still has
// to be sent. The list of ids includes the FAILED marks.
void WishlistViewPresentationModel::removePassedOrders()
{
    removeSubmittedCustomers();
    bus()->raise(WishlistModelEvent::SHOW_PARTIAL_CONFIRMATION_SCREEN,
                 QVariantMap{{QStringLiteral("orderID"), joinedOrderIds()}});
    endSubmission();
}

// One id per line in the order of sending, each with a line break after it, the last one too. No
// ids give an empty text.
QString WishlistViewPresentationModel::joinedOrderIds() const
{
    QString text;
    for (const QString& id : orderIDArray)
        text += id + u'\n';
    return text;
}

// ---- The customer bag screen's sending ------------------------------------------------------

void WishlistViewPresentationModel::trackWishlist(const QString& view, const QString& action,
                                                  const QVariantMap& data)
{
    if (m_tracker)
        m_tracker->track(QStringLiteral("WishList"), view, action, data);
}

void WishlistViewPresentationModel::trackSubmitTap()
{
    // Recorded only when the customer's address is known.
    if (customerEmail().isEmpty())
        return;
    trackWishlist(QStringLiteral("CustomerSubmitWishlistModal"), QStringLiteral("pageLoad"),
                  {{QStringLiteral("viewPageName"), QStringLiteral("Shopping Bag:Ready to Submit")},
                   {QStringLiteral("productID"), m_wishlist->getProductIds()}});
}

// Only leads up to the sending: no submission is open until the customer confirms the alert. A
// representative stops after the first test, and a hasRep value other than 0 or 1 does nothing.
void WishlistViewPresentationModel::submitCustomerWishlist()
{
    if (!isOneItemValid() || isRep() != 0)
        return;
    if (hasRep() == 0) {
        showNoRepAlert();
        return;
    }
    if (hasRep() != 1)
        return;
    trackWishlist(
        QStringLiteral("CustomerSubmitWishlistModal"), QStringLiteral("pageLoad"),
        {{QStringLiteral("viewPageName"), QStringLiteral("WishList:CustomerSubmitWishlistModal")}});
    showReadyToSubmitAlert();
}

// Offers three ways on: finding the representative the customer already has, closing, or searching
// for a new one.
void WishlistViewPresentationModel::showNoRepAlert()
{
    AlertManager::showAlert(text(QStringLiteral("need_help_messaging")),
                            text(QStringLiteral("find_rep_bar_header")),
                            text(QStringLiteral("find_rep_bar_header_fmr")),
                            AlertListener(this, [this] { findMyRep(); }), true,
                            AlertListener(this, [this] { closeHandler(); }), true,
                            text(QStringLiteral("find_rep_recommend_one")),
                            AlertListener(this, [this] { findARep(); }));
}

void WishlistViewPresentationModel::showReadyToSubmitAlert()
{
    const AlertListener close(this, [this] { closeHandler(); });
    // The busy overlay is drawn before the send starts.
    const AlertListener submit(this, [this] {
        showBusy();
        // A delay of zero hands control back to the event loop once, which is what gives the
        // overlay its chance to be painted.
        Scheduler::current().after(0, this, [this] { submitOrderContinue(); });
    });
    AlertManager::showAlert(text(QStringLiteral("wishlist_submit_get_confirm_subtext")),
                            text(QStringLiteral("wishlist_submit_ready")),
                            text(QStringLiteral("wishlist_customer_submit_submit")), submit, true,
                            close, true, text(QStringLiteral("wishlist_new_email_modal_cancel")),
                            close);
}

// The product numbers are recorded before the submission, because a successful one empties the bag
// they are read from.
void WishlistViewPresentationModel::submitOrderContinue()
{
    trackWishlist(QStringLiteral("WishlistView"), QStringLiteral("trackClick"),
                  {{QStringLiteral("viewPageName"), QStringLiteral("Shopping Bag:Ready to Submit")},
                   {QStringLiteral("linkType"), QStringLiteral("o")},
                   {QStringLiteral("eventType"), QStringLiteral("SubmitOrder")},
                   {QStringLiteral("linkName"), QStringLiteral("SubmitWishlist")},
                   {QStringLiteral("productID"), m_wishlist->getProductIds()}});
    submitWishlist();
}

// With a representative present the data is requested with the add flag, and onGetRepInfoSucess()
// goes on from the answer. Otherwise the screen is asked directly. Neither way begins a
// submission.
void WishlistViewPresentationModel::createNewProfile()
{
    showBusy();
    if (hasRep() == 1) {
        m_wishlist->getRepInfo(true);
        return;
    }
    Q_EMIT addCustomerRequested();
}

// Without an address there is nothing to warn about. A missing configuration also gives an empty
// address and therefore true.
bool WishlistViewPresentationModel::opensProfileFormDirectly() const
{
    return customerEmail().isEmpty() ||
           (m_appConfig && m_appConfig->userVO().isLocalAssociatedOnly == 1);
}

// Decides nothing itself: continuing and cancelling are passed on as signals, and both ways of
// cancelling use the same one.
void WishlistViewPresentationModel::showNewEmailAlert()
{
    trackWishlist(
        QStringLiteral("NewEmailAddressModal"), QStringLiteral("pageLoad"),
        {{QStringLiteral("viewPageName"), QStringLiteral("WishList:NewEmailAddressModal")}});
    const AlertListener cancel(this, [this] { Q_EMIT profileCancelled(); });
    AlertManager::showAlert(text(QStringLiteral("wishlist_new_email_modal_subtext")),
                            text(QStringLiteral("wishlist_new_email_modal_header")),
                            text(QStringLiteral("wishlist_create_profile_continue")),
                            AlertListener(this, [this] { Q_EMIT addCustomerFormRequested(); }),
                            true, cancel, true,
                            text(QStringLiteral("wishlist_new_email_modal_cancel")), cancel);
}

void WishlistViewPresentationModel::trackNewEmailContinue(const QString& viewPageName)
{
    trackWishlist(QStringLiteral("WishlistView"), QStringLiteral("trackClick"),
                  {{QStringLiteral("viewPageName"), viewPageName},
                   {QStringLiteral("linkType"), QStringLiteral("o")},
                   {QStringLiteral("view"), QStringLiteral("WishlistView")},
                   {QStringLiteral("linkName"), QStringLiteral("EmailAddressModal:Continue")},
                   {QStringLiteral("createNewProfile"), QStringLiteral("CreateNewProfile")}});
}

// Both end the submission that asked: the customer leaves for a search or stays.
void WishlistViewPresentationModel::showRepRefusedAlert()
{
    hideBusy();
    endSubmission();
    AlertManager::showAlert(text(QStringLiteral("representative_switched_subtext")),
                            text(QStringLiteral("representative_switched_header")),
                            text(QStringLiteral("find_rep_no_results_find_new_rep")),
                            AlertListener(this, [this] { findARep(); }), false, {}, true,
                            text(QStringLiteral("global_button_cancel")));
}

void WishlistViewPresentationModel::showNoRepFoundAlert()
{
    hideBusy();
    endSubmission();
    AlertManager::showAlert(text(QStringLiteral("wishlist_find_a_rep")),
                            text(QStringLiteral("find_rep_a_bar_header")),
                            text(QStringLiteral("find_rep_no_results_find_new_rep")),
                            AlertListener(this, [this] { findARep(); }), false, {}, true,
                            text(QStringLiteral("global_button_cancel")));
}

// Closes the overlay, which would otherwise lie over the next screen, and notes where the search
// began. It does not end a submission; the alerts that interrupt one do so before they offer the
// search.
void WishlistViewPresentationModel::leaveForRepSearch()
{
    hideBusy();
    if (m_appConfig)
        m_appConfig->shopWithMeFrom = SHOP_WITH_ME_FROM;
}

void WishlistViewPresentationModel::findMyRep()
{
    leaveForRepSearch();
    trackWishlist(QStringLiteral("WishlistView"), QStringLiteral("trackClick"),
                  {{QStringLiteral("viewPageName"), QStringLiteral("Wishlist:Landing")},
                   {QStringLiteral("linkType"), QStringLiteral("o")},
                   {QStringLiteral("linkName"), QStringLiteral("IHaveARep")},
                   {QStringLiteral("cliked"), QStringLiteral("IHaveARep")}});
    pushScreen(QStringLiteral("FindMyRepView"),
               QVariantMap{{QStringLiteral("backView"), BACK_VIEW}});
}

void WishlistViewPresentationModel::findARep()
{
    leaveForRepSearch();
    // Cleared before the screen opens, because a value left from an earlier visit through the menu
    // would still be set.
    setIsFindRepViewFromMenu(false);
    trackWishlist(QStringLiteral("WishlistView"), QStringLiteral("trackClick"),
                  {{QStringLiteral("viewPageName"), QStringLiteral("Wishlist:Landing")},
                   {QStringLiteral("linkType"), QStringLiteral("o")},
                   {QStringLiteral("view"), QStringLiteral("WishlistView")},
                   {QStringLiteral("linkName"), QStringLiteral("NeedARep")},
                   {QStringLiteral("cliked"), QStringLiteral("NeedARep")}});
    pushScreen(QStringLiteral("FindARepView"),
               QVariantMap{{QStringLiteral("backView"), BACK_VIEW}});
}

// The list comes back from the screen as a script array; the results screen takes the records.
void WishlistViewPresentationModel::showRepResults(const QVariant& list)
{
    pushScreen(QStringLiteral("RepResultView"),
               QVariantMap{{QStringLiteral("list"), QVariant::fromValue(repProfilesOf(list))},
                           {QStringLiteral("type"), QStringLiteral("FindMyRep")},
                           {QStringLiteral("isFindARepResult"), false},
                           {QStringLiteral("repSearchMode"), QStringLiteral("findMyRep")}});
}

void WishlistViewPresentationModel::showFailScreen()
{
    // The overlay has to go first, or it would cover the fail screen.
    hideBusy();
    pushScreen(QStringLiteral("SubmitOrderFailedView"));
}

// The number is shown only when the debug setting is exactly the text 1; any other value, or
// missing settings, gives an empty text.
QString WishlistViewPresentationModel::confirmationOrderId(const QString& orderID) const
{
    const bool debug = m_appConfig && m_appConfig->settings() &&
                       m_appConfig->settings()->debugMode == QStringLiteral("1");
    return debug ? orderID : QString();
}

QUrl WishlistViewPresentationModel::screenUrl(const QString& name) const
{
    return ScreenRegistry::instance().resolve(name).url;
}

// Without a navigator the request is dropped silently, so callers cannot tell whether the screen
// was opened.
void WishlistViewPresentationModel::pushScreen(const QString& name, const QVariant& data)
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->pushView(name, data);
}
