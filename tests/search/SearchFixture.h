/*
 * Sets up the search model over the catalogue harness's native database, with stub neighbours that
 * record calls and return what a test gave them. start() comes first: it registers the beans,
 * points the brochure helper at the harness's models and creates the empty tables. A test then
 * fills the tables through addProducts() and addItems(), or holds a brochure, and gets its model
 * from newModel(). The helpers that write rows report failure by returning false, so their results
 * need checking.
 */
#pragma once

#include "brochure/catalogue/model/BrochureProductTable.h"
#include "brochure/catalogue/model/BrochureSearchRows.h"
#include "brochure/catalogue/model/ISpreadDownloadManager.h"
#include "brochure/catalogue/model/vo/SpreadDMVO.h"
#include "brochure/CatalogueHarness.h"
#include "brochure/HeldBrochures.h"
#include "offers/model/IRepItemRecords.h"
#include "offers/model/RepItemColumns.h"
#include "offers/model/RepItemTable.h"
#include "order/dashboard/model/QuickAddModel.h"
#include "order/model/model/IPendingOrderTypes.h"
#include "profile/model/IOffersProfile.h"
#include "search/model/presentation/SearchPresentationModel.h"
#include "shell/managers/IPageLoadTracker.h"
#include "support/CustomerDetailsStub.h"
#include "wishlist/model/CustQuickAddModel.h"

#include <QTest>

#include <memory>

// What the search reads beside the brochure model: the catalogue's row converter, the
// representative's segmented lines, the pending orders, the chosen customer, the spread
// download queue and analytics, each recording what it was asked.
class SearchNeighbours : public Bean,
                         public IRepItemRecords,
                         public IOffersProfile,
                         public IPendingOrderTypes,
                         public CustomerDetailsStub,
                         public ISpreadDownloadManager,
                         public IPageLoadTracker {
public:
    // The rows go through the real table code, not a stub, and so does the reader below.
    RepItemVO repItemObjectToVo(const QVariantMap& row) const override
    {
        return RepItemTable::fromRow(row);
    }
    RepItemReader repItemReader(const SqlStatement& statement) const override
    {
        return RepItemColumns::readerOf(statement);
    }

    QString acctTyp() const override { return QStringLiteral("REP"); }
    QVariantList oppurCampaignArr() const override { return {}; }
    QVariantList itemCampaignArr() const override { return {}; }
    QStringList sgmntdLineNrArray() const override { return segmented; }
    QString shpngFcltyCd() const override { return {}; }

    // An entry joins type and campaign, so "REG_5" answers for type REG in campaign 5. The year is
    // ignored.
    bool isOrderTypeExist(double cmpgnNr, double, const QString& orderTyp) override
    {
        return pendingOrderTypes.contains(orderTyp + "_" + QString::number(cmpgnNr));
    }

    // A variant that holds another type is recorded as a default SpreadDMVO, so the number of jobs
    // still equals the number of calls.
    void setSpreadDMVO(const QVariant& job) override { jobs.append(job.value<SpreadDMVO>()); }
    void startDownload() override { ++starts; }

    // Section, view and action are inserted after the data is copied, so they replace entries of
    // the same name in it.
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        QVariantMap hit = data;
        hit.insert("section", section);
        hit.insert("view", view);
        hit.insert("action", action);
        hits.append(hit);
    }

    // A test fills this list and the next one to steer the answers; the remaining fields are
    // filled by the calls made.
    QStringList segmented;
    QStringList pendingOrderTypes;
    QList<SpreadDMVO> jobs;
    int starts = 0;
    QList<QVariantMap> hits;
};

// The search model on real native database files: brochure products and catalogue items are
// written into tables made as their owners make them (with their indexes).
struct SearchFixture {
    // Declared first and so destroyed last, after the owner and everything parented to it.
    std::unique_ptr<CatalogueHarness> h = std::make_unique<CatalogueHarness>();
    HeldBrochures held;
    SearchNeighbours* neighbours = nullptr;
    QuickAddModel* quickAdd = nullptr;
    CustQuickAddModel* custQuickAdd = nullptr;
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();

    // The bean pointers are null until the callback has run, and held can be filled only after the
    // harness has started, as it takes the harness's models.
    bool start()
    {
        const bool started = h->start([this](Context& context) {
            neighbours = context.add<SearchNeighbours>("searchNeighbours");
            context.add<BrochureSearchRows>("brochureSearchRows");
            quickAdd = context.add<QuickAddModel>("quickAddModel");
            custQuickAdd = context.add<CustQuickAddModel>("custQuickAddModel");
        });
        if (!started)
            return false;
        held = {h->model, h->local, h->native};
        // A small limit, so that a test passes it with six matches.
        h->config->userVO().maxSearchResults = 5;
        return createTables();
    }

    // Beginning and ending the product table without a row between them, and reloading the item
    // table with nothing, leaves both present and empty.
    bool createTables()
    {
        BrochureProductTable products;
        products.setDatabase(h->native);
        if (!products.begin(false))
            return false;
        products.end();
        return RepItemTable(h->native).reload({});
    }

    // The model is tied to owner, which can be reset to drop it while the harness lives on.
    SearchPresentationModel* newModel()
    {
        return h->context->create<SearchPresentationModel>(owner.get());
    }

    // count products named "<name> <n>" of a campaign and brochure, in one transaction.
    bool addProducts(double campaign, const QString& brochureId, int count,
                     const QString& name = QStringLiteral("Velvet"), int first = 0)
    {
        SqlConnection* db = h->native->sqlc();
        if (!db->begin())
            return false;
        // Numbers run from first to first + count - 1: campaign 3 with count 2 and first 5 gives
        // the ids "3-5" and "3-6", named "Velvet 5" and "Velvet 6". The id leaves out the
        // brochure, so a second call for the same campaign needs another range to keep its ids
        // distinct.
        for (int i = first; i < first + count; ++i) {
            ProductVO product;
            product.productID = QStringLiteral("%1-%2").arg(campaign).arg(i);
            product.brochureID = brochureId;
            product.spreadID = brochureId + "-s1";
            product.productName = QStringLiteral("%1 %2").arg(name).arg(i);
            product.campaignNumber = campaign;
            product.pageNumber = 2;
            product.price = 4.5;
            if (!held.insertProduct(product))
                return false;
        }
        return db->commit();
    }

    // Builds the record without storing it; addItems() writes it. Year, price and type are the
    // same for each item, so tests tell items apart by line number, campaign, name and sale mark.
    static RepItemVO item(const QString& lineNr, double campaign, const QString& name,
                          const QString& forSale = QStringLiteral("Y"))
    {
        RepItemVO item;
        item.lineNr = lineNr;
        item.lineNrNm = name;
        item.campaignNumber = campaign;
        item.cmpgnYrNr = 2016;
        item.brchrPrcAmt = 3.5;
        item.prodTyp = QStringLiteral("REG");
        item.forSaleInd = forSale;
        return item;
    }

    // The rows are committed together after the last one; an empty list commits nothing and still
    // returns true.
    bool addItems(const QList<RepItemVO>& items)
    {
        SqlConnection* db = h->native->sqlc();
        if (!db->begin())
            return false;
        for (const RepItemVO& one : items) {
            if (!held.insertRepItem(one))
                return false;
        }
        return db->commit();
    }

    // A held brochure of that id and campaign, without products of its own.
    BrochureModel::Brochure holdBrochure(const QString& id, double campaign)
    {
        // The id also serves as the second argument of record(). The campaign and the emptied
        // first page are set before hold(), so the held brochure already has them, and its
        // products can come from addProducts() alone.
        BrochureVO brochure = HeldBrochures::record(id, id);
        brochure.campaignNumber = campaign;
        brochure.pagesCollection.first().products.clear();
        return held.hold(brochure);
    }
};
