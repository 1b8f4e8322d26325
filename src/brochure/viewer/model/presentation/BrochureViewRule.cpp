/*
 * Holds the state and rules behind the screen that shows a brochure's spreads. create() fills the
 * page list and the tracking fields, activate() applies the navigation data, and stripDrawn() uses
 * that data to decide on the legal notice. Spread images, network messages and viewer progress
 * arrive as events and leave as pager updates or spreadUpdated signals. An added product goes
 * either to the viewer as a demo record or onto the bus as a bag line. After release(), spread
 * images, progress and network messages are ignored.
 */
#include "BrochureViewRule.h"

#include "brochure/catalogue/events/ImageDownloadEvent.h"
#include "brochure/catalogue/model/IBrochureReading.h"
#include "brochure/catalogue/model/IViewedBrochure.h"
#include "brochure/catalogue/model/vo/BrochureModelEventVO.h"
#include "brochure/viewer/events/BrochureEvents.h"
#include "brochure/viewer/ui/comp/brochure/SpreadsPagerLogic.h"
#include "BrochureViewerPM.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/managers/AlertManager.h"
#include "core/managers/NetworkManager.h"
#include "core/records/Records.h"
#include "core/records/SharedRecords.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/events/WishlistEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "SpreadProductsPM.h"
#include "wishlist/model/IWishlistModel.h"
#include "wishlist/model/vo/WishlistItemVO.h"

namespace {
const QString BROCHURE_LIST_VIEW = QStringLiteral("BrochureListView");
const QString FIND_A_REP_VIEW = QStringLiteral("FindARepView");
const QString CUSTOMER_PICKER = QStringLiteral("CustomerListPopOverView");
const QString BROCHURE_VIEW_LABEL = QStringLiteral("brochure_view_label");

// Fifteen significant digits in the short form, so a whole number held as a double prints without
// decimals: 7.0 gives "7" and 2.5 gives "2.5".
QString number(double value)
{
    return QString::number(value, 'g', 15);
}

// A row's customer: a customer record, or a map of its fields; none otherwise.
std::optional<CustomerDetailsVO> customerOf(const QVariant& value)
{
    // The stored type has to match exactly; a shared pointer to a customer, for instance, falls
    // through to none.
    if (value.metaType() == QMetaType::fromType<CustomerDetailsVO>())
        return value.value<CustomerDetailsVO>();
    // An empty map counts as no customer, so callers use their fallback instead of a blank record.
    if (value.metaType() == QMetaType::fromType<QVariantMap>() && !value.toMap().isEmpty())
        return Records::fromMap<CustomerDetailsVO>(value.toMap());
    return std::nullopt;
}

// A Money value passes unchanged; anything else is first turned into text by QVariant and then
// parsed as a decimal.
Money priceOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    return Money::fromDecimalText(value.toString());
}

// The row's media record: the row's own (shared), a record, or a map of its fields.
std::shared_ptr<MediaVO> mediaOf(const QVariant& value)
{
    // A variant of another type yields a null pointer here, so the later branches get their turn.
    // Only this branch returns the row's own object; the two below build a new record, and changes
    // made to that do not reach the row.
    if (auto shared = value.value<std::shared_ptr<MediaVO>>())
        return shared;
    if (value.metaType() == QMetaType::fromType<MediaVO>())
        return std::make_shared<MediaVO>(value.value<MediaVO>());
    if (value.metaType() == QMetaType::fromType<QVariantMap>())
        return std::make_shared<MediaVO>(Records::fromMap<MediaVO>(value.toMap()));
    return nullptr;
}

// Numbers go through number(), so an int 3 and a double 3.0 both become "3". An invalid variant
// gives an empty text.
QString textOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<double>() ||
        value.metaType() == QMetaType::fromType<int>())
        return number(value.toDouble());
    return value.toString();
}
} // namespace

// The list object exists from construction and buildPages() only replaces its records, so a view
// bound to it early stays bound.
BrochureViewRule::BrochureViewRule(QObject* parent)
    : PresentationModel(parent)
    , m_spreads(RecordListModel::of<SpreadVO>(this))
{}

// Must run before create() and activate(), which read the reading and brochure models. Without a
// reading model, create() settles on the full view with no pages.
void BrochureViewRule::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_brochures = context.get<IViewedBrochure>();
    m_reading = context.get<IBrochureReading>();
    m_wishlist = context.get<IWishlistModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_views = context.get<GlobalViewManager>();
    m_app = context.get<BexaMobileApp>();
    m_media.wire(context);
}

// Only bus events are registered here. The viewer has a dispatcher of its own and can be
// exchanged, so its handlers come and go in setViewer().
void BrochureViewRule::subscribe(EventBus& bus)
{
    bus.on(BrochureModelEvents::NO_NETWORK_MESSAGE, this, &BrochureViewRule::onNetworkStatusChange);
    bus.on(BrochureEvents::SHOW_SPREAD_IMAGE, this, &BrochureViewRule::onSpreadImage);
    // Whichever download completed: only the waiting mail counts.
    bus.on(ImageDownloadEvent::DOWNLOAD_COMPLETE, this,
           [this] { m_media.downloadComplete(raiser()); });
    bus.on(ImageDownloadEvent::DOWNLOAD_FAIL, this, [this] { m_media.downloadFail(); });
}

// Null is a valid argument and detaches the current viewer, which is how tearDown() uses it.
void BrochureViewRule::setViewer(BrochureViewerPM* viewer)
{
    // Setting the same viewer again must stop here, or the code below would drop and re-register
    // its handlers and announce a change that did not happen.
    if (m_viewer == viewer)
        return;
    // Without this the previous viewer would go on delivering its progress and picked customers to
    // this screen.
    if (m_viewer)
        m_viewer->dispatcher()->off(this);
    m_viewer = viewer;
    if (m_viewer) {
        m_viewer->dispatcher()->on(ViewEvent::UPDATE_DATA_TO_BROCHURE, this,
                                   &BrochureViewRule::onBrochureProgress);
        m_viewer->dispatcher()->on(
            ViewEvent::UPDATE_CUSTOMER_DATA_TO_BROCHURE, this,
            [this](const Event& event) { Q_EMIT customerPicked(event.data()); });
    }
    Q_EMIT viewerChanged();
}

QObject* BrochureViewRule::pagerLogic() const
{
    return m_pager;
}

void BrochureViewRule::setPagerLogic(QObject* logic)
{
    // An object of another class becomes null in the cast, and onSpreadImage() then ignores
    // arriving images.
    m_pager = qobject_cast<SpreadsPagerLogic*>(logic);
    Q_EMIT pagerLogicChanged();
}

// ---- Settings and texts ----------------------------------------------------------------------

QString BrochureViewRule::title() const
{
    const auto brochure = m_brochures ? m_brochures->viewedBrochure() : nullptr;
    if (!brochure)
        return text(QStringLiteral("brochure_label_campaign"));
    // Nothing is put between label and number, so any gap has to be part of the label text.
    // Campaign 7 titled "Spring" gives the label, the digits for 7, a space and "Spring".
    return text(QStringLiteral("brochure_label_campaign")) +
           MarketDigits::of(number(brochure->campaignNumber)) + QLatin1Char(' ') + brochure->title;
}

QString BrochureViewRule::stepText() const
{
    // This screen is fixed as step 2. A text without the placeholders comes back unchanged, as
    // happens when there is no language model and text() returns the key.
    return text(QStringLiteral("chk_step_counter"))
        .replace(QStringLiteral("{chkOutStepNum}"), MarketDigits::count(2))
        .replace(QStringLiteral("{chkOutTotalSteps}"),
                 MarketDigits::count(AppConstants::TOTAL_STEPS));
}

// The setting is text and must parse to exactly 1: " 1 " and "1.0" show the search, while "",
// "true" and "2" hide it, as do missing settings.
bool BrochureViewRule::searchShown() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    bool isNumber = false;
    const double value = settings ? settings->allowSearch.trimmed().toDouble(&isNumber) : 0;
    return isNumber && value == 1;
}

int BrochureViewRule::showBrochureLegalInfo() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    // Missing settings give 1, which leaves the notice allowed, because showLegalNotice() refuses
    // only on 0.
    return settings ? settings->showBrochureLegalInfo : 1;
}

// Read as a number; anything that is not one counts as 0.
double BrochureViewRule::legalTimeout() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return settings ? settings->legalTimeout.trimmed().toDouble() : 0;
}

int BrochureViewRule::showExtrasGallery() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* ordering = settings ? settings->fullRepOrderingBlock() : nullptr;
    // Missing settings and a missing ordering block both end at the value a fresh
    // FullRepOrderingVO carries, so the default is kept in one place.
    return ordering ? ordering->showExtrasGallery : FullRepOrderingVO().showExtrasGallery;
}

QString BrochureViewRule::fullDownLoadSize() const
{
    return m_fullDownLoadSize;
}

// Plain digits, without the MarketDigits step that title() applies; empty without a brochure.
QString BrochureViewRule::campaignNumber() const
{
    const auto brochure = m_brochures ? m_brochures->viewedBrochure() : nullptr;
    return brochure ? number(brochure->campaignNumber) : QString();
}

int BrochureViewRule::storedPageIndex() const
{
    return m_reading ? m_reading->readingPosition().storedPageIndex : 0;
}

double BrochureViewRule::storedHorizontalPosition() const
{
    return m_reading ? m_reading->readingPosition().storedHorizontalPosition : 0;
}

QString BrochureViewRule::storedOrientationMode() const
{
    return m_reading ? m_reading->readingPosition().storedOrientationMode
                     : IBrochureReading::PORTRAIT;
}

// Without a configuration the user counts as a customer, which affects the tracking names and the
// campaign fields in bagLine().
bool BrochureViewRule::isRepresentative() const
{
    return m_appConfig && m_appConfig->userVO().isRep == 1;
}

// ---- Creation and activation -----------------------------------------------------------------

void BrochureViewRule::create(const QVariant& navData)
{
    m_data = navData.toMap();
    // Set before the two calls below because both branch on it. Without a reading model the screen
    // counts as a full view.
    m_isFullView = !m_reading || m_reading->fullView();
    buildPages();
    fillViewData();
    Q_EMIT stateChanged();
}

void BrochureViewRule::buildPages()
{
    QList<std::shared_ptr<SpreadVO>> items;
    const QList<SpreadVO> pages =
        !m_reading ? QList<SpreadVO>()
                   : (m_isFullView ? m_reading->viewedPages() : m_reading->miniPages());
    // Pages are copied into shared records owned by this screen, so a row can be updated in place
    // and recognised by its pointer when an image arrives.
    for (const SpreadVO& page : pages)
        items.append(std::make_shared<SpreadVO>(page));
    // The mini brochure gets one extra page at the end that is not in the reading model. Its
    // sequenceIndex is its position in the list: after 8 mini pages it is 8, and with none it is
    // 0.
    if (!m_isFullView) {
        auto mini = std::make_shared<SpreadVO>();
        mini->spreadType = MINI;
        mini->sequenceIndex = int(items.size());
        items.append(mini);
    }
    m_spreads->setRecords(items);
}

void BrochureViewRule::fillViewData()
{
    const auto brochure = m_brochures ? m_brochures->viewedBrochure() : nullptr;
    m_viewData.insert(QStringLiteral("pageName"), QStringLiteral("BrochureView"));
    // The year is joined as text, so 24 becomes "2024". Without a brochure the field is empty
    // rather than "20".
    m_viewData.insert(QStringLiteral("campaignYear"),
                      brochure ? QStringLiteral("20") + number(brochure->campaignYear) : QString());
    m_viewData.insert(QStringLiteral("campaignNum"),
                      brochure ? number(brochure->campaignNumber) : QString());
    m_viewData.insert(QStringLiteral("brochureName"), brochure ? brochure->title : QString());
    // "Mini" needs a mini copy that is stored or loading and no full copy in either state. A
    // stored mini with the full one still loading is already "Full", and so is a brochure with no
    // flag set.
    const bool full = !brochure || brochure->isDownloadedFull == 1 ||
                      brochure->isDownloadingFull == 1 ||
                      (brochure->isDownloadedMini != 1 && brochure->isDownloadingMini != 1);
    m_viewData.insert(QStringLiteral("brochureType"),
                      full ? QStringLiteral("Full") : QStringLiteral("Mini"));
    // Taken from what the reading model shows, while brochureType follows the download flags, so
    // the two can disagree during a download.
    m_viewData.insert(QStringLiteral("viewType"), m_isFullView
                                                      ? QStringLiteral("MiniBrochure:FullVersion")
                                                      : QStringLiteral("MiniBrochure:Landing"));
    if (!m_isFullView)
        m_viewData.insert(QStringLiteral("viewPageName"), MINI_PAGE_NAME);
    Q_EMIT viewDataChanged();
}

void BrochureViewRule::activate(const QVariant& navData)
{
    // Empty navigation data keeps what create() received, so an activation without arguments does
    // not lose it.
    if (!navData.toMap().isEmpty())
        m_data = navData.toMap();
    m_reset = false;
    // This only switches the flag on. The navigation entry handled further down comes later so
    // that it can override it in either direction.
    if (m_reading && m_reading->onlineView())
        m_isProgressiveDownload = true;
    if (m_data.value(QStringLiteral("reset")).toBool())
        m_reset = true;
    // Tests for presence, not truth: an explicit false counts and is written back to the reading
    // model, while a missing entry changes nothing.
    if (m_data.contains(QStringLiteral("isProgressiveDownload"))) {
        m_isProgressiveDownload = m_data.value(QStringLiteral("isProgressiveDownload")).toBool();
        if (m_reading)
            m_reading->setOnlineView(m_isProgressiveDownload);
    }
    // Only a true entry has an effect; a missing or false one leaves both this screen's flag and
    // the viewer's as they were.
    if (m_data.value(QStringLiteral("isDemoBrochureView")).toBool()) {
        m_isDemoBrochureView = true;
        if (m_viewer) {
            m_viewer->isDemoBrochure = true;
            Q_EMIT m_viewer->isDemoBrochureChanged();
        }
    }
    m_showSteps = m_data.value(QStringLiteral("showSteps")).toBool();
    // Reads the whole position, changes the page index and writes it back, so the stored scroll
    // and orientation survive a reset.
    if (m_reset && m_reading) {
        IBrochureReading::ReadingPosition position = m_reading->readingPosition();
        position.storedPageIndex = 0;
        m_reading->setReadingPosition(position);
    }
    if (m_viewer) {
        m_viewer->isDownloadinFullFromMini = false;
        Q_EMIT m_viewer->isDownloadinFullFromMiniChanged();
    }
    const auto brochure = m_brochures ? m_brochures->viewedBrochure() : nullptr;
    m_fullDownLoadSize = brochure ? brochure->downloadSizeFull : QStringLiteral("0");
    Q_EMIT stateChanged();
}

// ---- Legal notice ----------------------------------------------------------------------------

void BrochureViewRule::stripDrawn()
{
    // Acts on the first draw only. The flag is set before the navigation data is looked at, so
    // later draws do nothing even if the first one asked for no notice.
    if (m_stripDrawn || m_released)
        return;
    m_stripDrawn = true;
    if (!m_data.value(QStringLiteral("showLegalInfo")).toBool())
        return;
    // The request is used up here, before the timeout is checked. A later activate() with empty
    // data therefore sees neither showLegalInfo nor the other entries again.
    m_data.clear();
    Q_EMIT dataCleared();
    // The setting only decides whether the notice comes at all; the wait itself is
    // LEGAL_NOTICE_DELAY_MS. A text that is not a number reads as 0 and so means no notice.
    if (legalTimeout() <= 0)
        return;
    m_legalTimer = Scheduler::current().after(LEGAL_NOTICE_DELAY_MS, this, [this] {
        // Cleared first, so that a cancelLegalTimer() reached while the notice opens finds no
        // timer to cancel.
        m_legalTimer = 0;
        Q_EMIT legalTimerChanged();
        showLegalNotice();
    });
    Q_EMIT legalTimerChanged();
}

// An id of 0 stands for no pending timer, which makes repeated calls harmless and keeps the signal
// for real changes.
void BrochureViewRule::cancelLegalTimer()
{
    if (!m_legalTimer)
        return;
    Scheduler::current().cancel(m_legalTimer);
    m_legalTimer = 0;
    Q_EMIT legalTimerChanged();
}

void BrochureViewRule::showLegalNotice()
{
    // Checked when the notice is due, not when the timer starts, so a setting or viewer that
    // changed during the wait counts.
    if (showBrochureLegalInfo() == 0 || !m_viewer)
        return;
    m_viewer->showLegalNotice();
}

// ---- Products panel and adding ---------------------------------------------------------------

void BrochureViewRule::productsPanelOpened(const QVariantMap& tapData)
{
    // The spread's picture paths are remembered because bagLine() puts them on products added from
    // the panel later. Opening the panel for another spread replaces them.
    const QVariantMap spread = tapData.value(QStringLiteral("itemData")).toMap();
    m_smallImagePathLocal = spread.value(QStringLiteral("smallImagePathLocal")).toString();
    m_smallImagePath = spread.value(QStringLiteral("smallImagePath")).toString();
    m_mediumImagePathLocal = spread.value(QStringLiteral("mediumImagePathLocal")).toString();
    m_mediumImagePath = spread.value(QStringLiteral("mediumImagePath")).toString();
    QStringList ids;
    // Each id gets a leading semicolon and the entries are joined by commas: products 11 and 22
    // give ";11,;22".
    for (const ProductVO& product : SpreadProductsPM::filterListData(tapData))
        ids.append(QLatin1Char(';') + product.productID);
    track(SECTION, QStringLiteral("SpreadProducts"), QStringLiteral("trackClick"),
          {{QStringLiteral("viewPageName"),
            isRepresentative() ? QStringLiteral("Brochure:Representative:ProductList")
                               : QStringLiteral("Brochure:Customer:ProductList")},
           {QStringLiteral("pageName"), QStringLiteral("BrochureProducts")},
           {QStringLiteral("productData"), ids.join(QLatin1Char(','))},
           {QStringLiteral("linkName"), QStringLiteral("ProductListView")}});
}

void BrochureViewRule::trackTabChange(const QString& panelPageName)
{
    track(SECTION, QStringLiteral("SpreadProducts"), QStringLiteral("pageLoad"),
          {{QStringLiteral("viewPageName"), panelPageName},
           {QStringLiteral("pageName"), QStringLiteral("BrochureProducts")},
           {QStringLiteral("eventType"), QStringLiteral("ProductList")}});
}

void BrochureViewRule::trackGalleryOpen()
{
    track(SECTION, QStringLiteral("BrochureView"), QStringLiteral("pageLoad"),
          {{QStringLiteral("viewPageName"), QStringLiteral("Brochure:GallaryView")},
           {QStringLiteral("pageName"), QStringLiteral("BrochureProducts")},
           {QStringLiteral("eventType"), QStringLiteral("GallaryView")}});
}

void BrochureViewRule::addProduct(const QVariantMap& item)
{
    // The demo route ends here: no tracking, no quantity check and nothing on the bus.
    if (m_viewer && m_viewer->isDemoBrochure) {
        m_viewer->submitOfferRecords({demoLine(item)});
        return;
    }
    // Tracked before the quantity is checked, so a tap that is then refused is reported as well.
    track(QStringLiteral("Orders"), QStringLiteral("SpreadProductList"),
          QStringLiteral("trackClick"),
          {{QStringLiteral("linkName"), isRepresentative()
                                            ? QStringLiteral("ProductList:Representative:ItemAdd")
                                            : QStringLiteral("ProductList:Customer:ItemAdd")},
           {QStringLiteral("pageName"), QStringLiteral("BrochureView")},
           {QStringLiteral("productID"), item.value(QStringLiteral("productID"))},
           {QStringLiteral("wishlistLength"), m_wishlist ? m_wishlist->lineCount() : 0}});
    // A missing or non-numeric quantity also converts to 0 and is refused with the same alert.
    if (item.value(QStringLiteral("productQuantity")).toDouble() == 0) {
        alert(QStringLiteral("error_bexa_ITEM000115"));
        return;
    }
    bus()->raise(WishlistEvent::ADD_WISHLIST_ITEM, bagLine(item));
}

// A row without a customer record is the representative's own line: customer id "0".
QVariantMap BrochureViewRule::demoLine(const QVariantMap& item) const
{
    const std::optional<CustomerDetailsVO> customer =
        customerOf(item.value(QStringLiteral("customerVO")));
    QVariantMap line{
        {QStringLiteral("campaignNumber"), item.value(QStringLiteral("campaignNumber")).toDouble()},
        {QStringLiteral("campaignYear"), item.value(QStringLiteral("campaignYear")).toDouble()},
        {QStringLiteral("customerId"),
         customer && !customer->customerId.isEmpty() ? customer->customerId : QStringLiteral("0")},
        {QStringLiteral("lineNr"), item.value(QStringLiteral("productID")).toString()},
        {QStringLiteral("orderType"), item.value(QStringLiteral("orderType")).toString()},
        {QStringLiteral("quantity"), item.value(QStringLiteral("productQuantity")).toDouble()}};
    // The two optional marks are copied only if the row has them, so an absent mark stays
    // distinguishable from a false one.
    if (item.contains(QStringLiteral("checkboxTicked")))
        line.insert(QStringLiteral("prsnlInd"), item.value(QStringLiteral("checkboxTicked")));
    if (item.contains(QStringLiteral("greyedOut")))
        line.insert(QStringLiteral("disablePrsnlInd"), item.value(QStringLiteral("greyedOut")));
    return line;
}

// Builds the record that ADD_WISHLIST_ITEM carries. It depends on productsPanelOpened() having
// stored the picture paths; the other values come from the row and the viewed brochure.
QVariant BrochureViewRule::bagLine(const QVariantMap& item) const
{
    const auto brochure = m_brochures ? m_brochures->viewedBrochure() : nullptr;
    WishlistItemVO line;
    if (brochure) {
        line.brochureID = brochure->brochureID;
        line.brochureName = brochure->title;
    }
    line.spreadID = item.value(QStringLiteral("spreadID")).toString();
    line.pageNumber =
        WishlistItemVO::pageOfPrinted(item.value(QStringLiteral("pageNumber")).toInt());
    line.productQuantity = item.value(QStringLiteral("productQuantity")).toInt();
    line.productID = item.value(QStringLiteral("productID")).toString();
    line.price = priceOf(item.value(QStringLiteral("price")));
    line.productName = item.value(QStringLiteral("productName")).toString();
    line.productDesc = item.value(QStringLiteral("productDesc")).toString();
    // -1 keeps a row without the value apart from one whose value is 0.
    line.fSC =
        item.contains(QStringLiteral("fSC")) ? item.value(QStringLiteral("fSC")).toInt() : -1;
    // In this mode the product's campaign and the order's campaign are kept apart:
    // itemCampaignNumber 5 with campaignNumber 6 gives campaignID "5" and orderCampaignNumber "6".
    // In the other mode the line takes the brochure's campaign, and the order fields keep their
    // defaults.
    if (isRepresentative() && AppConstants::supportFullRepOrd) {
        line.campaignID = textOf(item.value(QStringLiteral("itemCampaignNumber")));
        // A row offered no order type sends none; the brochure's year keeps the line's campaign.
        line.campaignYear = item.contains(QStringLiteral("campaignYear"))
                                ? textOf(item.value(QStringLiteral("campaignYear")))
                                : (brochure ? number(brochure->campaignYear) : QString());
        line.orderCampaignNumber = textOf(item.value(QStringLiteral("campaignNumber")));
        line.orderCampaignYear = textOf(item.value(QStringLiteral("campaignYear")));
    } else if (brochure) {
        line.campaignID = number(brochure->campaignNumber);
        line.campaignYear = number(brochure->campaignYear);
    }
    line.itemImagePath = m_smallImagePathLocal;
    line.itemImageActualPath = m_smallImagePath;
    line.largeImagePath = m_mediumImagePathLocal;
    line.largeImageActualPath = m_mediumImagePath;
    // Without a customer the line keeps its default customer record.
    if (const auto customer = customerOf(item.value(QStringLiteral("customerVO"))))
        line.customerDetailsVO = *customer;
    line.orderTypeId = item.value(QStringLiteral("orderTypeId")).toString();
    line.orderType = item.value(QStringLiteral("orderType")).toString();
    line.prodTyp = PROD_TYP;
    if (item.contains(QStringLiteral("checkboxTicked")))
        line.prsnlInd = item.value(QStringLiteral("checkboxTicked")).toString();
    if (item.contains(QStringLiteral("greyedOut")))
        line.disablePrsnlInd = item.value(QStringLiteral("greyedOut")).toString();
    return QVariant::fromValue(line);
}

void BrochureViewRule::alertNoCustomer()
{
    alert(QStringLiteral("error_order_no_cust"));
}

void BrochureViewRule::alertInvalidQuantity()
{
    alert(QStringLiteral("error_bexa_ITEM000115"));
}

// The campaign number and brochure type are read from the tracking fields, so fillViewData() has
// to have run before.
QVariantMap BrochureViewRule::gridViewData() const
{
    const auto brochure = m_brochures ? m_brochures->viewedBrochure() : nullptr;
    return {{QStringLiteral("campaignYear"),
             QStringLiteral("20") + (brochure ? number(brochure->campaignYear) : QString())},
            {QStringLiteral("campaignNum"), m_viewData.value(QStringLiteral("campaignNum"))},
            {QStringLiteral("brochureName"), brochure ? brochure->brochureID : QString()},
            {QStringLiteral("brochureType"), m_viewData.value(QStringLiteral("brochureType"))}};
}

// ---- Leaving ---------------------------------------------------------------------------------

bool BrochureViewRule::sizedByStage()
{
    return Utils::isIOS7();
}

// An empty map tells the caller that no heights are prescribed. Otherwise both are the stage
// height less a fixed inset each.
QVariantMap BrochureViewRule::stageHeights(double stageHeight)
{
    if (!sizedByStage())
        return {};
    return {{QStringLiteral("screenHeight"), stageHeight - STAGE_SCREEN_INSET},
            {QStringLiteral("viewStackHeight"), stageHeight - STAGE_VIEW_STACK_INSET}};
}

QString BrochureViewRule::orientationOf(double width, double height) const
{
    // Only a strictly greater width is landscape: 1024 by 768 is landscape, while 600 by 600 is
    // portrait.
    return width > height ? IBrochureReading::LANDSCAPE : IBrochureReading::PORTRAIT;
}

void BrochureViewRule::storePosition(int index, double scroll, double width, double height)
{
    if (m_reading)
        m_reading->setReadingPosition({index, scroll, orientationOf(width, height)});
}

void BrochureViewRule::findARep(int index, double scroll, double width, double height)
{
    if (m_appConfig) {
        m_appConfig->isFindRepViewFromMenu = false;
        m_appConfig->shopWithMeFrom = QString();
    }
    // Stored before the push, because pushing a view can tear this screen down.
    storePosition(index, scroll, width, height);
    pushView(FIND_A_REP_VIEW);
}

void BrochureViewRule::downloadFullFromMini(double width, double height)
{
    // Index and scroll are stored as 0, so the mini brochure's place is not carried over to the
    // full one.
    storePosition(0, 0, width, height);
    // The push tears this screen down and lets go of its model; the model object itself lives
    // on until the screen goes, and still queues the download once the shelf is up.
    const QPointer<BrochureViewerPM> viewer = m_viewer;
    pushView(BROCHURE_LIST_VIEW);
    // The guarded pointer turns null if the push destroyed the viewer, and then no download is
    // started.
    if (viewer)
        viewer->initiateFullDownload();
}

void BrochureViewRule::back()
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->popView();
}

void BrochureViewRule::pushView(const QString& name)
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->pushView(name);
}

// ---- Overlays --------------------------------------------------------------------------------

void BrochureViewRule::openCustomerPicker(QObject* owner)
{
    // Any earlier picker is dropped first, so a second tap replaces it instead of stacking another
    // on top.
    ControllerOverlays::drop(m_picker);
    m_picker = ControllerOverlays::create(m_app, CUSTOMER_PICKER, owner ? owner : this,
                                          {{QStringLiteral("targetView"), BROCHURE_VIEW_LABEL}});
    if (m_picker)
        m_picker->open(QString(), QString(), 1, CUSTOMER_PICKER_DELAY_MS);
}

bool BrochureViewRule::hasSelectedBrochure() const
{
    return m_brochures && !m_brochures->viewedBrochure().isNull();
}

void BrochureViewRule::setFavorite(const QVariant& media, bool selected)
{
    // A row that hands over its shared record gets the change itself; for a map or a plain record
    // the helper works on a new copy made by mediaOf().
    m_media.setFavorite(mediaOf(media), selected);
}

void BrochureViewRule::sendMessage(const QVariant& media)
{
    m_media.sendMessage(mediaOf(media), raiser(), true);
}

// Gives the media helper a way to raise events without holding the bus itself. The function
// captures this object, so it must not be called after the object is gone.
MediaShare::Raise BrochureViewRule::raiser()
{
    return [this](const EventKey& key, const QVariant& data) { bus()->raise(key, data); };
}

// ---- Spreads that change -----------------------------------------------------------------------

void BrochureViewRule::onNetworkStatusChange()
{
    // The message alone is not trusted: the connection is asked again, and pages are given up only
    // if it is really down. A missing network manager counts as offline.
    if (m_released || (m_network && m_network->hasNetworkConnection()))
        return;
    for (const auto& spread : giveUpAwaitedPages())
        Q_EMIT spreadUpdated(Records::toMap(*spread));
}

// An isDownloaded of -1 marks a page still awaited, and 0 one that is not. Of pages with 1, -1 and
// 0 only the second is changed and returned, so the caller announces just that one.
QList<std::shared_ptr<SpreadVO>> BrochureViewRule::giveUpAwaitedPages()
{
    QList<std::shared_ptr<SpreadVO>> changed;
    for (const auto& spread : m_spreads->records<SpreadVO>()) {
        if (spread->isDownloaded != -1)
            continue;
        SharedRecords::update(spread, [](SpreadVO& record) { record.isDownloaded = 0; });
        changed.append(spread);
    }
    return changed;
}

// The pager takes the arrived record: the screen's own item when the job carried it.
void BrochureViewRule::onSpreadImage(const Event& event)
{
    if (m_released || !m_pager)
        return;
    const QVariantMap data = event.data().toMap();
    auto item = data.value(QStringLiteral("item")).value<std::shared_ptr<SpreadVO>>();
    // Compared by pointer, so an item from another screen's list is not taken for one of this list
    // even if it shows the same page. In that case a separate record is built from the "spreadVO"
    // entry.
    if (!item || m_spreads->indexOf(item.get()) < 0) {
        const SpreadVO spread = data.value(QStringLiteral("spreadVO")).value<SpreadVO>();
        item = std::make_shared<SpreadVO>(spread);
    }
    m_pager->updateData(item);
}

void BrochureViewRule::onBrochureProgress(const Event& event)
{
    if (m_released)
        return;
    const auto progress = event.data().value<BrochureModelEventVO>();
    const SpreadVO& spread = progress.currentSpread;
    // The progress may not match a page of this list. With 9 records, indexes 0 to 8 pass and
    // anything else is dropped.
    if (spread.sequenceIndex < 0 || spread.sequenceIndex >= m_spreads->count())
        return;
    // Sends the event's own record; the one in the list is not changed here.
    Q_EMIT spreadUpdated(Records::toMap(spread));
}

// ---- Helpers ---------------------------------------------------------------------------------

void BrochureViewRule::release()
{
    if (m_released)
        return;
    // Set before the cleanup, so that a spread image, progress or network message set off by it is
    // already ignored, and a second call returns at once.
    m_released = true;
    cancelLegalTimer();
    ControllerOverlays::forget(m_picker);
    m_spreads->clear();
}

// Goes further than release(), which leaves the viewer attached: only here are the viewer's
// handlers removed, so customerPicked can still be emitted between the two.
void BrochureViewRule::tearDown()
{
    release();
    setViewer(nullptr);
}

void BrochureViewRule::track(const QString& section, const QString& view, const QString& action,
                             const QVariantMap& fields)
{
    // The fields are merged into the shared map and stay there. After productsPanelOpened(), for
    // example, a later trackTabChange() still sends productData and linkName, because it sets
    // neither.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        m_viewData.insert(it.key(), it.value());
    // Announced even without a tracker, since the map has changed either way.
    Q_EMIT viewDataChanged();
    if (m_tracker)
        m_tracker->track(section, view, action, m_viewData);
}

void BrochureViewRule::alert(const QString& key)
{
    AlertManager::showAlert(text(key), text(QStringLiteral("global_title_error")));
}

QString BrochureViewRule::text(const QString& key) const
{
    // Without a language model the key itself becomes the visible text, so alerts and labels still
    // show something.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}
