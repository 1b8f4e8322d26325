/*
 * Runs the quick-add model and its view model on real native database files, with one bean playing
 * the neighbouring services. start() has the catalogue harness build the container, then points
 * that bean and the brochure helper at the harness's database. The helpers that insert items and
 * brochures work through those pointers, so start() must have returned true before they are used.
 * What the code under test hands to its neighbours ends up in public fields, which a test can also
 * preset.
 */
#pragma once

#include "brochure/catalogue/model/QuickAddBrochures.h"
#include "brochure/CatalogueHarness.h"
#include "brochure/HeldBrochures.h"
#include "customers/model/ISelectedCustomer.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "offers/model/IRepItemQuickLookup.h"
#include "offers/model/RepItemTable.h"
#include "order/dashboard/model/presentation/QuickAddViewPM.h"
#include "order/dashboard/model/QuickAddModel.h"
#include "order/model/model/IPendingOrderTypes.h"
#include "profile/model/IRepProfileModel.h"
#include "profile/model/vo/RepProfileVO.h"
#include "shell/managers/IPageLoadTracker.h"
#include "wishlist/model/IWishlistModel.h"

#include <memory>

// What quick add reads beside the brochure model: the catalogue look-ups (the offers model's
// own statements on the native file), the profile, the chosen customer, the pending orders,
// the bag and analytics, each recording what it was asked.
class QuickAddNeighbours : public Bean,
                           public IRepItemQuickLookup,
                           public IRepProfileModel,
                           public ISelectedCustomer,
                           public IPendingOrderTypes,
                           public IWishlistModel,
                           public IPageLoadTracker {
public:
    std::optional<RepItemVO>
    getBrochurePackOrDemoItemByLineAndCampaignNo(const QString& lineNr, double campaignNr,
                                                 double campaignYear) const override
    {
        // Queries the real item table through native, so the item must have been inserted with the
        // same campaign and year.
        return RepItemTable(native).exactLine(lineNr, campaignNr, campaignYear);
    }
    std::optional<RepItemVO> getRepItemConvertedLineNo(const QString& lineNr, double campaignNr,
                                                       double campaignYear) const override
    {
        return RepItemTable(native).convertedLine(lineNr, campaignNr, campaignYear);
    }

    void getData() override {}
    void resetModel() override {}
    const RepProfileVO& repProfile() const override { return profile; }
    // Counts the request and leaves profile as the test set it; no load takes place.
    void loadRepProfile() override { ++profileLoads; }
    void setRepProfile(const RepProfileVO& record) override { profile = record; }
    void saveData() override {}
    bool repQPEnrlmntStatus() const override { return false; }
    QString payByChkStusCd() const override { return {}; }
    bool pymtPinStusCdAvlblty() const override { return false; }

    QVariant chosenCustomer() const override { return chosen; }
    void setChosenCustomer(const QVariant& customer) override { chosen = customer; }

    bool isOrderTypeExist(double cmpgnNr, double, const QString& orderTyp) override
    {
        // The key is the order type, an underscore and the campaign number: "REG" and 3.0 give
        // "REG_3". The year is ignored, so a test lists its pending orders in pendingOrderTypes in
        // that form.
        return pendingOrderTypes.contains(orderTyp + "_" + QString::number(cmpgnNr));
    }

    void addItem(const QVariant& item) override { bag.append(item); }
    // Both totals count entries of the bag, so one item added with a quantity of 5 still counts as
    // 1.
    int totalItemsLength() const override { return int(bag.size()); }
    int lineCount() const override { return int(bag.size()); }
    QStringList heldPictures() const override { return {}; }

    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // Starts from the caller's data, then writes the three names over it: a "view" key already
        // in data is replaced by the view argument.
        QVariantMap hit = data;
        hit.insert("section", section);
        hit.insert("view", view);
        hit.insert("action", action);
        hits.append(hit);
    }

    // Null until QuickAddFixture::start() has started the container, so neither item look-up may
    // be called by a bean while it is starting.
    NativeLocalDataModel* native = nullptr;
    RepProfileVO profile;
    int profileLoads = 0;
    QVariant chosen;
    QStringList pendingOrderTypes;
    QVariantList bag;
    QList<QVariantMap> hits;
};

// Quick add on real native database files: catalogue items and brochure products are written
// into the tables their owners make.
struct QuickAddFixture {
    std::unique_ptr<CatalogueHarness> h = std::make_unique<CatalogueHarness>();
    HeldBrochures held;
    QuickAddNeighbours* neighbours = nullptr;
    QuickAddModel* quickAdd = nullptr;
    // Handed to the view models that newModel() creates. Members are destroyed in reverse order,
    // so this goes before the harness whose context made those view models.
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();

    // more adds beans of the test's own before the container starts.
    bool start(const std::function<void(Context&)>& more = {})
    {
        // The three quick-add beans are registered first and the test's own after them, within the
        // same callback.
        const bool started = h->start([this, &more](Context& context) {
            neighbours = context.add<QuickAddNeighbours>("quickAddNeighbours");
            context.add<QuickAddBrochures>("quickAddBrochures");
            quickAdd = context.add<QuickAddModel>("quickAddModel");
            if (more)
                more(context);
        });
        if (!started)
            return false;
        // Done after the harness has started, because its database pointers are read here.
        neighbours->native = h->native;
        held = {h->model, h->local, h->native};
        // The item table is reloaded with an empty list, and a failure there makes the whole
        // start() fail.
        return RepItemTable(h->native).reload({});
    }

    QuickAddViewPM* newModel() { return h->context->create<QuickAddViewPM>(owner.get()); }

    // Builds an item for sale in campaign year 2016 at 3.5; look-ups must ask for that year to
    // find it.
    static RepItemVO item(const QString& lineNr, const QString& name,
                          const QString& shortText = QStringLiteral(""), double campaign = 3)
    {
        RepItemVO item;
        item.lineNr = lineNr;
        item.lineNrNm = name;
        item.lineNrShrtDescTxt = shortText;
        item.campaignNumber = campaign;
        item.cmpgnYrNr = 2016;
        item.brchrPrcAmt = 3.5;
        item.prodTyp = QStringLiteral("BRCH");
        item.forSaleInd = QStringLiteral("Y");
        return item;
    }

    bool addItems(const QList<RepItemVO>& items)
    {
        for (const RepItemVO& one : items) {
            // Stops at the first failure; items inserted before it stay in the table.
            if (!held.insertRepItem(one))
                return false;
        }
        return true;
    }

    // A held brochure of campaign 3/16 whose one product is line productId.
    BrochureModel::Brochure holdBrochure(const QString& id, const QString& productId,
                                         double campaign = 3)
    {
        // The one id is passed for both arguments of record(). The result needs at least one page
        // with one product, since the first of each is changed below.
        BrochureVO brochure = HeldBrochures::record(id, id);
        brochure.campaignNumber = campaign;
        // A reference into the brochure, so the changes are part of what hold() receives.
        ProductVO& product = brochure.pagesCollection.first().products.first();
        product.productID = productId;
        product.campaignNumber = campaign;
        product.fSC = 77;
        const BrochureModel::Brochure kept = held.hold(brochure);
        // Writes the same 77 straight into the product table. The statement matches on productID
        // alone, so holding two brochures with the same product updates the rows of both.
        const bool stored = h->native->sqlc()->execute(
            "UPDATE ProductVO_Tbl SET fSC = 77 WHERE productID = @productID;",
            {{"@productID", productId}});
        // A failed update gives back a default-constructed brochure instead of the one held.
        return stored ? kept : BrochureModel::Brochure();
    }

    static OrderTypeVO orderType(const QString& type, double campaign,
                                 const QStringList& itemCampaigns)
    {
        OrderTypeVO orderType;
        // The filtered list keeps one order type per campaign.
        orderType.ordTypId = QString::number(campaign);
        // Campaign 3.0 gives the id "3", so two order types made for one campaign share their id
        // and are told apart by type and label.
        orderType.ordTyp = type;
        orderType.ordTypLbl = type + " order";
        orderType.cmpgnNr = campaign;
        orderType.cmpgnYrNr = 2016;
        orderType.itemCampaignList = itemCampaigns;
        return orderType;
    }
};
