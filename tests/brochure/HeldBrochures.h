/*
 * Puts brochures in place as if they had been downloaded, without running a download. record()
 * builds the value, and hold() stores it with its products in the two databases and then adds it
 * to the model's list and id map. The remaining methods add single rows or read back what is
 * stored and held, so that a test can compare the two. The three pointers must be set, and both
 * databases connected, before anything but record() is used.
 */
#pragma once

#include "brochure/catalogue/model/BrochureModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/storage/db/SqlConnection.h"
#include "core/storage/db/SQLUtils.h"
#include "offers/model/vo/RepItemVO.h"

#include <QTest>

// Brochures as an earlier run left them: held by the brochure model, stored as rows of the
// plain database, their products in the product table of the native database.
struct HeldBrochures {
    BrochureModel* model = nullptr;
    LocalDataModel* local = nullptr;
    NativeLocalDataModel* native = nullptr;

    // A brochure of campaign 3/16 with one spread holding one product of line "<id>-1"; its
    // cover is on the device, so the cover step passes it over.
    static BrochureVO record(const QString& id, const QString& number)
    {
        BrochureVO brochure;
        brochure.brochureID = id;
        brochure.brochureNumber = number;
        brochure.title = "Held " + id;
        // The same campaign that CatalogueHarness::start() sets as the default, 3 of year 16.
        brochure.campaignYear = 16;
        brochure.campaignNumber = 3;
        brochure.isActive = 1;
        brochure.isCoverDownloaded = 1;
        brochure.isSmallCoverDownloaded = 1;
        // Differs from the address listEntry() gives, which ends in cover-l.jpg, so a served entry
        // with the same id brings a changed cover address.
        brochure.coverPage.mediumImagePath = "http://img/" + id + "/old-cover-l.jpg";
        brochure.coverPage.mediumImagePathLocal = "app-storage:/images/" + id + "/large/c.jpg";
        brochure.coverPage.smallImagePathLocal = "app-storage:/images/" + id + "/small/c.jpg";
        // Equal to the updatedAt of listEntry(), so a served entry with this id carries the same
        // date unless the test passes another one in extra.
        brochure.lastUpdatedAt = QStringLiteral("2016-01-02T10:00:00");
        brochure.totalSpread = 1;
        SpreadVO spread;
        spread.brochureID = id;
        // The ids below derive from the brochure's: "b1" has the spread "b1-s1" and the product
        // "b1-1", so records with different ids don't clash in the tables.
        spread.spreadID = id + "-s1";
        spread.pageIndex = 0;
        spread.isDownloaded = 1;
        spread.mediumImagePath = "http://img/" + id + "/s1-l.jpg";
        spread.mediumImagePathLocal = "app-storage:/images/" + id + "/large/s1-l.jpg";
        spread.smallImagePath = "http://img/" + id + "/s1-s.jpg";
        spread.smallImagePathLocal = "app-storage:/images/" + id + "/small/s1-s.jpg";
        ProductVO product;
        product.productID = id + "-1";
        product.spreadID = spread.spreadID;
        product.brochureID = id;
        product.productName = "Product of " + id;
        product.productDesc = "Description of " + id;
        product.price = 12.5;
        product.pageNumber = 2;
        product.campaignNumber = 3;
        // The lists take copies, so the product must be complete before it goes into the spread,
        // and the spread before it goes into the brochure.
        spread.products = {product};
        brochure.pagesCollection = {spread};
        return brochure;
    }

    // Stores the brochure, its product rows, and holds it at the end of the list; nothing when
    // it cannot be stored.
    BrochureModel::Brochure hold(BrochureVO brochure)
    {
        // Storage comes first and the model last, so when a row can't be written the model's list
        // and map remain as they were and the caller gets a null brochure.
        if (!local->saveItem(brochure))
            return {};
        for (const SpreadVO& spread : std::as_const(brochure.pagesCollection)) {
            for (const ProductVO& product : spread.products) {
                if (!insertProduct(product))
                    return {};
            }
        }
        // The size before the append is the position the brochure is about to take: with two held
        // already, it gets 2.
        brochure.brochureIndex = int(model->brochuresCollection.size());
        const auto held = BrochureModel::Brochure::create(brochure);
        model->brochuresCollection.append(held);
        // The list and the map share one object, so a change made through either is seen through
        // both. Adding to only one of them would let lookups by id disagree with the list.
        model->brochureIdMap.insert(brochure.brochureID, held);
        return held;
    }

    bool insertProduct(const ProductVO& product)
    {
        SqlConnection* db = native->sqlc();
        // The table is created on the first insert, with its columns taken from ProductVO, so a
        // test needs no setup of its own. An existing table is left alone.
        if (!db->hasTable(QStringLiteral("ProductVO_Tbl")) &&
            !db->execute(SQLUtils::getCreateTableQuery<ProductVO>()))
            return false;
        // Values are bound by name, so quotes in a product name do no harm. A new column has to be
        // added in three places: the column list, the VALUES list and the bindings.
        return db->execute(
            "INSERT INTO ProductVO_Tbl (productID, spreadID, brochureID, productName, productDesc, "
            "price, pageNumber, campaignNumber) VALUES (@productID, @spreadID, @brochureID, "
            "@productName, @productDesc, @price, @pageNumber, @campaignNumber);",
            {{"@productID", product.productID},
             {"@spreadID", product.spreadID},
             {"@brochureID", product.brochureID},
             {"@productName", product.productName},
             {"@productDesc", product.productDesc},
             {"@price", product.price},
             {"@pageNumber", product.pageNumber},
             {"@campaignNumber", product.campaignNumber}});
    }

    bool insertRepItem(const RepItemVO& item)
    {
        SqlConnection* db = native->sqlc();
        if (!db->hasTable(RepItemVO::TABLE) &&
            !db->execute(SQLUtils::getCreateTableQuery<RepItemVO>()))
            return false;
        // isSupportFullRepOrd is written as 1 whatever the item holds. The table is named
        // literally here but through RepItemVO::TABLE in the check above, and the two must agree.
        return db->execute(
            "INSERT INTO RepItemVO_Tbl (lineNr, lineNrNm, lineNrShrtDescTxt, campaignNumber, "
            "cmpgnYrNr, brchrPrcAmt, itemFscNr, prodTyp, forSaleInd, greyedOut, checkboxTicked, "
            "isSupportFullRepOrd) VALUES (@lineNr, @lineNrNm, @lineNrShrtDescTxt, "
            "@campaignNumber, @cmpgnYrNr, @brchrPrcAmt, @itemFscNr, @prodTyp, @forSaleInd, "
            "@greyedOut, @checkboxTicked, 1);",
            {{"@lineNr", item.lineNr},
             {"@lineNrNm", item.lineNrNm},
             {"@lineNrShrtDescTxt", item.lineNrShrtDescTxt},
             {"@campaignNumber", item.campaignNumber},
             {"@cmpgnYrNr", item.cmpgnYrNr},
             {"@brchrPrcAmt", item.brchrPrcAmt},
             {"@itemFscNr", item.itemFscNr},
             {"@prodTyp", item.prodTyp},
             {"@forSaleInd", item.forSaleInd},
             {"@greyedOut", item.greyedOut},
             {"@checkboxTicked", item.checkboxTicked}});
    }

    // Product rows of the brochure.
    int productRows(const QString& brochureId) const
    {
        // Only the number of rows counts; it is 0 once the brochure's products have been deleted.
        const SqlResult result = native->sqlc()->query(
            "SELECT * FROM ProductVO_Tbl WHERE brochureID = @id;", {{"@id", brochureId}});
        return int(result.data.size());
    }

    QStringList storedIds() const
    {
        QStringList ids;
        for (const BrochureVO& brochure : local->getAllItems<BrochureVO>())
            ids.append(brochure.brochureID);
        // Sorted because the order of the rows is no part of what is checked; expected lists must
        // be sorted too.
        ids.sort();
        return ids;
    }

    // Left in the order of the model's list, unlike storedIds(), so that a test can also check the
    // order.
    QStringList heldIds() const
    {
        QStringList ids;
        for (const BrochureModel::Brochure& brochure : std::as_const(model->brochuresCollection))
            ids.append(brochure->brochureID);
        return ids;
    }
};
