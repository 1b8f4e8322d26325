/*
 * Fills and runs the panel that lists a tapped page's products and media. fill() reads the tap
 * data in productsData, keeps the records of the tapped half, copies them into two list models and
 * works out settings, tabs and the marked row from the user's configuration. Row events then
 * arrive through the listeners set in listenTo(), while favourites, mails and downloads are handed
 * on to the media helper. Outgoing events leave through raise(), which chooses between the panel
 * item and the bus. wire() has to run before fill(), since a model that was not found is replaced
 * by a default or an empty result.
 */
#include "SpreadProductsPM.h"

#include "brochure/catalogue/events/ImageDownloadEvent.h"
#include "brochure/catalogue/managers/BrochureImagePath.h"
#include "brochure/catalogue/model/IImageDownloadManager.h"
#include "brochure/catalogue/model/IViewedBrochure.h"
#include "brochure/shelf/model/IMyFavoritesModel.h"
#include "brochure/viewer/events/BrochureEvents.h"
#include "brochure/viewer/ui/comp/brochure/SpreadProductListSettings.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/RecordListModel.h"
#include "core/records/Records.h"
#include "core/records/SharedRecords.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "order/model/model/IPendingOrderTypes.h"
#include "profile/model/IBrochureProfile.h"
#include "shell/events/ShareEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/utils/ComponentEvents.h"

namespace {
const QString SELECTED_INDEX = QStringLiteral("selectedIndex");

// Each record gets a heap copy of its own, so two rows do not share one even when the source list
// holds equal records.
template <class T>
QList<std::shared_ptr<T>> shared(const QList<T>& records)
{
    QList<std::shared_ptr<T>> list;
    for (const T& record : records)
        list.append(std::make_shared<T>(record));
    return list;
}

} // namespace

// The two models and the settings take this object as parent and keep their addresses for its
// whole life, as their CONSTANT properties promise; a new opening replaces their contents, not the
// objects.
SpreadProductsPM::SpreadProductsPM(QObject* parent)
    : PresentationModel(parent)
    , m_products(RecordListModel::of<ProductVO>(this))
    , m_multimedia(RecordListModel::of<MediaVO>(this))
    , m_settings(new SpreadProductListSettings(this))
{}

SpreadProductsPM::~SpreadProductsPM() = default;

void SpreadProductsPM::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_brochures = context.get<IViewedBrochure>();
    m_profile = context.get<IBrochureProfile>();
    m_pendingOrders = context.get<IPendingOrderTypes>();
    m_media.wire(context);
}

void SpreadProductsPM::subscribe(EventBus& bus)
{
    bus.on(ImageDownloadEvent::DOWNLOAD_COMPLETE, this, &SpreadProductsPM::onDownloadComplete);
    bus.on(ImageDownloadEvent::DOWNLOAD_FAIL, this, &SpreadProductsPM::onDownloadFail);
}

void SpreadProductsPM::tearDown()
{
    // A mail still waiting is dropped with the rest, so a download that completes later finds
    // nothing to send.
    m_media.reset();
}

// ---- Rules -----------------------------------------------------------------------------------

SpreadVO SpreadProductsPM::spreadOf(const QVariantMap& request)
{
    const QVariant item = request.value(QStringLiteral("itemData"));
    // The tap data may carry the spread as a typed SpreadVO or as a plain map, so the stored type
    // is tested first. A missing itemData becomes an empty map, and the spread is then built from
    // no fields.
    if (item.metaType() == QMetaType::fromType<SpreadVO>())
        return item.value<SpreadVO>();
    return Records::fromMap<SpreadVO>(item.toMap());
}

QList<ProductVO> SpreadProductsPM::filterListData(const QVariantMap& request)
{
    const SpreadVO spread = spreadOf(request);
    return filterByPage(request.value(QStringLiteral("pageSide")).toString(), spread.spreadType,
                        spread.products);
}

QList<MediaVO> SpreadProductsPM::filterMediaData(const QVariantMap& request)
{
    const SpreadVO spread = spreadOf(request);
    return filterByPage(request.value(QStringLiteral("pageSide")).toString(), spread.spreadType,
                        spread.multimedia);
}

QString SpreadProductsPM::firstPageSide()
{
    // The page filter and the header's page number both rest on this answer, which keeps list and
    // header in agreement in either reading direction.
    return AppConstants::IS_RTL() ? PORTRAIT_RIGHT : PORTRAIT_LEFT;
}

int SpreadProductsPM::pageNumberOf(const QVariantMap& request)
{
    const int pageIndex = spreadOf(request).pageIndex;
    const bool first = request.value(QStringLiteral("pageSide")).toString() == firstPageSide();
    // Spread n covers the pages 2n - 1 and 2n: with pageIndex 3 the first page's half gives 5 and
    // the other half 6. A missing pageSide counts as the other half.
    return first ? pageIndex * 2 - 1 : pageIndex * 2;
}

QStringList SpreadProductsPM::tabLabelsFor(int products, int media, const QString& p,
                                           const QString& e)
{
    const QString productTab = p + QStringLiteral(" (%1)").arg(MarketDigits::count(products));
    if (media <= 0)
        return {productTab};
    // With the texts "Items" and "Extras", 3 products and 2 media, the labels read "Items (3)" and
    // "Extras (2)", taking the digits as plain. With no products the second becomes "Extras(2)".
    // Without media there is a single label, and fill() tests for two before it opens the media
    // tab.
    const QString blank = products > 0 ? QStringLiteral(" ") : QString();
    return {productTab, e + blank + QStringLiteral("(%1)").arg(MarketDigits::count(media))};
}

// ---- Fill ------------------------------------------------------------------------------------

void SpreadProductsPM::fill()
{
    pageName = user == REPRESENTATIVE ? QStringLiteral("Brochure:ProductsListHotSpot")
                                      : QStringLiteral("Brochure:HotSpots");
    // These lists are value copies, so the customer and thumbnail written below do not reach the
    // records inside productsData.
    QList<ProductVO> products = filterListData(productsData);
    QList<MediaVO> media = filterMediaData(productsData);
    const UserVO* userVO = m_appConfig ? &m_appConfig->userVO() : nullptr;
    hotSpotIndex = 0;
    for (int i = 0; i < products.size(); ++i) {
        ProductVO& product = products[i];
        // Each product starts with the user's default customer; updateCustomer() later overwrites
        // the same fields in the shared copies.
        if (userVO) {
            product.customerName = userVO->defaultCustomerName;
            product.customerID = userVO->defaultCustomerId;
            product.customerVO = userVO->defaultCustomerDetailVo;
        }
        // If several products are marked, the last one gives the index; if none is, the 0 set
        // above stands and the first row is taken.
        if (product.isSelected == 1)
            hotSpotIndex = i;
    }
    // In the demonstration a video's thumbnail is packaged, as the shelf's extras show it.
    const AppConfigVO* mode = m_appConfig ? m_appConfig->settings() : nullptr;
    // Missing settings count as demonstration too: only an explicit live mode turns it off.
    const bool demonstration = !mode || mode->serviceMode != AppConfigModel::SERVICE_MODE_LIVE;
    for (MediaVO& item : media) {
        if (item.mediaType == AppConstants::MEDIA_TYPE_VIDEO)
            item.thumbnailURL = Utils::getVideoThumbnail(item.mediaUrl, demonstration);
    }
    m_settings->showCustList = isRep();
    m_settings->txtAdd = text(QStringLiteral("brochure_product_list_add"));
    m_settings->txtQuantity = text(QStringLiteral("brochure_product_list_quantity"));
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    m_settings->showPrice = settings && settings->showPrice == QLatin1String("1");
    m_settings->customerText = text(QStringLiteral("quick_add_customer"));
    // The settings are complete before the records go in, so whatever reacts to the new rows finds
    // this opening's settings and not those of the previous one.
    fillOrderTypes();
    m_products->setRecords(shared(products));
    m_multimedia->setRecords(shared(media));
    // Kept apart from the models, so the texts and the extras button that depend on the counts do
    // not change when closeLists() empties the lists.
    m_productCount = int(products.size());
    m_mediaCount = int(media.size());
    tabLabels = tabLabelsFor(m_productCount, m_mediaCount,
                             text(QStringLiteral("brochure_product_list_header")),
                             text(QStringLiteral("brochure_extras_list_header")));
    // A request for the media tab is honoured only if that tab exists; otherwise the product tab
    // opens.
    selectedTab = IsMediaSelected && tabLabels.size() == 2 ? 1 : 0;
    m_isOpen = true;
    // Emitted once the values it announces are all in place. The tab is then selected without
    // renaming, so the page name chosen at the top of this method survives the opening.
    Q_EMIT filled();
    selectTab(selectedTab, false);
}

void SpreadProductsPM::fillOrderTypes()
{
    const bool offered = isRep() && AppConstants::supportFullRepOrd;
    const auto brochure = m_brochures ? m_brochures->viewedBrochure() : nullptr;
    // Even with nothing to offer, the list is emptied before the default position is asked for,
    // because storedOrderTypePosition() may hand the settings' list to the profile.
    if (!offered || !brochure || !m_profile) {
        m_settings->setOrderTypes({});
        m_settings->defaultOrdTypeIndex = storedOrderTypePosition();
        return;
    }
    // Campaign year 24 and number 7 give the key "2024_7"; the number is not padded. Both values
    // go into one arg() call, which fills the two places in a single pass.
    const QString key =
        QStringLiteral("20%1_%2").arg(QString::number(int(brochure->campaignYear)),
                                      QString::number(int(brochure->campaignNumber)));
    QList<OrderTypeVO> types = m_profile->filterOrderTypByCmpgNr(key);
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* full = settings ? settings->fullRepOrderingBlock() : nullptr;
    // A block can only come from settings that m_appConfig supplied, so m_appConfig is known to be
    // set here.
    if (full && full->enableOrderListOnShipping == 1)
        types = m_appConfig->filterOrderType(types);
    m_settings->setOrderTypes(types);
    m_settings->defaultOrdTypeIndex = storedOrderTypePosition();
}

// The user's stored default, mapped into the offered list where order types are offered.
int SpreadProductsPM::storedOrderTypePosition() const
{
    if (isRep() && AppConstants::supportFullRepOrd && m_profile)
        return m_profile->getSelectedOrdrTypIndex(m_settings->arrOrderTypeList);
    // Where no order types are offered, the stored index is returned unmapped, or 0 without a
    // configuration.
    return m_appConfig ? int(m_appConfig->userVO().defaultOrdTypeIndex) : 0;
}

void SpreadProductsPM::selectTab(int index, bool renamed)
{
    selectedTab = index;
    Q_EMIT tabChanged();
    // For the user "Representative", index 0 gives "Brochure:Representative:ProductList"; any
    // other index is named as the extras.
    if (renamed) {
        const QString part =
            index == 0 ? QStringLiteral(":ProductList") : QStringLiteral(":Extras");
        pageName = QStringLiteral("Brochure:") + user + part;
    }
    Q_EMIT pageNameChanged();
    // Raised on each call, even if the index has not changed, so the tab chosen by fill() is
    // announced in the same way as a tap.
    raise(BrochureEvents::PRODUCT_TAB_CHANGED);
}

void SpreadProductsPM::setIsDemoBrochure(bool demo)
{
    m_isDemoBrochure = demo;
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* full = settings ? settings->fullRepOrderingBlock() : nullptr;
    // The customer list is hidden only if the brochure is a demo, full ordering is supported and
    // its block has addDemoBrochureItemsForCust at 0. Without a block it stays shown.
    showCustomerList = !(demo && full && full->addDemoBrochureItemsForCust == 0 &&
                         AppConstants::supportFullRepOrd);
    // This is also the notify signal of the customer list flag and the row presets, so bindings
    // follow the demo flag although no records were loaded.
    Q_EMIT filled();
}

QString SpreadProductsPM::headerText() const
{
    return text(QStringLiteral("eg_item_page_txt")) + QStringLiteral(" ") +
           MarketDigits::count(pageNumberOf(productsData));
}

bool SpreadProductsPM::showExtrasButton() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* full = settings ? settings->fullRepOrderingBlock() : nullptr;
    // A missing ordering block hides the button even when there are media to show.
    return m_mediaCount > 0 && full && full->showExtrasGallery != 0;
}

QString SpreadProductsPM::noProductsText() const
{
    return m_productCount == 0 ? text(QStringLiteral("brochure_product_list_no_products"))
                               : QString();
}

QString SpreadProductsPM::pricingNote() const
{
    return text(isRep() ? QStringLiteral("brochure_product_list_footer_rep")
                        : QStringLiteral("brochure_product_list_footer"));
}

bool SpreadProductsPM::showFindRep() const
{
    // Holds only for a user who is not a representative and has none; without a configuration it
    // is false.
    return m_appConfig && m_appConfig->userVO().isRep == 0 && m_appConfig->userVO().hasRep == 0;
}

QVariantMap SpreadProductsPM::rowPresets() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* full = settings ? settings->fullRepOrderingBlock() : nullptr;
    // The map is built anew on each read, and bindings read it again only on filled. A new value
    // behind one of these entries therefore needs that signal to reach the rows.
    return {{QStringLiteral("itemText"), text(QStringLiteral("line_item_number"))},
            {QStringLiteral("repDummyCustVO"),
             m_appConfig ? m_appConfig->userVO().repDummyCustomer : QVariant()},
            {QStringLiteral("showCustomerList"), showCustomerList},
            {QStringLiteral("maxQtyErrorText"), text(QStringLiteral("chk_offr_max_qty"))},
            {QStringLiteral("isDemoBrochure"), m_isDemoBrochure},
            {QStringLiteral("prsnlIndLabel"), text(QStringLiteral("prsnl_ind_lbl"))},
            {QStringLiteral("isEnablePrsnlIndicator"), full && full->enableAgrmntIndOnSubmit == 1},
            {QStringLiteral("quickAddCustomer"), text(QStringLiteral("quick_add_customer"))}};
}

QVariantMap SpreadProductsPM::mediaPresets() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* full = settings ? settings->fullRepOrderingBlock() : nullptr;
    // Without an ordering block the favourites default to 1 and brochure sharing to 0, so the two
    // switches fall in opposite directions.
    return {{QStringLiteral("marketCode"), m_appConfig ? m_appConfig->userVO().marketCode : ""},
            {QStringLiteral("user"), isRep() ? QStringLiteral("Rep") : QStringLiteral("Cust")},
            {QStringLiteral("pageTxt"), text(QStringLiteral("eg_item_page_txt"))},
            {QStringLiteral("IsPageVisible"), true},
            {QStringLiteral("showFavorites"), full ? full->showFavorites : 1},
            {QStringLiteral("supportBrochureShare"), full ? full->supportBrochureShare : 0},
            {QStringLiteral("hideEmailShare"), full ? full->disableMultimediaEmailShare : 0},
            {QStringLiteral("showVKShare"), settings ? settings->isVkMarket : 0}};
}

// ---- Order type and customer -----------------------------------------------------------------

void SpreadProductsPM::onCheckOrderType(const QVariantMap& question)
{
    const auto picked = question.value(QStringLiteral("selectedItem")).value<OrderTypeVO>();
    m_pickedIndex = question.value(SELECTED_INDEX).toInt();
    m_previousIndex = question.value(QStringLiteral("previousIndex")).toInt();
    // No question is asked in the ES market, or when the pending orders already hold this order
    // type for the same campaign; in other cases the user has to confirm.
    const bool atOnce = (m_appConfig && m_appConfig->userVO().marketCode == MARKET_ES) ||
                        (m_pendingOrders && m_pendingOrders->isOrderTypeExist(
                                                picked.cmpgnNr, picked.cmpgnYrNr, picked.ordTyp));
    if (atOnce) {
        answerOrderType(m_pickedIndex);
        return;
    }
    // The alert can outlive the panel, so its callbacks test a QPointer before use. They also
    // carry their own copies of both indexes, since another question arriving meanwhile overwrites
    // the members.
    QPointer<SpreadProductsPM> self(this);
    const int chosen = m_pickedIndex;
    const int previous = m_previousIndex;
    AlertManager::showAlert(
        text(QStringLiteral("mdno_body")), text(QStringLiteral("mdno_header")),
        text(QStringLiteral("mdno_btn_yes")),
        [self, chosen] {
            if (self)
                self->answerOrderType(chosen);
        },
        true, {}, true, text(QStringLiteral("mdno_btn_no")),
        [self, previous] {
            // A refusal is answered as well: after a change from index 1 to 3, yes raises
            // SET_ORDER_TYPE with 3 and no raises it with 1, so listeners are told the earlier
            // choice again.
            if (self)
                self->answerOrderType(previous);
        });
}

void SpreadProductsPM::answerOrderType(int index)
{
    raise(ViewEvent::SET_ORDER_TYPE, QVariantMap{{SELECTED_INDEX, index}});
}

void SpreadProductsPM::updateCustomer(const QVariant& customer)
{
    // If the variant holds no CustomerDetailsVO, vo is a default-built one and its values go into
    // the products, while customerVO still takes the variant as it came.
    const auto vo = customer.value<CustomerDetailsVO>();
    m_settings->defaultOrdTypeIndex = storedOrderTypePosition();
    for (const auto& product : m_products->records<ProductVO>()) {
        SharedRecords::update(product, [&](ProductVO& record) {
            record.customerName = vo.displayName;
            record.customerID = vo.customerId;
            record.customerEmailID = vo.emailAddrTxt;
            record.customerVO = customer;
        });
    }
    // The default order type was assigned straight to its field above, so the change is announced
    // here, once the products carry the new customer too.
    Q_EMIT m_settings->changed();
}

void SpreadProductsPM::clearHighlight(int index)
{
    // After closeLists() the row count is 0, so a late call with any index ends here.
    if (index < 0 || index >= m_products->rowCount())
        return;
    SharedRecords::update(m_products->recordAt<ProductVO>(index),
                          [](ProductVO& record) { record.isSelected = 0; });
}

// ---- Media -----------------------------------------------------------------------------------

// The row has already set the record's favourite flag. The favourite is stored at once; the
// download fills the stored path of the same record afterwards.
void SpreadProductsPM::onSetFavorite(int index, bool selected)
{
    if (index < 0 || index >= m_multimedia->rowCount())
        return;
    m_media.setFavorite(m_multimedia->recordAt<MediaVO>(index), selected);
}

void SpreadProductsPM::onSendMessage(int index)
{
    if (index < 0 || index >= m_multimedia->rowCount())
        return;
    // The record is passed on as the shared pointer the list holds, so a mail that waits for its
    // download keeps the record alive even if the lists are emptied first.
    m_media.sendMessage(m_multimedia->recordAt<MediaVO>(index), raiser(), false);
}

// Any completed download sends the waiting mail: the panel does not ask whose it was.
void SpreadProductsPM::onDownloadComplete()
{
    m_media.downloadComplete(raiser());
}

void SpreadProductsPM::onDownloadFail()
{
    m_media.downloadFail();
}

MediaShare::Raise SpreadProductsPM::raiser()
{
    // The function captures this object and is valid only during its life. The media helper takes
    // it as an argument for each call and does not store it.
    return [this](const EventKey& key, const QVariant& data) { raise(key, data); };
}

void SpreadProductsPM::closeLists()
{
    if (!m_isOpen)
        return;
    // Lowered before the event goes out, so a handler that closes the panel again stops at the
    // test above and the closing is announced once.
    m_isOpen = false;
    m_products->setRecords(QList<std::shared_ptr<ProductVO>>());
    m_multimedia->setRecords(QList<std::shared_ptr<MediaVO>>());
    raise(BrochureEvents::PRODUCT_LIST_CLOSED);
}

void SpreadProductsPM::listenTo(QObject* productList, QObject* mediaList)
{
    if (productList)
        ComponentEvents::listen(productList, ViewEvent::CHECK_ORDER_TYPE, this,
                                [this](const Event& event) { onCheckOrderType(event.dataMap()); });
    if (!mediaList)
        return;
    // Media rows name their record, not its position: a favourite carries it under "VO", a mail as
    // the whole event data. indexOfMedia() turns it into a row, and a record no longer listed
    // gives -1, which the range checks of both handlers drop.
    ComponentEvents::listen(mediaList, ViewEvent::SET_FAVORITE, this, [this](const Event& event) {
        const QVariantMap data = event.dataMap();
        onSetFavorite(indexOfMedia(data.value(QStringLiteral("VO"))),
                      data.value(QStringLiteral("selected")).toBool());
    });
    ComponentEvents::listen(mediaList, ViewEvent::SEND_MESSAGE, this, [this](const Event& event) {
        onSendMessage(indexOfMedia(event.data()));
    });
}

void SpreadProductsPM::releaseMediaList(QObject* mediaList)
{
    if (!mediaList)
        return;
    // The listeners are removed first, so nothing the list raises while it goes away reaches this
    // model. Its destroy method is invoked by name, as a plain QObject pointer has no such member
    // to call.
    ComponentEvents::unlisten(mediaList, this);
    QMetaObject::invokeMethod(mediaList, "destroy");
}

// ---- Helpers ---------------------------------------------------------------------------------

int SpreadProductsPM::indexOfMedia(const QVariant& media) const
{
    const auto record = media.value<std::shared_ptr<MediaVO>>();
    const QList<std::shared_ptr<MediaVO>> rows = m_multimedia->records<MediaVO>();
    for (int i = 0; i < rows.size(); ++i) {
        // Compared by pointer and not by content, so two media with equal fields are still told
        // apart. A variant without such a pointer yields null, which matches no row.
        if (rows.at(i) == record)
            return i;
    }
    return -1;
}

void SpreadProductsPM::raise(const EventKey& key, const QVariant& data)
{
    // Either way the result is held as a plain Event; an event of the brochure class is built by
    // that class's constructor, while the others get their two flags here.
    const Event event = key.eventClass == BrochureEvents::CLASS ? BrochureEvents(key, data)
                                                                : Event(key, data, true, false);
    // The QPointer becomes null when the panel item is destroyed or was never set; the event then
    // goes to the bus directly instead of bubbling up from the item.
    if (m_source)
        ComponentEvents::raise(m_source, event);
    else
        bus()->dispatch(event);
}

bool SpreadProductsPM::isRep() const
{
    // Without a configuration the user does not count as a representative, which also keeps order
    // types and the list's customer choice off.
    return m_appConfig && m_appConfig->userVO().isRep == 1;
}

QString SpreadProductsPM::text(const QString& key) const
{
    // Without a language model the labels show their keys.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}
