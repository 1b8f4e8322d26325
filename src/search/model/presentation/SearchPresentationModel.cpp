/*
 * Runs the product search of the pop-over and keeps its result list. A keyword becomes a pattern,
 * SearchQueries gives counts and first pages, the matches are held as Found entries, and
 * buildResult turns them into shared rows with headers and footers for the list model. The
 * pattern, limit and totals stay behind for the next pages, so nextPage needs an earlier search.
 * Rows are changed in place through SharedRecords and announced on the bus, where several of this
 * class's own requests also come back to its handlers. wire() must run before any search, and
 * tearDown() ends all scheduled work.
 */
#include "SearchPresentationModel.h"

#include "brochure/catalogue/events/SpreadDownloadEvent.h"
#include "brochure/catalogue/model/IBrochureSearch.h"
#include "brochure/catalogue/model/ISpreadDownloadManager.h"
#include "brochure/catalogue/model/vo/SpreadDMVO.h"
#include "brochure/catalogue/model/vo/SpreadVO.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/model/RecordListModel.h"
#include "core/records/JsConv.h"
#include "core/records/SharedRecords.h"
#include "core/storage/AppStorage.h"
#include "core/time/Scheduler.h"
#include "core/utils/Utils.h"
#include "customers/constants/StringConstants.h"
#include "customers/model/ICustomerDetailsModel.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "offers/model/IRepItemRecords.h"
#include "order/model/model/IPendingOrderTypes.h"
#include "order/model/model/IProdTypeLimitModel.h"
#include "profile/model/IBrochureProfile.h"
#include "profile/model/IOffersProfile.h"
#include "search/events/SearchEvents.h"
#include "search/model/ICustQuickAddModel.h"
#include "search/model/IQuickAddModel.h"
#include "search/model/SearchProductStore.h"
#include "SearchAddRule.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/PopOverView.h"

#include <QFileInfo>
#include <QUrl>

#include <exception>
#include <map>

namespace {
// These keys are written by one method and read by another through the bus, as from selectRow to
// onUpdateSelectedIndex, so both ends must use the same constant.
const QString ITEM_DATA = QStringLiteral("itemData");
const QString SELECTED_INDEX = QStringLiteral("selectedIndex");
const QString MARKET_ES = QStringLiteral("ES");

// Null when the configuration, its settings or the ordering block is absent; the callers take that
// as the option being off.
const FullRepOrderingVO* orderingOf(const AppConfigModel* config)
{
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

QString decimalText(double number)
{
    return JsConv::numberToText(number);
}

// The record moved into a variant of its own: QVariant::fromValue would copy it.
template <class Record>
QVariant heldRecord(Record&& record)
{
    // A variant made from the meta type alone already holds a default-made record, so data()
    // points at a live object that can be assigned to. The cast is right only because both lines
    // name the same Record.
    QVariant held(QMetaType::fromType<Record>());
    *static_cast<Record*>(held.data()) = std::move(record);
    return held;
}
} // namespace

SearchPresentationModel::Found SearchPresentationModel::Found::ofProduct(ProductVO&& product)
{
    Found found;
    // Read before the product is moved away on the next line.
    found.campaign = product.campaignNumber;
    found.product = heldRecord(std::move(product));
    return found;
}

SearchPresentationModel::Found
SearchPresentationModel::Found::ofListed(SearchRowProduct::Key&& key,
                                         std::weak_ptr<const SearchRowProduct::Source> source)
{
    // The entry takes the key and only a weak pointer to its source, so rows that outlive this
    // model do not keep the product store alive.
    Found found;
    found.campaign = key.campaignNumber;
    found.product = SearchRowProduct::listed(std::move(key), std::move(source));
    return found;
}

SearchPresentationModel::Found SearchPresentationModel::Found::ofItem(double campaign,
                                                                      qsizetype index)
{
    // The index is a position in m_items, so the entry has a meaning only until forgetFound()
    // empties both lists.
    Found found;
    found.campaign = campaign;
    found.itemIndex = index;
    return found;
}

SearchPresentationModel::SearchPresentationModel(QObject* parent)
    : PresentationModel(parent)
    , m_rows(RecordListModel::of<SearchedProductVO>(this))
{}

SearchPresentationModel::~SearchPresentationModel() = default;

void SearchPresentationModel::wire(Context& context)
{
    appConfigModel = context.get<AppConfigModel>();
    brochureModel = context.get<IBrochureSearch>();
    offersModel = context.get<IRepItemRecords>();
    nativeLocalDataModel = context.get<NativeLocalDataModel>();
    customerDetailsModel = context.get<ICustomerDetailsModel>();
    downloadManager = context.get<ISpreadDownloadManager>();
    quickAddModel = context.get<IQuickAddModel>();
    custQuickAddModel = context.get<ICustQuickAddModel>();
    prodTypeLimitModel = context.get<IProdTypeLimitModel>();
    languageModel = context.get<LanguageModel>();
    repProfileModel = context.get<IBrochureProfile>();
    offersProfile = context.get<IOffersProfile>();
    repPendingOrderModel = context.get<IPendingOrderTypes>();
    tracker = context.get<IPageLoadTracker>();
    m_app = context.get<BexaMobileApp>();
    // These two are built from pointers fetched above and so come last; placed earlier, they would
    // be made with null pointers.
    m_queries = SearchQueries(nativeLocalDataModel);
    m_products = std::make_shared<SearchProductStore>(brochureModel);
}

// Some of these events are raised by this class itself: showNext, addFromRow, downloadImage and
// selectRow go over the bus, so a request from a row and one from elsewhere take the same path.
void SearchPresentationModel::subscribe(EventBus& bus)
{
    bus.on(SearchEvents::SHOW_NEXT, this, &SearchPresentationModel::onSeeNextHandler);
    bus.on(SearchEvents::ADD_ITEM_IN_WHISTLIST, this,
           &SearchPresentationModel::onAddIemInWhistlist);
    bus.on(SearchEvents::DOWNLOAD_IMAGE, this, &SearchPresentationModel::onDownloadImage);
    bus.on(SearchEvents::UPDATE_SELECTED_INDEX, this,
           &SearchPresentationModel::onUpdateSelectedIndex);
    bus.on(SearchEvents::INVALID_QUANTITY, this, &SearchPresentationModel::onInvalidQuantity);
    bus.on(SearchEvents::INVALID_CUSTOMER, this, &SearchPresentationModel::onInvalidCustomer);
    // Declared for its raisers; it does nothing.
    bus.on(SearchEvents::UPDATE_PRODUCT_QUANTITY, this, [] {});
    bus.on(SpreadDownloadEvent::DOWNLOAD_COMPLETE, this,
           &SearchPresentationModel::onSpreadDownloadComplete);
    bus.on(BrochureModelEvents::BROCHURE_DATA_LOADED, this,
           &SearchPresentationModel::onBrochuresLoaded);
    bus.on(BrochureModelEvents::BROCHURE_FULL_PROGRESS, this,
           &SearchPresentationModel::onBrochuresLoaded);
    bus.on(BrochureModelEvents::BROCHURE_LOAD_COMPLETE, this,
           &SearchPresentationModel::onBrochuresLoaded);
    // The navigation hub closes the pop-over without its own close path: the origin flags go
    // here, so the next pop-over works in the mode its own request sets.
    bus.on(GlobalEvents::REMOVE_SEARCH, this, &SearchPresentationModel::resetSearchFlagsFromMenu);
}

// ---- The search --------------------------------------------------------------------------

int SearchPresentationModel::pageSize() const
{
    // Gives 0 without a configuration, which search() takes as a reason to return nothing.
    return appConfigModel ? appConfigModel->userVO().maxSearchResults : 0;
}

bool SearchPresentationModel::isRep() const
{
    return appConfigModel && appConfigModel->userVO().isRep == 1;
}

bool SearchPresentationModel::isPicker() const
{
    // Read from the configuration at each call, unlike m_itemSearch, which search() stores for the
    // pages that follow.
    return appConfigModel && appConfigModel->isSearchFromQuikOrder;
}

bool SearchPresentationModel::fullOrderingRep() const
{
    return AppConstants::supportFullRepOrd && isRep();
}

double SearchPresentationModel::defaultOrdTypeIndex() const
{
    return appConfigModel ? appConfigModel->userVO().defaultOrdTypeIndex : 0;
}

bool SearchPresentationModel::personalUseShown() const
{
    const FullRepOrderingVO* ordering = orderingOf(appConfigModel);
    return ordering && ordering->enableAgrmntIndOnSubmit == 1;
}

bool SearchPresentationModel::priceShown() const
{
    const AppConfigVO* settings = appConfigModel ? appConfigModel->settings() : nullptr;
    return settings && settings->showPrice == QLatin1String("1");
}

SearchPresentationModel::Brochure SearchPresentationModel::pickerBrochure() const
{
    const Brochure brochure = brochureModel ? brochureModel->selectedBrochure() : Brochure();
    // A brochure without an id counts as none: the product queries read an empty id as "all
    // brochures", which would widen a search meant for one brochure.
    return brochure && !brochure->brochureID.isEmpty() ? brochure : Brochure();
}

QList<SearchPresentationModel::Row> SearchPresentationModel::search(const QString& convertedKeyword,
                                                                    const QString& typedKeyword)
{
    // The page size is both the limit of the queries and the count at which a footer is placed, so
    // there is no search without one.
    if (pageSize() <= 0)
        return {};
    m_convertedKeyword = convertedKeyword;
    m_typedKeyword = typedKeyword;
    forgetFound();
    // Asked for once per model, and before the read transaction begins, since making an index
    // writes to the database.
    if (!m_indexesChecked) {
        m_queries.ensureItemIndex();
        m_indexesChecked = true;
    }
    m_itemSearch = AppConstants::supportFullRepOrd;
    // False means that no transaction was begun here. The search runs all the same, but endRead()
    // must then be left out, or it would end a transaction that belongs to someone else.
    const bool reading = m_queries.beginRead();
    const QList<Row> rows = fetchAndBuild();
    if (reading)
        m_queries.endRead();
    return rows;
}

QList<SearchPresentationModel::Row> SearchPresentationModel::fetchAndBuild()
{
    const QString convertedKeyword = m_convertedKeyword;
    if (m_itemSearch) {
        // In the item search a picker narrows by campaign only, not by brochure. A selected
        // campaign 7 searches campaign 7; 0, which stands for no selection, becomes -1 and
        // searches them all.
        const double chosen =
            isPicker() && brochureModel ? brochureModel->selectedCampaignNumber() : 0;
        findItems(chosen != 0 ? chosen : -1, convertedKeyword);
    } else if (isPicker()) {
        // A product search for the picker is bound to one brochure. Without it the result is empty
        // rather than a search over everything.
        const Brochure brochure = pickerBrochure();
        if (!brochure)
            return {};
        findProducts(brochure->campaignNumber, brochure->brochureID, convertedKeyword);
    } else {
        findProducts(-1, {}, convertedKeyword);
    }
    return buildResult();
}

QList<ProductVO> SearchPresentationModel::searchProducts(double campaign, const QString& brochureId,
                                                         const QString& convertedKeyword,
                                                         const QString& typedKeyword)
{
    Q_UNUSED(typedKeyword);
    forgetFound();
    findProducts(campaign, brochureId, convertedKeyword);
    QList<ProductVO> products;
    // The entries found by the scan hold keys only, so each is asked for its whole product here;
    // rows meant for the list leave that until it is needed.
    for (const Found& found : std::as_const(m_found))
        products.append(found.product.value<ProductVO>());
    return products;
}

void SearchPresentationModel::findProducts(double campaign, const QString& brochureId,
                                           const QString& convertedKeyword)
{
    // Kept in the members because nextPage() repeats this search with the same pattern and a
    // growing offset.
    m_pattern = SearchQueries::patternOf(convertedKeyword);
    searchLimit = pageSize();
    searchOffset = 0;
    if (!brochureModel)
        return;
    // The scan visits rows in table order, where campaigns may be mixed. The map gathers each
    // campaign's rows while keeping their order within it.
    std::map<double, QList<Found>> pages;
    const std::weak_ptr<const SearchRowProduct::Source> source = m_products;
    SearchRowProduct::KeyReader keys;
    const auto visit = [&](double rowCampaign, const SqlStatement& row) {
        pages[rowCampaign].append(Found::ofListed(keys.read(row), source));
    };
    const auto counts =
        m_queries.productFirstPages(m_pattern, searchLimit, visit, campaign, brochureId);
    // No counts means that the statement failed. Rows visited up to then are dropped with the map,
    // so a half-read page is never listed.
    if (counts)
        keepFirstPages(*counts, pages);
}

void SearchPresentationModel::forgetFound()
{
    // The three are emptied together: the Found entries index into m_items, and the totals
    // describe the campaigns in m_found.
    m_found.clear();
    m_items.clear();
    m_totals.clear();
}

// Joins the pages in the order of the counts, which is ascending campaign number. With a limit of
// 20 and counts of 40 for campaign 5 and 3 for campaign 6, m_found gets 20 entries of 5 followed
// by 3 of 6. Rows of one campaign thus stand together, which buildResult() needs to see where a
// new group starts.
void SearchPresentationModel::keepFirstPages(const QList<SearchQueries::CampaignCount>& counts,
                                             std::map<double, QList<Found>>& pages)
{
    qsizetype kept = 0;
    for (const auto& [campaign, page] : pages)
        kept += page.size();
    m_found.reserve(kept);
    for (const SearchQueries::CampaignCount& count : counts) {
        // The look-up adds an empty page for a campaign without visited rows. Such a campaign is
        // skipped, so m_totals names only campaigns that have rows.
        QList<Found>& page = pages[count.campaignNumber];
        if (page.isEmpty())
            continue;
        m_totals.append({count.campaignNumber, count.total});
        m_found.append(std::move(page));
    }
}

QStringList SearchPresentationModel::segmentedLines() const
{
    const FullRepOrderingVO* ordering = orderingOf(appConfigModel);
    // An empty list is a valid answer and means that no line is left out of the search.
    if (!ordering || !ordering->enableSegmentedOrd || !offersProfile)
        return {};
    return offersProfile->sgmntdLineNrArray();
}

QList<RepItemVO> SearchPresentationModel::searchItemProducts(double campaign,
                                                             const QString& convertedKeyword,
                                                             const QString& typedKeyword)
{
    Q_UNUSED(typedKeyword);
    forgetFound();
    findItems(campaign, convertedKeyword);
    QList<RepItemVO> items;
    // m_items is in table order while m_found is grouped by campaign, so the items are picked
    // through their index to come out grouped.
    for (const Found& found : std::as_const(m_found))
        items.append(m_items.at(found.itemIndex));
    return items;
}

void SearchPresentationModel::findItems(double campaign, const QString& convertedKeyword)
{
    m_pattern = SearchQueries::patternOf(convertedKeyword);
    searchLimit = pageSize();
    searchOffset = 0;
    // Called with an empty list too, so that lines excluded by an earlier search are let in again.
    // When the exclusion cannot be set up the search finds nothing, which keeps segmented lines
    // out of the list.
    if (!m_queries.setExcludedLines(segmentedLines()) || !offersModel)
        return;
    std::map<double, QList<Found>> pages;
    IRepItemRecords::RepItemReader read;
    const auto visit = [&](double rowCampaign, const SqlStatement& row) {
        // The reader is made from the first row of the statement and then serves all the others;
        // without a match none is made.
        if (!read)
            read = offersModel->repItemReader(row);
        RepItemVO item = read(row);
        // The size is taken before the append, so it is the position the item is about to get. The
        // campaign number must also be read before the item is moved.
        pages[rowCampaign].append(Found::ofItem(item.campaignNumber, m_items.size()));
        m_items.append(std::move(item));
    };
    const auto counts = m_queries.itemFirstPages(m_pattern, searchLimit, visit, campaign);
    if (counts)
        keepFirstPages(*counts, pages);
}

// Gives 0 for a campaign that has no total, and no count is below 0, so such a campaign gets no
// footer.
int SearchPresentationModel::campaignTotal(double campaign) const
{
    for (const CampaignTotal& total : m_totals) {
        if (total.campaignNo == campaign)
            return total.campaignTotal;
    }
    return 0;
}

// Keeps the last brochure and spread, since neighbouring products often share them. For products
// in (B1, S1), (B1, S1), (B1, S2) and (B2, S2) the brochure is looked up twice and the spread
// three times. The callers have made sure that brochureModel is there.
void SearchPresentationModel::lookUpPlace(const SearchRowProduct::Key& product, Place& place) const
{
    if (!place.known || place.brochureId != product.brochureID) {
        place.known = true;
        place.brochureId = product.brochureID;
        place.held = brochureModel->getBrochureByBrochureID(product.brochureID);
        place.shown = place.held ? *place.held : BrochureVO();
        // A spread id is looked up within a brochure, so the same id under a new brochure must not
        // reuse the old spread.
        place.spreadKnown = false;
    }
    if (!place.spreadKnown || place.spreadId != product.spreadID) {
        place.spreadKnown = true;
        place.spreadId = product.spreadID;
        // A brochure that is not held gives no spread, but a place row is still built, so the
        // product stays in the list.
        place.spread =
            place.held ? brochureModel->getSpreadById(*place.held, product.spreadID) : std::nullopt;
        place.row = brochureModel->searchPlaceRow(place.shown, place.spread);
    }
}

// The place's row with the product: what addSearchProduct gives, without building the row's
// brochure, picture and customer fields anew for every product of a spread.
SearchPresentationModel::Row SearchPresentationModel::rowOfProduct(const Found& found,
                                                                   Place& place) const
{
    const SearchRowProduct::Key& product = found.product.key();
    lookUpPlace(product, place);
    // Each product gets a copy of the place's row: customer, quantity and pictures are later
    // written into the row itself, and a shared record would change every product of the spread.
    auto row = std::make_shared<SearchedProductVO>(place.row);
    row->product = found.product;
    row->extras.insert(SearchedProductVO::PRODUCT_NAME, product.productName);
    return row;
}

SearchPresentationModel::Row SearchPresentationModel::rowOfItem(SearchedProductVO&& built)
{
    auto row = std::make_shared<SearchedProductVO>(std::move(built));
    // Without a line name the extras stay as they were built, and rowView() falls back to them for
    // the name.
    if (!row->lineNrNm.isEmpty())
        row->extras.insert(SearchedProductVO::PRODUCT_NAME, row->lineNrNm);
    return row;
}

QList<SearchPresentationModel::Row>
SearchPresentationModel::rowsOfItems(const QList<RepItemVO>& items)
{
    // All items go over in one call. The rows must come back one for each item and in the same
    // order, because rowsOfFound() picks them by itemIndex.
    QList<SearchedProductVO> built = brochureModel->addSearchOfferProducts(items, m_products);
    QList<Row> rows;
    rows.reserve(built.size());
    for (SearchedProductVO& row : built)
        rows.append(rowOfItem(std::move(row)));
    return rows;
}

QList<SearchPresentationModel::Row> SearchPresentationModel::rowsOfFound()
{
    const QList<Row> itemRows = m_items.isEmpty() ? QList<Row>() : rowsOfItems(m_items);
    QList<Row> rows;
    rows.reserve(m_found.size());
    // Lives for this one pass only, so a later search looks the brochures up again and sees what
    // was loaded since.
    Place place;
    for (const Found& found : std::as_const(m_found))
        rows.append(found.isItem() ? itemRows.at(found.itemIndex) : rowOfProduct(found, place));
    return rows;
}

// Lays out the list. For a representative outside the picker, with a page size of 20 and totals of
// 40 for campaign 5 and 3 for campaign 6, it gives header, 20 rows, footer, header, 3 rows: 26
// entries. totalSearchCount is then 23, the products alone.
QList<SearchPresentationModel::Row> SearchPresentationModel::buildResult()
{
    if (m_found.isEmpty() || !brochureModel)
        return {};
    const bool headers = !isPicker() && isRep();
    const int size = searchLimit;
    QList<Row> rows;
    double previous = 0;
    int count = 0;
    bool footerAdded = false;
    QList<Row> made = rowsOfFound();
    // Room for at most one header and one footer per campaign besides the products.
    rows.reserve(made.size() + 2 * m_totals.size());
    for (qsizetype i = 0; i < m_found.size(); ++i) {
        const double campaign = m_found.at(i).campaign;
        Row row = std::move(made[i]);
        // The first row always opens a group; the test on i is needed because previous starts as
        // 0, which is no proof that a campaign came before.
        if (i == 0 || campaign != previous) {
            count = 0;
            footerAdded = false;
            if (headers) {
                auto header = std::make_shared<SearchedProductVO>();
                header->itemType = SearchedProductVO::ITEM_HEADER;
                header->campaignNumber = campaign;
                header->totalItems = campaignTotal(campaign);
                header->isSupportFullRepOrd = m_itemSearch;
                header->includeInResult = true;
                rows.append(header);
            }
            row->itemType =
                headers ? SearchedProductVO::ITEM_FIRST_ITEM : SearchedProductVO::ITEM_ITEM;
        } else {
            row->itemType = SearchedProductVO::ITEM_ITEM;
        }
        previous = campaign;
        rows.append(std::move(row));
        ++count;
        // A footer is due only when the page is full and more matches exist. With a size of 20, a
        // total of 21 gets one and a total of 20 does not. A campaign has at most 20 rows here, so
        // the footer follows its last row.
        if (count == size && !footerAdded && count < campaignTotal(campaign)) {
            auto footer = std::make_shared<SearchedProductVO>();
            footer->itemType = SearchedProductVO::ITEM_FOOTER;
            footer->campaignNumber = campaign;
            footer->isSupportFullRepOrd = m_itemSearch;
            footer->includeInResult = true;
            // nextPage() adds the page size before it reads the offset, so the first further page
            // starts right after the rows listed here.
            footer->offset = 0;
            rows.append(footer);
            footerAdded = true;
        }
    }
    totalSearchCount = int(m_found.size());
    // The same shared rows as in the list model, kept to tell whether a row named by an event
    // still belongs to the current result.
    m_result = rows;
    return rows;
}

// ---- Next pages ---------------------------------------------------------------------------

void SearchPresentationModel::onSeeNextHandler(const Event& event)
{
    const QVariantMap data = event.dataMap();
    const Row footer = rowOf(data.value(QStringLiteral("data")));
    if (!footer)
        return;
    currentCampaignNo = footer->campaignNumber;
    m_servedFooter = footer;
    currentItemIndex = data.value(QStringLiteral("itemIndex"), -1).toInt();
    const QList<Row> page = nextPage(footer);
    if (page.isEmpty())
        return;
    // A short page ends the campaign, and so does a full one that reaches the total. With size 20
    // and total 40 the first further page has offset 20, and 20 + 20 is 40. With total 45 it does
    // not match, and the footer stays until the page at offset 40 brings 5 rows.
    const bool last = int(page.size()) < searchLimit ||
                      searchLimit + searchOffset == campaignTotal(currentCampaignNo);
    if (last) {
        // Delayed, so that ENSURE_VISIBLE below is raised while the footer still holds its place.
        // The lambda keeps the footer alive until then, and the bus is asked for again because it
        // may be gone.
        Scheduler::current().after(REMOVE_ITEM_DELAY_MS, this, [this, footer] {
            if (EventBus* events = bus())
                events->raise(SearchEvents::REMOVE_ITEM,
                              QVariantMap{{QStringLiteral("item"), QVariant::fromValue(footer)}});
        });
    }
    // m_seeNext holds the new page by now, ready for insertSeeNext().
    bus()->raise(SearchEvents::ENSURE_VISIBLE,
                 QVariantMap{{QStringLiteral("visibleIndex"), currentItemIndex}});
}

QList<SearchPresentationModel::Row> SearchPresentationModel::nextPage(const Row& footer)
{
    const int size = pageSize();
    // The offset lives in the footer row, so each campaign pages on its own. Since it grows with
    // every call, one call must stand for one request.
    footer->offset += size;
    searchLimit = size;
    searchOffset = footer->offset;
    // Emptied before any early return, so insertSeeNext() cannot insert the page before this one a
    // second time.
    m_seeNext.clear();
    if (!brochureModel)
        return {};
    QList<Row> page;
    // Decided by what the first search was, together with its stored pattern, so a further page is
    // cut from the same matches in the same order.
    if (m_itemSearch) {
        const auto found = offersModel ? m_queries.itemPage(currentCampaignNo, m_pattern,
                                                            searchLimit, searchOffset)
                                       : std::nullopt;
        QList<RepItemVO> items;
        for (const QVariant& row : found.value_or(QVariantList()))
            items.append(offersModel->repItemObjectToVo(row.toMap()));
        if (!items.isEmpty())
            page = rowsOfItems(items);
    } else {
        // A picker pages within its brochure and takes the campaign from it; otherwise the
        // footer's campaign is used, with an empty id for all its brochures.
        const Brochure brochure = isPicker() ? pickerBrochure() : Brochure();
        if (isPicker() && !brochure)
            return {};
        const double campaign = brochure ? brochure->campaignNumber : currentCampaignNo;
        const QString brochureId = brochure ? brochure->brochureID : QString();
        const auto found =
            m_queries.productPage(campaign, brochureId, m_pattern, searchLimit, searchOffset);
        Place place;
        // The page statement reads all columns, so the whole product is made here and put in the
        // row, where the first page held only a key.
        for (const QVariant& row : found.value_or(QVariantList()))
            page.append(rowOfProduct(
                Found::ofProduct(brochureModel->productObjectToVo(row.toMap())), place));
    }
    m_seeNext = page;
    // Appended at the end, although the list shows the page in the middle. This is harmless
    // because m_result is searched and walked, but not used by position.
    m_result.append(page);
    return page;
}

// ---- Rows ---------------------------------------------------------------------------------

SearchPresentationModel::Row SearchPresentationModel::rowOf(const QVariant& value)
{
    // Event data can be of any type; what is not a row becomes a null one, which each handler
    // tests.
    return value.canConvert<Row>() ? value.value<Row>() : Row();
}

SearchPresentationModel::Row SearchPresentationModel::selectedRow() const
{
    // The comparison is by pointer, so a row selected in an earlier search no longer counts, even
    // if the same product is listed again.
    return m_selected && m_result.contains(m_selected) ? m_selected : Row();
}

void SearchPresentationModel::onUpdateSelectedIndex(const Event& event)
{
    const QVariantMap data = event.dataMap();
    // The two fields are independent: one that is absent keeps its value. An ITEM_DATA that is
    // present but holds no row clears the selection.
    if (data.contains(ITEM_DATA))
        m_selected = rowOf(data.value(ITEM_DATA));
    if (data.contains(SELECTED_INDEX))
        selectedIndex = data.value(SELECTED_INDEX).toInt();
    emit selectionChanged();
}

void SearchPresentationModel::updateCustomerDetails()
{
    if (!customerDetailsModel)
        return;
    const QVariant picked = customerDetailsModel->selectedCustomer();
    const Row row = selectedRow();
    // Nothing is changed unless a customer is picked and the selected row is still in the result.
    if (!picked.canConvert<CustomerDetailsVO>() || !row)
        return;
    const CustomerDetailsVO customer = picked.value<CustomerDetailsVO>();
    // The id, the display name and the full record are set in one update, before UPDATE_ITEM tells
    // the listeners to read the row again.
    SharedRecords::update(row, [&customer](SearchedProductVO& record) {
        record.customerId = customer.customerId;
        record.customerName = customer.firstName + QLatin1Char(' ') + customer.lastName;
        record.setCustomerVo(customer);
    });
    bus()->raise(SearchEvents::UPDATE_ITEM, QVariant::fromValue(row));
}

void SearchPresentationModel::updateProductQuantity(const Row& row)
{
    const Row selected = selectedRow();
    if (!selected || !row)
        return;
    // Taken out first, since the given row and the selected one are often the same record.
    const int quantity = row->productQuantity;
    SharedRecords::update(
        selected, [quantity](SearchedProductVO& record) { record.productQuantity = quantity; });
    bus()->raise(SearchEvents::UPDATE_ITEM, QVariant::fromValue(selected));
}

void SearchPresentationModel::onAddIemInWhistlist(const Event& event)
{
    const Row row = rowOf(event.data());
    if (!row)
        return;
    // Comes first because the row is then passed on by value of its record: if it is the selected
    // one, it already carries the quantity.
    updateProductQuantity(row);
    if (brochureModel)
        brochureModel->addIemInWhistlist(*row);
}

QString SearchPresentationModel::text(const QString& key) const
{
    return languageModel ? languageModel->languageResourceVO().text(key) : QString();
}

void SearchPresentationModel::showAlert(const QString& messageKey, const QString& fallback) const
{
    const QString message = text(messageKey);
    const QString title = text(QStringLiteral("global_title_error"));
    // A key without a text, or a missing language model, gives an empty string; the built-in
    // wording then keeps the alert from being blank.
    AlertManager::showAlert(message.isEmpty() ? fallback : message,
                            title.isEmpty() ? QStringLiteral("Error") : title);
}

void SearchPresentationModel::onInvalidQuantity()
{
    showAlert(QStringLiteral("error_bexa_ITEM000115"),
              QStringLiteral("[Please enter a valid quantity.]"));
}

void SearchPresentationModel::onInvalidCustomer()
{
    showAlert(QStringLiteral("error_order_no_cust"),
              QStringLiteral("[Please select a customer for the product you are adding.]"));
}

// ---- Images -------------------------------------------------------------------------------

void SearchPresentationModel::onDownloadImage(const Event& event)
{
    const QVariantMap data = event.dataMap();
    // A missing manager is thrown into the same handler as a failing download, so both are
    // reported as one kind of error event and neither leaves this method.
    try {
        if (!downloadManager)
            throw std::runtime_error("no spread download manager");
        SpreadDMVO job;
        job.spread = data.value(QStringLiteral("spread")).value<SpreadVO>();
        job.brochureID = job.spread.brochureID;
        // The row and its index travel with the job and come back in the progress record, which is
        // how onSpreadDownloadComplete() finds the row to fill.
        job.itemData = data.value(ITEM_DATA);
        job.spreadIndex = data.value(QStringLiteral("spreadIndex")).toInt();
        job.imageSize = IMAGE_SIZE_MEDIUM;
        job.smallImageSize = IMAGE_SIZE_SMALL;
        // startDownload() takes no arguments, so the job has to be set before it is called.
        downloadManager->setSpreadDMVO(QVariant::fromValue(job));
        downloadManager->startDownload();
    } catch (const std::exception& error) {
        bus()->dispatch(AppErrorEvent(
            AppErrorEvent::ON_RESULT_ERROR,
            QVariantMap{{QStringLiteral("functionName"), QStringLiteral("onDownloadImage")},
                        {QStringLiteral("className"), CLASS_NAME},
                        {QStringLiteral("desc"), QString::fromUtf8(error.what())},
                        {QStringLiteral("errCode"), QStringLiteral("0")}}));
    }
}

void SearchPresentationModel::onSpreadDownloadComplete(const Event& event)
{
    const DownloadProgressVO progress = SpreadDownloadEvent(event).downloadProgressVO();
    // Both sizes must have arrived: the small picture is shown in the row and the medium one is
    // what openImage() opens.
    if (!progress.isSuccess || !progress.isSmallImageSuccess)
        return;
    const Row row = rowOf(progress.itemData);
    // A download can end after a new search has replaced the result; its row is then no longer
    // listed and is left alone.
    if (!row || !m_result.contains(row))
        return;
    SharedRecords::update(row, [&progress](SearchedProductVO& record) {
        record.smallImagePathLocal = progress.smallImageLocalPath;
        record.mediumImagePathLocal = progress.imageLocalPath;
    });
    bus()->raise(SearchEvents::UPDATE_ITEM_ICON,
                 QVariantMap{{ITEM_DATA, QVariant::fromValue(row)},
                             {QStringLiteral("itemIndex"), progress.spreadIndex}});
}

// A search run while the brochures were still loading found catalogue items whose products were
// not yet stored, so their rows show no picture. Each time a brochure's products are in (its
// data loaded, or its pages downloading, which follows the data of every brochure asked for),
// and when the load ends, each such row takes its product and picture in place: the list keeps
// its rows, its opened row and what was typed.
void SearchPresentationModel::onBrochuresLoaded()
{
    if (!brochureModel)
        return;
    QList<Row> bare;
    QList<RepItemVO> items;
    for (const Row& row : std::as_const(m_result)) {
        // Headers and footers also carry isSupportFullRepOrd and have no product, so only the type
        // test keeps them out. A row that has its product is passed over, which lets this run on
        // every loading event without repeating work.
        if (!row->isSupportFullRepOrd || row->product.isValid() ||
            row->itemType == SearchedProductVO::ITEM_HEADER ||
            row->itemType == SearchedProductVO::ITEM_FOOTER)
            continue;
        // Line number and campaign are all that is filled in, taken from the listed row, to have
        // its product looked up again.
        RepItemVO item;
        item.lineNr = row->lineNr;
        item.campaignNumber = row->campaignNumber;
        bare.append(row);
        items.append(std::move(item));
    }
    if (bare.isEmpty())
        return;
    const QList<SearchedProductVO> found = brochureModel->addSearchOfferProducts(items, m_products);
    // Answers are matched to rows by position; the second bound covers a reply with fewer records
    // than were asked for.
    for (qsizetype i = 0; i < bare.size() && i < found.size(); ++i) {
        const SearchedProductVO& built = found.at(i);
        // Its brochure is not in yet, so the row stays bare and is tried again at the next event.
        if (!built.product.isValid())
            continue;
        // Only the picture and the product are written into the listed record. Replacing the row
        // would lose the quantity, customer and order type it holds.
        SharedRecords::update(bare.at(i), [&built](SearchedProductVO& record) {
            record.setSpreadPicture(built.spread.value<SpreadVO>(), built.spread);
            record.product = built.product;
        });
    }
}

void SearchPresentationModel::downloadImage(int index)
{
    const Row row = listRow(index);
    if (!row)
        return;
    track(QStringLiteral("Brochures"), QStringLiteral("SearchItemRenderer"),
          QStringLiteral("trackClick"),
          {{QStringLiteral("campaignYear"), row->campaignYear},
           {QStringLiteral("campaignNumber"), row->campaignNumber},
           {QStringLiteral("brochureName"), row->brochureName},
           {QStringLiteral("linkType"), QStringLiteral("d")},
           {QStringLiteral("linkName"), QStringLiteral("Continue")}});
    // Comes back to onDownloadImage(), which starts the download from the spread carried here.
    bus()->raise(SearchEvents::DOWNLOAD_IMAGE, QVariantMap{{ITEM_DATA, QVariant::fromValue(row)},
                                                           {QStringLiteral("spread"), row->spread},
                                                           {QStringLiteral("spreadIndex"), index}});
}

void SearchPresentationModel::setPersonalUse(int index, bool ticked)
{
    const Row row = listRow(index);
    const QString value = ticked ? QStringLiteral("Y") : QStringLiteral("N");
    // Stored as "Y" or "N"; a tick that matches what the row holds ends here without an update.
    if (!row || row->checkboxTicked == value)
        return;
    SharedRecords::update(row,
                          [&value](SearchedProductVO& record) { record.checkboxTicked = value; });
}

QUrl SearchPresentationModel::localImageUrl(const QString& address) const
{
    const QString path = AppStorage::pathOfAddress(address);
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

bool SearchPresentationModel::openImage(int index)
{
    const Row row = listRow(index);
    // The product is needed for the browser's title, so a bare item row cannot be opened. False
    // tells the caller that nothing was opened.
    if (!row || !row->product.canConvert<ProductVO>())
        return false;
    // Only a stored file inside app storage is opened.
    const QString path = AppStorage::pathOfAddress(row->mediumImagePathLocal);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    InAppBrowserEvent open(InAppBrowserEvent::OPEN_BROWSER,
                           row->product.value<ProductVO>().productName,
                           QUrl::fromLocalFile(path).toString());
    open.setField(InAppBrowserEvent::VIEW_PAGE_NAME, QStringLiteral("Brochures:BrochureView"));
    open.setField(InAppBrowserEvent::VIEW_PAGE_SECTION, QStringLiteral("Brochures"));
    bus()->dispatch(open);
    return true;
}

// ---- The rows' other requests -------------------------------------------------------------

SearchPresentationModel::Row SearchPresentationModel::listRow(int index) const
{
    // The index counts every entry of the list, headers and footers included. All callers test the
    // result for null.
    return m_rows->recordAt<SearchedProductVO>(index);
}

QVariant SearchPresentationModel::rowAt(int index) const
{
    const Row row = listRow(index);
    return row ? QVariant::fromValue(row) : QVariant();
}

void SearchPresentationModel::selectRow(int index)
{
    const Row row = listRow(index);
    if (!row)
        return;
    // m_selected is not set here but in onUpdateSelectedIndex(), so this model and any other
    // listener take the selection from the same event.
    bus()->raise(SearchEvents::UPDATE_SELECTED_INDEX,
                 QVariantMap{{ITEM_DATA, QVariant::fromValue(row)}, {SELECTED_INDEX, index}});
}

void SearchPresentationModel::pickRow(int index)
{
    const Row row = listRow(index);
    if (!row)
        return;
    // The row is handed over before the pop-over is asked to close, while this model still holds
    // its rows.
    bus()->raise(SearchEvents::SELECT_ITEM, QVariant::fromValue(row));
    bus()->raise(SearchEvents::CLOSE_SEARCH);
}

void SearchPresentationModel::showNext(int index)
{
    const Row row = listRow(index);
    if (!row || row->itemType != SearchedProductVO::ITEM_FOOTER)
        return;
    // The index is the footer's own position, where insertSeeNext() can put the new page so that
    // the footer moves below it.
    bus()->raise(SearchEvents::SHOW_NEXT,
                 QVariantMap{{QStringLiteral("data"), QVariant::fromValue(row)},
                             {QStringLiteral("itemIndex"), index}});
}

void SearchPresentationModel::openCustomerList()
{
    bus()->raise(SearchEvents::OPEN_CUSTOMER_LIST_OVERLAY);
}

// Checks the entry, writes it into the row and asks for the add over the bus. For a representative
// under full ordering with a customer, the text " 3 ", a limit of 10 and order type 1 of 2, the
// rule gives Add, and the row takes quantity 3 and the second type.
void SearchPresentationModel::addFromRow(int index, const QString& quantityText, int orderTypeIndex)
{
    const Row row = listRow(index);
    if (!row)
        return;
    SearchAddRule::Input input;
    input.isRep = isRep();
    input.orderTypes = fullOrderingRep();
    input.customerName = row->customerName;
    input.quantityText = quantityText;
    input.maxQnty = row->maxQnty;
    input.offeredOrderTypes = int(row->filterOrdTypes.size());
    input.orderTypeIndex = orderTypeIndex;
    const SearchAddRule::Result result = SearchAddRule::check(input);
    switch (result.outcome) {
    case SearchAddRule::Outcome::InvalidCustomer:
        // The customer and quantity refusals go over the bus, where this model's own handlers show
        // the alert.
        bus()->raise(SearchEvents::INVALID_CUSTOMER);
        return;
    case SearchAddRule::Outcome::InvalidQuantity:
        bus()->raise(SearchEvents::INVALID_QUANTITY);
        return;
    case SearchAddRule::Outcome::NoOrderType:
        showAlert(QStringLiteral("ch_ordtyp_unavailable"),
                  QStringLiteral("[This order type is not available.]"));
        return;
    case SearchAddRule::Outcome::Add:
        break;
    }
    const int chosen = result.orderTypeIndex;
    SharedRecords::update(row, [&result, chosen](SearchedProductVO& record) {
        record.productQuantity = result.quantity;
        // No usable choice leaves the row's order type as it was; the quantity is still stored.
        if (chosen < 0)
            return;
        // The index is within range because check() compared it with the size of this same list.
        const OrderTypeVO& type = record.filterOrdTypes.at(chosen);
        record.orderTypeId = type.ordTypLbl;
        record.orderType = type.ordTyp;
        record.extras.insert(SearchedProductVO::ORDER_CAMPAIGN_NUMBER, decimalText(type.cmpgnNr));
        record.extras.insert(SearchedProductVO::ORDER_CAMPAIGN_YEAR, decimalText(type.cmpgnYrNr));
    });
    // Sent before the add, so listeners know the type's position by the time the line arrives; -1
    // is not announced.
    if (chosen >= 0)
        bus()->raise(GlobalEvents::UPDATE_ORDER_TYPE_INDEX, chosen);
    // The row must be filled by now, since onAddIemInWhistlist() passes its record on as it
    // stands.
    bus()->raise(SearchEvents::ADD_ITEM_IN_WHISTLIST, QVariant::fromValue(row));
}

void SearchPresentationModel::onSetOrderType(int index)
{
    bus()->raise(ViewEvent::SET_ORDER_TYPE, QVariantMap{{SELECTED_INDEX, index}});
}

void SearchPresentationModel::checkOrderType(int index, int selectedIndex, int previousIndex)
{
    const Row row = listRow(index);
    if (!row || selectedIndex < 0 || selectedIndex >= row->filterOrdTypes.size())
        return;
    // A copy, so the type stays valid for the event below even if a listener gives the row a new
    // list.
    const OrderTypeVO picked = row->filterOrdTypes.at(selectedIndex);
    m_chosenOrderType = selectedIndex;
    m_previousOrderType = previousIndex;
    // The pop-over's own listener answers first; then the question reaches the bus, where
    // every live row takes the new choice.
    const bool atOnce =
        (appConfigModel && appConfigModel->userVO().marketCode == MARKET_ES) ||
        (repPendingOrderModel &&
         repPendingOrderModel->isOrderTypeExist(picked.cmpgnNr, picked.cmpgnYrNr, picked.ordTyp));
    // No question is asked in the ES market, or when an order of this type already exists for the
    // campaign and year. Otherwise "yes" applies the new position and "no" sends the previous one,
    // which puts the choice back.
    if (atOnce) {
        onSetOrderType(m_chosenOrderType);
    } else {
        // The answer may come after this model is gone, so the callbacks hold a guarded pointer.
        // The two positions are copied, because another check could overwrite the members before
        // the alert is answered.
        QPointer<SearchPresentationModel> self(this);
        const int chosen = m_chosenOrderType;
        const int previous = m_previousOrderType;
        AlertManager::showAlert(
            text(QStringLiteral("mdno_body")), text(QStringLiteral("mdno_header")),
            text(QStringLiteral("mdno_btn_yes")),
            [self, chosen] {
                if (self)
                    self->onSetOrderType(chosen);
            },
            true, {}, true, text(QStringLiteral("mdno_btn_no")),
            [self, previous] {
                if (self)
                    self->onSetOrderType(previous);
            });
    }
    bus()->raise(ViewEvent::CHECK_ORDER_TYPE,
                 QVariantMap{{QStringLiteral("selectedItem"), QVariant::fromValue(picked)},
                             {SELECTED_INDEX, selectedIndex},
                             {QStringLiteral("previousIndex"), previousIndex}});
}

// ---- The pop-over's list ------------------------------------------------------------------

QVariantMap SearchPresentationModel::prepareKeyword(const QString& text) const
{
    const QString typed = Utils::trimSpaces(text);
    // "typed" is the trimmed text and "converted" is made from it; enterSearch() goes by the
    // converted one to decide whether there is anything to search.
    return {{QStringLiteral("typed"), typed},
            {QStringLiteral("converted"), Utils::removeAccentedCharacter(typed)}};
}

bool SearchPresentationModel::enterSearch(const QString& boxText, const QString& placeholder,
                                          const QString& downloadBg)
{
    const QVariantMap keyword = prepareKeyword(boxText);
    const QString converted = keyword.value(QStringLiteral("converted")).toString();
    // Returns before the loader is shown, because no search would follow to hide it.
    if (converted.isEmpty())
        return false;
    const QString typed = keyword.value(QStringLiteral("typed")).toString();
    LoadingManager::showBusyLoader();
    setSearchImages(placeholder, downloadBg);
    // The latest text wins: a search scheduled before and not yet run is dropped.
    Scheduler::current().cancel(m_searchHandle);
    // The search runs from the scheduler and this call returns at once, with the loader up. The
    // texts are captured by value, since the box may have changed by then.
    m_searchHandle =
        Scheduler::current().after(SEARCH_DELAY_MS, this, [this, converted, typed, boxText] {
            // Cleared first, so that searchPending() already says no to whoever handles the
            // searched signal.
            m_searchHandle = 0;
            const int count = showSearch(converted, typed);
            emit searched(count, boxText);
            LoadingManager::hideBusyLoader();
        });
    return true;
}

bool SearchPresentationModel::searchPending() const
{
    // Both tests count: the handle is 0 before any search, and the scheduler knows whether a given
    // one is still waiting.
    return m_searchHandle != 0 && Scheduler::current().isPending(m_searchHandle);
}

QVariantMap SearchPresentationModel::trackSearch(const QVariantMap& viewData,
                                                 const QString& boxText, int count) const
{
    QVariantMap data = viewData;
    data.insert(QStringLiteral("keyword"), boxText);
    // The count only tells whether the list is empty, because it includes headers and footers.
    // What is reported is totalSearchCount, the products: 23 for a list of 26 entries, for
    // example.
    data.insert(QStringLiteral("success"),
                count == 0 ? QVariant(QStringLiteral("Zero")) : QVariant(totalSearchCount));
    data.insert(QStringLiteral("searchKeyword"),
                count == 0 ? QStringLiteral("BlankKeyword") : boxText);
    data.insert(QStringLiteral("viewPageName"), QStringLiteral("Launch:GlobalNav:SearchResults"));
    track(QStringLiteral("Search"), QStringLiteral("SearchResults"), QStringLiteral("pageLoad"),
          data);
    return data;
}

void SearchPresentationModel::openCustomerPicker()
{
    // The picker before is dropped first, so there is at most one at a time.
    ControllerOverlays::drop(m_picker);
    m_picker = ControllerOverlays::create(
        m_app, QStringLiteral("CustomerListPopOverView"), parent() ? parent() : this,
        {{QStringLiteral("targetView"), StringConstants::SEARCH_VIEW_LABEL}});
    if (m_picker)
        m_picker->open(QString(), QString(), 1, PICKER_DELAY_MS);
}

// The whole path from keyword to list. The return value counts all entries, headers and footers
// included, so it is 0 only when nothing was found.
int SearchPresentationModel::showSearch(const QString& convertedKeyword,
                                        const QString& typedKeyword)
{
    const QList<Row> found = search(convertedKeyword, typedKeyword);
    emit rowSettingsChanged();
    // The list makes its rows as it takes them: they must carry their order types by then.
    if (fullOrderingRep())
        applyOrderTypes(found);
    m_rows->setRecords(found);
    return int(found.size());
}

QList<OrderTypeVO> SearchPresentationModel::orderTypesFor(const SearchedProductVO& row) const
{
    if (!repProfileModel)
        return {};
    // The profile's key needs a four-digit year: "24" becomes "2024" and "2024" stays, which gives
    // "2024_7" for campaign 7.
    const QString year =
        row.campaignYear.size() > 2 ? row.campaignYear : QStringLiteral("20") + row.campaignYear;
    const QString key = year + QLatin1Char('_') + decimalText(row.campaignNumber);
    const QList<OrderTypeVO> offered = repProfileModel->filterOrderTypByCmpgNr(key);
    const FullRepOrderingVO* ordering = orderingOf(appConfigModel);
    // When orders are listed on shipping, the offer is narrowed once more by the configuration.
    if (ordering && ordering->enableOrderListOnShipping == 1 && appConfigModel)
        return appConfigModel->filterOrderType(offered);
    return offered;
}

void SearchPresentationModel::applyOrderTypes(const QList<Row>& rows)
{
    for (const Row& row : rows) {
        const QList<OrderTypeVO> types = orderTypesFor(*row);
        SharedRecords::update(
            row, [&types](SearchedProductVO& record) { record.filterOrdTypes = types; });
    }
}

// Each row goes in one place after the one before. With the footer at 21 and a page of 3, the rows
// take 21, 22 and 23 and the footer moves to 24.
void SearchPresentationModel::insertSeeNext(int visibleIndex)
{
    for (qsizetype i = 0; i < m_seeNext.size(); ++i)
        m_rows->insertRecord(visibleIndex + int(i), m_seeNext.at(i));
    // Runs over the whole list, so the rows just inserted get their order types along with the
    // older ones.
    if (fullOrderingRep())
        applyOrderTypes(m_rows->records<SearchedProductVO>());
}

bool SearchPresentationModel::removeListRow(const QVariant& value)
{
    const Row row = rowOf(value);
    // Looked up by its record, since pages inserted since the event was prepared may have moved
    // it. False means that it is no longer listed.
    const int index = row ? m_rows->indexOf(row.get()) : -1;
    if (index < 0)
        return false;
    m_rows->removeAt(index);
    return true;
}

QVariantList SearchPresentationModel::orderTypesOf(int index) const
{
    QVariantList out;
    const Row row = listRow(index);
    if (!row)
        return out;
    for (const OrderTypeVO& type : row->filterOrdTypes)
        out.append(QVariantMap{{QStringLiteral("ordTypLbl"), type.ordTypLbl},
                               {QStringLiteral("ordTyp"), type.ordTyp}});
    return out;
}

QVariantMap SearchPresentationModel::rowView(int index) const
{
    const Row row = listRow(index);
    if (!row)
        return {};
    // An item row may still wait for its product; a default one then stands in, so the fields
    // below can be read without further tests.
    const bool hasProduct = row->product.canConvert<ProductVO>();
    const ProductVO product = hasProduct ? row->product.value<ProductVO>() : ProductVO();
    const QString page =
        text(QStringLiteral("wishlist_item_abbr_p")) + JsConv::numberToText(product.pageNumber);
    QVariantMap view{{QStringLiteral("itemType"), row->itemType},
                     {QStringLiteral("customerName"), row->customerName},
                     {QStringLiteral("productQuantity"), row->productQuantity},
                     {QStringLiteral("maxQnty"), row->maxQnty},
                     {QStringLiteral("smallImage"), row->smallImagePathLocal},
                     {QStringLiteral("hasProduct"), hasProduct},
                     {QStringLiteral("isItem"), row->isSupportFullRepOrd},
                     {QStringLiteral("checkboxTicked"), row->checkboxTicked},
                     {QStringLiteral("greyedOut"), row->greyedOut},
                     {QStringLiteral("campaignNumber"), row->campaignNumber},
                     {QStringLiteral("brochure"), row->brochureName},
                     {QStringLiteral("totalItems"), row->totalItems}};
    // Item rows take number, name and price from the catalogue line, and other rows from the
    // product. Only the page comes from the product in both cases, so it is left blank on an item
    // without one, rather than showing the default page number.
    if (row->isSupportFullRepOrd) {
        view.insert(QStringLiteral("number"), row->lineNr);
        view.insert(QStringLiteral("name"), row->lineNrNm.isEmpty()
                                                ? row->extras.value(SearchedProductVO::PRODUCT_NAME)
                                                : row->lineNrNm);
        view.insert(QStringLiteral("page"), hasProduct ? page : QString());
        view.insert(QStringLiteral("pageShown"), hasProduct);
        view.insert(QStringLiteral("price"),
                    Utils::getLocaleCurrency(row->brchrPrcAmt) + QLatin1Char('*'));
    } else {
        view.insert(QStringLiteral("number"), product.productID);
        view.insert(QStringLiteral("name"), product.productName);
        view.insert(QStringLiteral("page"), page);
        view.insert(QStringLiteral("pageShown"), true);
        view.insert(QStringLiteral("price"),
                    Utils::getLocaleCurrency(product.price) + QLatin1Char('*'));
    }
    return view;
}

// Finds the brochure the search is about, for the tracking data, by the mode: the selected one
// outside the picker, otherwise the one at the quick add screen's position. An empty map means
// that there is none.
QVariantMap SearchPresentationModel::prepareBrochure()
{
    Brochure brochure;
    const QList<Brochure> brochures =
        brochureModel ? brochureModel->searchBrochures() : QList<Brochure>();
    // Positions from the quick add screens are checked: outside their list there is none.
    const auto at = [&brochures](int index) {
        return index >= 0 && index < brochures.size() ? brochures.at(index) : Brochure();
    };
    const int repIndex = quickAddModel ? quickAddModel->quickAddBrochureIndex() : -1;
    const int custIndex = custQuickAddModel ? custQuickAddModel->quickAddBrochureIndex() : -1;
    if (!isPicker()) {
        brochure = brochureModel ? brochureModel->selectedBrochure() : Brochure();
    } else if (!isRep()) {
        brochure = at(custIndex);
        // This also changes the selection, which pickerBrochure() reads: a customer's picker
        // search covers the brochure chosen here, so this has to run before it.
        if (brochureModel)
            brochureModel->setSelectedBrochure(brochure);
    } else if (AppConstants::supportFullRepOrd) {
        const QList<OrderTypeVO> types = appConfigModel && appConfigModel->settings()
                                             ? appConfigModel->settings()->orderTypeList
                                             : QList<OrderTypeVO>();
        // Under full ordering the position counts order types, not brochures. The type's campaign
        // and year lead to the first brochure that has both; a brochure year of 24 is compared as
        // "2024".
        if (repIndex >= 0 && repIndex < types.size()) {
            const OrderTypeVO& type = types.at(repIndex);
            for (const Brochure& candidate : brochures) {
                if (candidate->campaignNumber == type.cmpgnNr &&
                    QStringLiteral("20") + decimalText(candidate->campaignYear) ==
                        decimalText(type.cmpgnYrNr)) {
                    brochure = candidate;
                    break;
                }
            }
        }
    } else {
        brochure = at(repIndex);
    }
    if (!brochure || brochure->brochureID.isEmpty())
        return {};
    return {{QStringLiteral("campaignYear"),
             QStringLiteral("20") + decimalText(brochure->campaignYear)},
            {QStringLiteral("campaignNum"), brochure->campaignNumber},
            {QStringLiteral("brochureName"), brochure->title},
            {QStringLiteral("brochureType"), QStringLiteral("Full")}};
}

void SearchPresentationModel::setSearchImages(const QString& placeholder, const QString& downloadBg)
{
    if (brochureModel)
        brochureModel->setSearchImages(placeholder, downloadBg);
}

void SearchPresentationModel::track(const QString& section, const QString& view,
                                    const QString& action, const QVariantMap& data) const
{
    if (tracker)
        tracker->track(section, view, action, data);
}

void SearchPresentationModel::resetSearchFlagsFromMenu()
{
    if (!appConfigModel)
        return;
    // isPicker() reads the second flag, so from here on this model behaves as outside the picker.
    appConfigModel->isSearchFromMenu = false;
    appConfigModel->isSearchFromQuikOrder = false;
}

void SearchPresentationModel::tearDown()
{
    // May be called more than once; the later calls do nothing.
    if (m_tornDown)
        return;
    m_tornDown = true;
    // Cancelled before anything is emptied, so neither a waiting search nor a delayed footer
    // removal can act on the cleared lists.
    Scheduler::current().cancelAll(this);
    m_searchHandle = 0;
    forgetFound();
    m_seeNext.clear();
    m_result.clear();
    m_rows->clear();
    // These two also share ownership of a row and would keep its record alive after the lists have
    // let go.
    m_selected.reset();
    m_servedFooter.reset();
}
