/*
 * Fills the page-dependent variables of a page load by looking up the page key in an ordered table
 * and running the action of the first row that lists it. An action reads the hit's data map and
 * writes into the variable record the hit refers to, so the results reach the caller through that
 * record. Variables an action does not touch keep the value they had before. One action also
 * changes the hit's own data, so a caller that needs the page name must read it after the table
 * has been applied.
 */
#include "OmniturePageTable.h"

#include "analytics/model/OmnitureConfigModel.h"
#include "OmnitureHitData.h"
#include "shell/consts/OmnitureConstants.h"

#include <QList>
#include <QStringList>

#include <functional>

using OC = OmnitureConstants;
using D = OmnitureHitData;

namespace {
// Several page keys can share one action; the keys are compared as exact text.
struct Row {
    QStringList pageKeys;
    std::function<void(OmniturePageTable::Hit&)> apply;
};

QString joined(const QStringList& parts)
{
    return parts.join(OC::COMMA);
}

QString value(const OmniturePageTable::Hit& hit, const QString& key)
{
    return D::text(hit.data, key);
}

// Tests for the key alone: a key holding null counts as present, and the text read for it is then
// empty and overwrites the variable.
bool has(const OmniturePageTable::Hit& hit, const QString& key)
{
    return hit.data.contains(key);
}

void setBrochure(OmniturePageTable::Hit& hit)
{
    hit.vars.brochureName = D::brochureName(hit.data);
    hit.vars.campaignNumber = D::campaignNumber(hit.data);
}

// Leaves both brochure variables as they were when campaignYear is missing, null, empty text or
// the number 0, which avoids sending a name made of little more than separators.
void setBrochureWithYear(OmniturePageTable::Hit& hit)
{
    if (D::isNonEmpty(hit.data, QStringLiteral("campaignYear")))
        setBrochure(hit);
}

// Handles two kinds of hit for the same page. With an eventType it is an action within the list,
// and at most the brochure variables change; without one it is the list being shown, and the
// browse type, products and events are set.
void brochureProducts(OmniturePageTable::Hit& hit)
{
    OmnitureConfigModel& vars = hit.vars;
    if (has(hit, QStringLiteral("eventType"))) {
        static const QStringList browsing{QStringLiteral("HotSpots"), OC::PRODUCT_LIST,
                                          QStringLiteral("GallaryView")};
        if (browsing.contains(value(hit, QStringLiteral("eventType"))))
            setBrochureWithYear(hit);
        // Leaves even for an eventType outside the list above, so such a hit changes nothing.
        return;
    }
    vars.browseProductList = OC::BROWSE_BY + hit.userType;
    if (has(hit, QStringLiteral("productData")))
        vars.products = value(hit, QStringLiteral("productData"));
    // Tests the variable and not the data key, so products already in the record also bring the
    // product view events when productData is absent.
    vars.events =
        vars.products.isEmpty() ? OC::BLANK_STRING : joined({OC::EVENT_PROD_VIEW, OC::EVENT_16});
}

void searchResults(OmniturePageTable::Hit& hit)
{
    OmnitureConfigModel& vars = hit.vars;
    vars.searchKeyword = value(hit, QStringLiteral("keyword"));
    vars.searchKeywordLocation = vars.searchKeyword;
    vars.searchResultCount = value(hit, QStringLiteral("success"));
    // The count arrives as text, and "Zero" in exactly this spelling stands for no results. With
    // "12" the events are EVENT_27 and EVENT_7; with "Zero" they are EVENT_3 and EVENT_7.
    const bool found = vars.searchResultCount != QStringLiteral("Zero");
    vars.events = found ? joined({OC::EVENT_27, OC::EVENT_7}) : joined({OC::EVENT_3, OC::EVENT_7});
    vars.findRepResultCount = OC::TARGET_FIND_RESULTS + OC::COLON +
                              (found ? OC::TARGET_SUCCESSFUL_SEARCH : OC::TARGET_NO_RESULTS);
}

void setLocationWhenGiven(OmniturePageTable::Hit& hit)
{
    if (has(hit, QStringLiteral("userLocationDetail")))
        hit.vars.userLocationDetail = value(hit, QStringLiteral("userLocationDetail"));
}

void repResults(OmniturePageTable::Hit& hit)
{
    OmnitureConfigModel& vars = hit.vars;
    const QString eventType = value(hit, QStringLiteral("eventType"));
    const QString success = value(hit, QStringLiteral("success"));
    // For these two event types "Zero" is not written, so the result count keeps its earlier
    // value, and the location is not read. Other event types take the count as it comes, and the
    // location when the key is there.
    if (eventType == OC::TARGET_FIND_A_REP || eventType == OC::TARGET_HAVE_A_REP_BANNER) {
        if (success != QStringLiteral("Zero"))
            vars.searchResultCount = success;
    } else {
        vars.searchResultCount = success;
        setLocationWhenGiven(hit);
    }
    vars.events = OC::EVENT_17;
    vars.findRepType = eventType;
    vars.findRepResultCount =
        OC::TARGET_FIND_REP_RESULTS + OC::COLON + OC::TARGET_SUCCESSFUL_SEARCH;
}

void repNoResults(OmniturePageTable::Hit& hit)
{
    OmnitureConfigModel& vars = hit.vars;
    const QString eventType = value(hit, QStringLiteral("eventType"));
    vars.searchResultCount = value(hit, QStringLiteral("success"));
    // Just one event type skips the location here; the banner type, which skips it in repResults,
    // does set it.
    if (eventType != OC::TARGET_FIND_A_REP)
        setLocationWhenGiven(hit);
    vars.findRepType = eventType;
    vars.events = joined({OC::EVENT_17, OC::EVENT_19});
    vars.findRepResultCount = OC::TARGET_FIND_REP_RESULTS + OC::COLON + OC::TARGET_NO_RESULTS;
}

// Builds the event list in two steps. The shipping block assigns the whole list, so it must run
// before the order count is appended, or that event would be lost. With shippingAmt 5, taxAmt 2
// and orderCount 3 the list is EVENT_PURCHASE, EVENT_14, EVENT_42=5, EVENT_43=2, EVENT_57=3.
// Without shippingAmt the earlier events, charges and purchase flag stay.
void orderConfirmation(OmniturePageTable::Hit& hit)
{
    OmnitureConfigModel& vars = hit.vars;
    if (has(hit, QStringLiteral("shippingAmt"))) {
        vars.events = joined({OC::EVENT_PURCHASE, OC::EVENT_14,
                              D::valued(OC::EVENT_42, hit.data, QStringLiteral("shippingAmt")),
                              D::valued(OC::EVENT_43, hit.data, QStringLiteral("taxAmt"))});
        vars.shippingCharges = value(hit, QStringLiteral("shippingAmt"));
        vars.taxAmount = value(hit, QStringLiteral("taxAmt"));
        vars.purchase = QStringLiteral("1");
    }
    vars.activityName = OC::ORDER_CONFIRMATION;
    if (has(hit, QStringLiteral("products")))
        vars.products = value(hit, QStringLiteral("products"));
    // Appended to whatever the list holds, an empty one included (a leading ",").
    if (has(hit, QStringLiteral("orderCount")))
        vars.events += OC::COMMA + D::valued(OC::EVENT_57, hit.data, QStringLiteral("orderCount"));
    if (has(hit, QStringLiteral("orderId")))
        vars.orderID = value(hit, QStringLiteral("orderId"));
}

void selfAppointment(OmniturePageTable::Hit& hit)
{
    if (!has(hit, QStringLiteral("stepNm")))
        return;
    const QString step = value(hit, QStringLiteral("stepNm"));
    // Written back into the hit's data for the caller to read. The step is added to the name
    // already there, so applying the table twice to one hit would add it twice.
    hit.data.insert(QStringLiteral("viewPageName"),
                    value(hit, QStringLiteral("viewPageName")) + OC::COLON + OC::STEP + step);
    // The comparison is on text, so the number 1 and the text "1" both match; later steps leave
    // the events alone.
    if (step == QStringLiteral("1"))
        hit.vars.events = OC::EVENT_60;
}

// The table is built once, on first use. Order matters if a page key is ever listed twice, because
// the later row would not be reached. The generic lambdas receive the hit by reference through the
// std::function, which lets them change it.
const QList<Row>& rows()
{
    static const QList<Row> table{
        {{OC::VIEW_REP_LOCK_POP_OVER_VIEW, OC::VIEW_MY_MESSAGES, OC::VIEW_REP_OPT_IN},
         [](auto& hit) {
             hit.vars.events = joined({OC::EVENT_4, OC::EVENT_5});
         }},
        {{OC::VIEW_BROCHURE_VIEW},
         [](auto& hit) {
             setBrochure(hit);
             hit.vars.events = OC::EVENT_15;
             hit.vars.brochureViewType = value(hit, QStringLiteral("viewType"));
         }},
        {{OC::VIEW_BROCHURE_DELETE_VIEW},
         [](auto& hit) {
             // Uses two parts, name and type, unlike the four-part name that setBrochure writes.
             hit.vars.brochureName = value(hit, QStringLiteral("brochureName")) + OC::COLON +
                                     value(hit, QStringLiteral("brochureType"));
             hit.vars.campaignNumber = D::campaignNumber(hit.data);
         }},
        {{OC::VIEW_CONTACT_DELETE_VIEW},
         [](auto& hit) {
             hit.vars.deleteContactNameID = value(hit, QStringLiteral("contactName"));
         }},
        {{OC::VIEW_BROCHURE_LANDING_VIEW},
         [](auto& hit) {
             setBrochureWithYear(hit);
             hit.vars.events = OC::EVENT_15;
             // The page key itself serves as the view type here, where the brochure view takes it
             // from the data.
             hit.vars.brochureViewType = hit.pageKey;
         }},
        {{OC::VIEW_BROCHURE_PRODUCTS_LIST}, brochureProducts},
        {{OC::VIEW_REP_WISHLIST_VIEW},
         [](auto& hit) {
             // Overwrites the products even when productData is missing, whereas the wishlist row
             // below keeps the earlier ones in that case.
             hit.vars.products = value(hit, QStringLiteral("productData"));
             hit.vars.events = OC::EVENT_SC_VIEW;
         }},
        {{OC::VIEW_WISHLIST_VIEW},
         [](auto& hit) {
             const QString products = value(hit, QStringLiteral("productData"));
             if (!products.isEmpty())
                 hit.vars.products = products;
             hit.vars.events = OC::EVENT_SC_VIEW;
         }},
        {{OC::VIEW_CUSTOMER_SUBMISION_CONFIRMATION},
         [](auto& hit) {
             hit.vars.events = joined({OC::EVENT_22, OC::EVENT_14});
             hit.vars.products = value(hit, QStringLiteral("product"));
             hit.vars.activityName = OC::WISHLIST_ORDER_CHECKOUT;
         }},
        {{OC::VIEW_ORDER_SUBMITTED_CONFIRMATION},
         [](auto& hit) {
             hit.vars.events = joined({OC::EVENT_PURCHASE, OC::EVENT_14});
             hit.vars.products = value(hit, QStringLiteral("product"));
             hit.vars.purchaseID = value(hit, QStringLiteral("purchaseID"));
         }},
        {{OC::VIEW_ADD_CUSTOMER_POPOVERVIEW},
         [](auto& hit) {
             hit.vars.activityName = OC::TARGET_ADD_NEW_CUSTOMER;
             hit.vars.events = joined({OC::EVENT_13, OC::EVENT_14});
         }},
        {{OC::VIEW_PRODUCT_SEARCH}, setBrochureWithYear},
        {{OC::VIEW_BROCHURE_GRID_VIEW}, setBrochure},
        {{OC::VIEW_SEARCH_RESULTS}, searchResults},
        {{OC::VIEW_REP_SEARCH_RESULTS}, repResults},
        {{OC::VIEW_FIND_REP_NO_RESULTS}, repNoResults},
        {{OC::VIEW_MULTIMEDIA_VIDEOVIEW},
         [](auto& hit) {
             hit.vars.savedObjectName = value(hit, QStringLiteral("savedObjectName"));
             hit.vars.events = OC::EVENT_35;
             setBrochure(hit);
         }},
        {{OC::VIEW_ORDER_CONFIRMATION}, orderConfirmation},
        {{OC::VIEW_QUICK_PAYMENT_CONFIRMATION},
         [](auto& hit) {
             if (has(hit, QStringLiteral("totalAmt")))
                 hit.vars.events = joined(
                     {OC::EVENT_55, D::valued(OC::EVENT_56, hit.data, QStringLiteral("totalAmt"))});
             if (has(hit, QStringLiteral("quickPayMethod")))
                 hit.vars.quickPayMethod = value(hit, QStringLiteral("quickPayMethod"));
         }},
        {{OC::VIEW_DEALS_CONFIRMATION},
         [](auto& hit) {
             // Without a total price the events stay as they were, EVENT_53 included in what is
             // left out.
             if (has(hit, QStringLiteral("totalPrice")))
                 hit.vars.events =
                     joined({D::valued(OC::EVENT_51, hit.data, QStringLiteral("totalPrice")),
                             OC::EVENT_53});
         }},
        {{OC::VIEW_DEALS_DETAILS},
         [](auto& hit) {
             if (has(hit, QStringLiteral("dealOfferDetails")))
                 hit.vars.dealOfferDetails = value(hit, QStringLiteral("dealOfferDetails"));
             hit.vars.events = OC::EVENT_58;
         }},
        {{OC::VIEW_SELF_APPOINTMENT}, selfAppointment},
        {{OC::VIEW_ERROR_INFO},
         [](auto& hit) {
             // The page name must equal the two constants joined by the colon in full; for other
             // error pages the row changes nothing.
             if (value(hit, QStringLiteral("viewPageName")) ==
                 OC::BECOME_A_REP + OC::COLON + OC::CONFIRMATION)
                 hit.vars.events = OC::EVENT_61;
         }},
    };
    return table;
}
} // namespace

void OmniturePageTable::apply(Hit& hit)
{
    for (const Row& row : rows()) {
        if (row.pageKeys.contains(hit.pageKey)) {
            row.apply(hit);
            // Stops at the first match, so at most one action runs per hit; if no row matches, the
            // loop ends with the hit unchanged.
            return;
        }
    }
}
