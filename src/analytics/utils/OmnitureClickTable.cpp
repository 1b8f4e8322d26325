/*
 * Works out what a click reports: the list of link variables, the events and the values written
 * into the variable record. apply starts from the base list and events of the hit's section, then
 * looks for the first row that names the hit's view and whose condition holds; that row adjusts
 * the list, may replace the events and may fill in variables. Rows are data built from small
 * helper functions, so a new click is normally a new row. Their order carries meaning: for one
 * view the conditional rows stand before the unconditional one, which would otherwise hide them.
 */
#include "OmnitureClickTable.h"

#include "analytics/model/OmnitureConfigModel.h"
#include "OmnitureHitData.h"
#include "shell/consts/OmnitureConstants.h"

#include <QList>
#include <QStringList>

#include <functional>

using OC = OmnitureConstants;
using D = OmnitureHitData;
using Hit = OmnitureClickTable::Hit;

namespace {
// Which sections share which base lists is not settled by the analytics reports yet: this table
// is the one place to change it. Sections not listed have empty base lists.
struct SectionGroup {
    // Compared as whole texts, including case, so a section has to be spelled exactly as the hit
    // carries it.
    QStringList sections;
    QString list;
    QString events;
};

// baseFor takes the first group that contains the section; a section entered in two groups would
// get its lists from the upper one.
const QList<SectionGroup>& sectionGroups()
{
    // Local to the function so that the shared constants are read on the first call and not while
    // global objects are still being initialised.
    static const QList<SectionGroup> groups{
        {{OC::SECTION_LAUNCH, OC::SECTION_SETTINGS, OC::SECTION_GLOBAL_NAV, OC::SECTION_FIND_A_REP,
          OC::SECTION_FIND_MY_REP, OC::SECTION_HELP, OC::SECTION_CUSTOMER_LIST,
          OC::SECTION_GLOBAL_NAVIGATION, OC::SECTION_REP_SOCIAL_PROFILE,
          OC::SECTION_FIND_A_REPRESENTATIVE, OC::SECTION_QUCIK_PAY, OC::SECTION_DEALS_CENTRAL},
         OmnitureClickTable::COMMON_LIST,
         OC::NONE},
        {{OC::SECTION_BROCHURES, OC::SECTION_ORDER, OC::SECTION_WISHLIST},
         QStringLiteral("prop1,prop2,prop3,prop4,prop5,prop6,prop8,eVar1,eVar2,eVar3,eVar4,eVar6"),
         OC::NONE},
    };
    return groups;
}

const QString SPREAD_LIST_ADD = QStringLiteral("prop1,prop2,prop3,prop4,prop5,prop6,eVar1,eVar2,"
                                               "eVar3,eVar4,prop5,prop8,eVar6,products,events");
// Shared by the three rows of VIEW_REP_PROFILE, which differ in their events alone. It replaces
// the section's list completely, so a change to sectionGroups does not reach these clicks.
const QString REP_PROFILE_LIST = QStringLiteral(
    "prop1,prop2,prop3,prop4,prop5,prop6,prop8,prop12,eVar6,eVar1,eVar2,eVar3,eVar4,eVar26,events");
const QString BROCHURE_DELETE_LIST = QStringLiteral(
    "prop1,prop2,prop3,prop4,prop5,prop6,prop8,eVar6,eVar1,eVar2,eVar3,eVar4,eVar31,events");

// How a row changes the link variable list.
enum class ListKind { Base, BasePlus, CommonPlus, Replace };
// For the two Plus kinds the text must begin with a comma, because listOf joins the parts without
// a separator. For Base the text is ignored.
struct ListRule {
    ListKind kind;
    QString text;
};

// A row applies when the view is among views and when agrees. An empty pair of braces in the table
// makes a null std::function, which stands for the default noted at each member; apply tests for
// null before calling, since calling an empty std::function throws.
struct Row {
    QStringList views;
    // Null: always.
    std::function<bool(const Hit&)> when;
    ListRule list;
    // Null: the section's base events.
    std::function<QString(const Hit&)> events;
    // Null: no further variables.
    std::function<void(Hit&)> apply;
};

QString value(const Hit& hit, const QString& key)
{
    return D::text(hit.data, key);
}

// The returned function keeps its own copy of the types, because the list passed in is a temporary
// that is gone once the table is built. The eventType itself is read anew for each hit.
std::function<bool(const Hit&)> eventTypeIs(const QStringList& types)
{
    return
        [types](const Hit& hit) { return types.contains(value(hit, QStringLiteral("eventType"))); };
}

// fixed(OC::NONE) is not the same as leaving the events null: it sets NONE whatever the section,
// while null keeps the section's base events, which differ from group to unlisted section.
std::function<QString(const Hit&)> fixed(const QString& events)
{
    return [events](const Hit&) { return events; };
}

ListRule base()
{
    return {ListKind::Base, {}};
}

// Depends on the section: with ",eVar7,events" a click in a SECTION_ORDER hit reports that group's
// list, ending in eVar6, followed by eVar7 and events.
ListRule basePlus(const QString& text)
{
    return {ListKind::BasePlus, text};
}

// Extends COMMON_LIST even when the section has another base list, so the same view reports the
// same variables from every section.
ListRule commonPlus(const QString& text)
{
    return {ListKind::CommonPlus, text};
}

ListRule replaced(const QString& text)
{
    return {ListKind::Replace, text};
}

// Puts OC::SEMI_COLON before the ID and overwrites products, so one product is reported per click.
// Rows that submit a whole order copy productID without this prefix.
void oneProduct(Hit& hit)
{
    hit.vars.products = OC::SEMI_COLON + value(hit, QStringLiteral("productID"));
}

// Overwrites the link type the hit came with, also when the data names none: an empty linkType
// becomes LINKTYPE_O. Rows that do not call this leave hit.linkType as it was.
void linkTypeFromData(Hit& hit)
{
    const QString type = value(hit, QStringLiteral("linkType"));
    hit.linkType = type.isEmpty() ? OC::LINKTYPE_O : type;
}

void brochure(Hit& hit)
{
    hit.vars.brochureName = D::brochureName(hit.data);
    hit.vars.campaignNumber = D::campaignNumber(hit.data);
}

// Without a campaignYear neither variable is written, and both keep the values they had before the
// row ran.
void brochureWithYear(Hit& hit)
{
    if (D::isNonEmpty(hit.data, QStringLiteral("campaignYear")))
        brochure(hit);
}

// Writes both opt-in variables together so that they cannot disagree: true gives "RepOptIn" and
// "OptIn", false gives "RepOptOut" and "OptOut".
void optIn(Hit& hit, bool in)
{
    hit.vars.repOptIn = in ? QStringLiteral("RepOptIn") : QStringLiteral("RepOptOut");
    hit.vars.optinOptoutStatus = in ? QStringLiteral("OptIn") : QStringLiteral("OptOut");
}

// Only the text "1" counts as opted in; anything else, "true" included, is reported as opted out.
bool isRepOptIn(const Hit& hit)
{
    return value(hit, QStringLiteral("isRepOptIn")) == QStringLiteral("1");
}

// Chooses between two rows of the same view. With a length the events depend on the bag and the
// user type; without one the next row supplies fixed events.
bool hasWishlistLength(const Hit& hit)
{
    return D::hasValue(hit.data, QStringLiteral("wishlistLength"));
}

// Joins an opening part and a user part. A customer with wishlistLength "0" gives
// "scAdd,scOpen,event30"; another user with "3" gives "scAdd,event31".
QString spreadAddEvents(const Hit& hit)
{
    const bool emptyBag = D::text(hit.data, QStringLiteral("wishlistLength")).toDouble() == 0;
    const QString opened = emptyBag ? QStringLiteral("scAdd,scOpen") : QStringLiteral("scAdd");
    return opened + (hit.userType == OC::USER_CUSTOMER ? QStringLiteral(",event30")
                                                       : QStringLiteral(",event31"));
}

void spreadAdd(Hit& hit)
{
    brochure(hit);
    oneProduct(hit);
}

// Unlike spreadAdd, this fills in the brochure only when the data has a campaign year, as a
// product can be added here without one.
void quickAdd(Hit& hit)
{
    hit.vars.quickAddRep = hit.linkName;
    brochureWithYear(hit);
    oneProduct(hit);
}

// A shared brochure: its four-part name, the shared item and its campaign when the data names
// a campaign year; the link name as the browse value.
void shareBrochure(Hit& hit, const QString& target)
{
    // The key just has to be present; an empty campaignYear passes here, whereas brochureWithYear
    // would refuse it.
    if (hit.data.contains(QStringLiteral("campaignYear"))) {
        brochure(hit);
        // With brochureName "May" and brochureType "Core" the item is May, Core and the target,
        // joined by OC::COLON. The target is what tells a Facebook share from a mailed one.
        hit.vars.sharedItemName = value(hit, QStringLiteral("brochureName")) + OC::COLON +
                                  value(hit, QStringLiteral("brochureType")) + OC::COLON + target;
        hit.vars.multimediaSocialSharing = hit.vars.sharedItemName;
    }
    // Stands outside the condition, so a share without campaign data still reports the link name.
    hit.vars.browseProductList = hit.linkName;
}

void addedItems(Hit& hit)
{
    hit.vars.products = value(hit, QStringLiteral("products"));
    hit.vars.nameofTypeAdded = value(hit, QStringLiteral("nameofTypeAdded"));
}

void repName(Hit& hit)
{
    hit.vars.repNameId = value(hit, QStringLiteral("repNameId"));
}

// Holds what accepted and rejected orders have in common; the amount and the reject reason are
// left to the rows.
void pendingOrder(Hit& hit)
{
    hit.vars.orderType = value(hit, QStringLiteral("orderType"));
    repName(hit);
}

// Searched from the top, and the first match ends the search. A new conditional row must go above
// the unconditional row of its view, and two conditions that can both hold need the more specific
// one first.
const QList<Row>& rows()
{
    static const QList<Row> table{
        {{OC::VIEW_CUSTOMER_SUBMIT_WISHLIST_MODAL},
         {},
         basePlus(",eVar8,products,events"),
         fixed("scCheckout,event13"),
         [](Hit& hit) {
             hit.vars.products = value(hit, QStringLiteral("productID"));
             hit.vars.activityName = OC::TARGET_SUBMIT_WHISHLIST_REP;
         }},
        {{OC::VIEW_SEARCH_ITEM_RENDERER},
         {},
         basePlus(",eVar8"),
         {},
         [](Hit& hit) {
             // Joined here from the raw data in the order year, number, name: "2014", "5" and
             // "May" give those three parts with OC::COLON between them. The other brochure rows
             // take the name from D::brochureName.
             hit.vars.brochureName = QStringList{value(hit, QStringLiteral("campaignYear")),
                                                 value(hit, QStringLiteral("campaignNumber")),
                                                 value(hit, QStringLiteral("brochureName"))}
                                         .join(OC::COLON);
             linkTypeFromData(hit);
         }},
        {{OC::VIEW_CUSTOMER_VIEW},
         {},
         basePlus(",eVar13,events"),
         fixed("event25"),
         [](Hit& hit) {
             hit.vars.customerRep = value(hit, QStringLiteral("value"));
             linkTypeFromData(hit);
         }},
        {{OC::VIEW_WISHLIST_VIEW},
         eventTypeIs({OC::WISHLIST_REMOVE}),
         commonPlus(",products,events"),
         fixed("scRemove"),
         oneProduct},
        {{OC::VIEW_WISHLIST_VIEW},
         eventTypeIs({OC::WISHLIST_SAVE}),
         commonPlus(",products,events"),
         fixed("event23"),
         oneProduct},
        {{OC::VIEW_WISHLIST_VIEW},
         eventTypeIs({OC::WISHLIST_SUBMIT_ORDER}),
         commonPlus(",eVar8,products,events"),
         fixed("event21,event13"),
         [](Hit& hit) {
             hit.vars.activityName = OC::WISHLIST_CHECKOUT;
             hit.vars.products = value(hit, QStringLiteral("productID"));
         }},
        {{OC::VIEW_WISHLIST_VIEW},
         eventTypeIs({OC::LINKNAME_CREATE_NEW_PROFILE}),
         commonPlus(",events"),
         fixed("event14"),
         {}},
        {{OC::VIEW_WISHLIST_VIEW},
         [](const Hit& hit) { return hit.data.contains(QStringLiteral("cliked")); },
         commonPlus(",eVar14,events"),
         fixed("event26"),
         [](Hit& hit) { hit.vars.needARepValue = value(hit, QStringLiteral("cliked")); }},
        {{OC::VIEW_WISHLIST_VIEW},
         {},
         commonPlus(",eVar8,events"),
         fixed("event13,event14"),
         [](Hit& hit) {
             // Reached when no wishlist row above matched, so it covers an unknown or absent
             // eventType as well as a plain profile creation.
             hit.vars.activityName = value(hit, QStringLiteral("createNewProfile"));
             linkTypeFromData(hit);
         }},
        {{OC::VIEW_SELECT_MARKET_LANGUAGE},
         {},
         base(),
         {},
         [](Hit& hit) {
             // These are Market fields, which clearFields does not reset, so the choice made in
             // this click is not undone by the reset before the next hit.
             hit.vars.country = value(hit, QStringLiteral("country"));
             hit.vars.language = value(hit, QStringLiteral("language"));
             hit.vars.currencyCode = value(hit, QStringLiteral("currencyCode"));
         }},
        {{OC::VIEW_REP_OPT_IN},
         [](const Hit& hit) { return D::isSet(hit.data, QStringLiteral("optIn")); },
         basePlus(",eVar7,events"),
         fixed("event6"),
         [](Hit& hit) { optIn(hit, true); }},
        {{OC::VIEW_REP_OPT_IN},
         {},
         basePlus(",eVar7,events"),
         fixed("event6"),
         [](Hit& hit) { optIn(hit, false); }},
        {{OC::VIEW_BROCHURE_DETAIL_VIEW}, {}, base(), {}, brochure},
        {{OC::VIEW_PRODUCT_SEARCH},
         {},
         basePlus(",eVar16,eVar17,prop11"),
         [](const Hit& hit) {
             // The success text serves twice: here "Zero" adds event3 for a search without
             // results, giving "event7,event3", and below it is also reported as the result count.
             // Any other text, such as "12", gives "event7".
             return value(hit, QStringLiteral("success")) == QStringLiteral("Zero")
                        ? QStringLiteral("event7,event3")
                        : QStringLiteral("event7");
         },
         [](Hit& hit) {
             hit.vars.searchKeyword = value(hit, QStringLiteral("keyword"));
             hit.vars.searchResultCount = value(hit, QStringLiteral("success"));
         }},
        {{OC::VIEW_BROCHURE_LANDING_VIEW},
         eventTypeIs({OC::LINKNAME_FULL_SIZE, OC::LINKNAME_SMALL_SIZE}),
         basePlus(",events"),
         fixed("event8"),
         brochure},
        {{OC::VIEW_BROCHURE_LANDING_VIEW},
         eventTypeIs({OC::LINKNAME_DOWNLOAD_COMPLETE}),
         basePlus(",events"),
         fixed("event9"),
         [](Hit& hit) {
             brochure(hit);
             // A completed download is reported with its own link type; the other rows of this
             // view keep the one the hit came with.
             hit.linkType = OC::LINKTYPE_D;
         }},
        {{OC::VIEW_BROCHURE_LANDING_VIEW},
         eventTypeIs({OC::LINKNAME_VIEW}),
         basePlus(",events"),
         fixed("event10"),
         brochure},
        {{OC::VIEW_BROCHURE_LANDING_VIEW},
         eventTypeIs({OC::LINKNAME_CANCEL}),
         basePlus(",events"),
         fixed("event12"),
         brochure},
        {{OC::VIEW_BROCHURE_LANDING_VIEW}, {}, basePlus(",events"), {}, brochure},
        {{OC::VIEW_PRODUCT_SEARCH_ADD},
         {},
         basePlus(",eVar1,eVar2,eVar3,products,events"),
         {},
         oneProduct},
        {{OC::VIEW_SOCIAL_PROFILE_REP_EDIT},
         eventTypeIs({OC::LINKNAME_REP_CONFIRM_OPT_OUT_MODEL}),
         basePlus(",eVar7,events"),
         fixed("event6"),
         [](Hit& hit) {
             // Sets repOptIn alone and leaves optinOptoutStatus as it is, unlike the rows that go
             // through optIn.
             hit.vars.repOptIn =
                 isRepOptIn(hit) ? QStringLiteral("RepOptIn") : QStringLiteral("RepOptOut");
         }},
        {{OC::VIEW_SOCIAL_PROFILE_REP_EDIT}, {}, base(), {}, {}},
        {{OC::VIEW_REP_OPT_IN_OUT},
         {},
         basePlus(",eVar7,prop15"),
         {},
         [](Hit& hit) { optIn(hit, isRepOptIn(hit)); }},
        {{OC::VIEW_FIND_A_REP_VIEW, OC::VIEW_FIND_MY_REP},
         {},
         replaced(OmnitureClickTable::COMMON_LIST),
         {},
         {}},
        {{OC::VIEW_REP_WISHLIST_VIEW},
         [](const Hit& hit) { return hit.linkName.contains(OC::LINKNAME_VIEW_BY); },
         replaced("prop1,prop2,prop3,prop4,prop5,prop6,prop7,eVar1,eVar2,eVar3,eVar4,products"),
         fixed(OC::NONE),
         [](Hit& hit) { hit.vars.ordersList = hit.linkName; }},
        {{OC::VIEW_REP_WISHLIST_VIEW},
         eventTypeIs({OC::WISHLIST_EDITED_ITEM_ADDED}),
         commonPlus(",products,events"),
         fixed("scAdd"),
         oneProduct},
        {{OC::VIEW_REP_WISHLIST_VIEW},
         eventTypeIs({OC::WISHLIST_REMOVE}),
         commonPlus(",products,events"),
         fixed("scRemove"),
         oneProduct},
        {{OC::VIEW_REP_WISHLIST_VIEW},
         eventTypeIs({OC::WISHLIST_SUBMIT_ORDER}),
         commonPlus(",eVar8,products,events"),
         fixed("scCheckout,event13"),
         [](Hit& hit) {
             hit.vars.activityName = OC::WISHLIST_ORDER_CHECKOUT;
             hit.vars.products = value(hit, QStringLiteral("productID"));
         }},
        {{OC::VIEW_REP_WISHLIST_VIEW},
         eventTypeIs({OC::WISHLIST_EDIT}),
         replaced(OmnitureClickTable::COMMON_LIST),
         fixed(OC::NONE),
         {}},
        {{OC::VIEW_REP_WISHLIST_VIEW}, {}, base(), {}, {}},
        {{OC::VIEW_SPREAD_PRODUCTS},
         {},
         replaced("prop1,prop2,prop3,prop4,prop5,prop6,prop8,eVar1,eVar2,eVar3,eVar4,eVar6,eVar10,"
                  "products,events"),
         fixed("prodView,event16"),
         [](Hit& hit) {
             // The campaign is optional here, but the products and the browse value are written in
             // either case. productData is copied whole, with no prefix added.
             brochureWithYear(hit);
             hit.vars.products = value(hit, QStringLiteral("productData"));
             hit.vars.browseProductList =
                 OC::PRODUCT_LIST + OC::COLON + OC::BROWSE_BY + hit.userType;
         }},
        {{OC::VIEW_CUSTOMER_SETTING}, {}, basePlus(",events"), fixed("event47"), {}},
        {{OC::VIEW_SPREAD_PRODUCTS_LIST},
         hasWishlistLength,
         replaced(SPREAD_LIST_ADD),
         spreadAddEvents,
         spreadAdd},
        {{OC::VIEW_SPREAD_PRODUCTS_LIST},
         {},
         basePlus(",products,events"),
         fixed("scAdd,event30"),
         spreadAdd},
        {{OC::VIEW_QUICK_ADD_VIEW},
         hasWishlistLength,
         replaced(SPREAD_LIST_ADD),
         spreadAddEvents,
         quickAdd},
        {{OC::VIEW_QUICK_ADD_VIEW},
         {},
         replaced(SPREAD_LIST_ADD),
         fixed("scAdd,event18"),
         quickAdd},
        {{OC::VIEW_ADD_CUSTOMER_POPOVERVIEW},
         {},
         basePlus(",eVar8,events"),
         fixed("event14,event49"),
         [](Hit& hit) {
             // Replaces the link name the caller gave, so whoever sends the hit has to read
             // linkName after apply has run, not before.
             hit.linkName = OC::LINKNAME_NEW_CUSTOMER_ADDED;
             hit.vars.activityName = OC::NEW_PROFILE_CREATED;
         }},
        {{OC::VIEW_REP_PROFILE},
         eventTypeIs({OC::ATTACH_A_REP}),
         replaced(REP_PROFILE_LIST),
         fixed("event36"),
         repName},
        {{OC::VIEW_REP_PROFILE},
         eventTypeIs({OC::NOT_MY_REP}),
         replaced(REP_PROFILE_LIST),
         fixed("event37"),
         repName},
        {{OC::VIEW_REP_PROFILE}, {}, replaced(REP_PROFILE_LIST), {}, repName},
        {{OC::VIEW_BROCHURE_VIEW},
         eventTypeIs({OC::LINKNAME_SHARE_FACEBOOK}),
         basePlus(",prop8,eVar6,eVar10,prop13,eVar19,evar29,events"),
         fixed("event33"),
         [](Hit& hit) {
             shareBrochure(hit, OC::TARGET_BROCHURE_SHARE_FACEBOOK);
             // Only this share row sets socialSharing, and only when the data has a value for it;
             // the variable is otherwise left alone.
             if (D::hasValue(hit.data, QStringLiteral("socialSharing")))
                 hit.vars.socialSharing = value(hit, QStringLiteral("socialSharing"));
         }},
        {{OC::VIEW_BROCHURE_VIEW},
         eventTypeIs({OC::LINKNAME_SEND_MAIL}),
         basePlus(",prop8,eVar6,eVar10,prop13,evar29,events"),
         fixed("event34"),
         [](Hit& hit) { shareBrochure(hit, OC::TARGET_BROCHURE_EMAIL); }},
        {{OC::VIEW_BROCHURE_VIEW},
         eventTypeIs({OC::LINKNAME_DELETE_BROCHURE}),
         replaced(BROCHURE_DELETE_LIST),
         fixed("event46"),
         [](Hit& hit) {
             brochure(hit);
             // Reports the raw brochureName as the deleted item, while brochure has filled
             // brochureName with the text from D::brochureName. The contact row below puts
             // contactName into the same variable.
             hit.vars.deleteContactNameID = value(hit, QStringLiteral("brochureName"));
         }},
        {{OC::VIEW_BROCHURE_VIEW},
         eventTypeIs({OC::LINKNAME_DELETE_CONTACT}),
         replaced(BROCHURE_DELETE_LIST),
         fixed("event46"),
         [](Hit& hit) {
             if (D::isNonEmpty(hit.data, QStringLiteral("contactName")))
                 hit.vars.deleteContactNameID = value(hit, QStringLiteral("contactName"));
         }},
        {{OC::VIEW_BROCHURE_VIEW}, {}, base(), {}, {}},
        {{OC::VIEW_MY_ORDER_DETAIL},
         {},
         commonPlus(",eVar8,products,events"),
         fixed("scCheckout,event13,event14"),
         [](Hit& hit) {
             hit.vars.products = value(hit, QStringLiteral("productIds"));
             if (D::hasValue(hit.data, QStringLiteral("activityName")))
                 hit.vars.activityName = value(hit, QStringLiteral("activityName"));
         }},
        {{OC::VIEW_OFFERS, OC::VIEW_BROCHURE_PACKS, OC::VIEW_DEMO_ITEMS,
          OC::VIEW_REP_ONLY_MATERIALS},
         {},
         commonPlus(",evar27,products,events"),
         fixed("event41"),
         addedItems},
        {{OC::VIEW_ORDER_SUMMARY}, {}, replaced(OmnitureClickTable::COMMON_LIST), {}, {}},
        {{OC::VIEW_ORDER_HISTORY},
         {},
         replaced(OmnitureClickTable::COMMON_LIST),
         fixed(OC::NONE),
         {}},
        {{OC::VIEW_CUSTOMER_PENDING_ORDER_DETAIL},
         eventTypeIs({OC::LINKNAME_ORDER_ACCEPTED}),
         replaced("prop1,prop2,prop3,prop4,prop5,prop6,prop12,eVar1,eVar2,eVar3,eVar4,eVar23,"
                  "eVar26,events"),
         [](const Hit& hit) {
             // The comma is part of the fixed text, since the second event follows directly.
             // D::valued builds that event from OC::EVENT_48 and the order value, and the same
             // value is also stored as a variable in the step below.
             return QStringLiteral("event39,") +
                    D::valued(OC::EVENT_48, hit.data, QStringLiteral("orderValueAccepted"));
         },
         [](Hit& hit) {
             pendingOrder(hit);
             hit.vars.orderValueOnAcceptOffer = value(hit, QStringLiteral("orderValueAccepted"));
         }},
        {{OC::VIEW_CUSTOMER_PENDING_ORDER_DETAIL},
         eventTypeIs({OC::LINKNAME_ORDER_REJECTED}),
         replaced("prop1,prop2,prop3,prop4,prop5,prop6,prop12,eVar1,eVar2,eVar3,eVar4,eVar25,"
                  "eVar26,events"),
         [](const Hit& hit) {
             return QStringLiteral("event40,") +
                    D::valued(OC::EVENT_50, hit.data, QStringLiteral("orderValueAccepted"));
         },
         [](Hit& hit) {
             pendingOrder(hit);
             hit.vars.orderValueOnRejectOffer = value(hit, QStringLiteral("orderValueAccepted"));
             hit.vars.rejectReason = value(hit, QStringLiteral("rejectReason"));
         }},
        {{OC::VIEW_CUSTOMER_PENDING_ORDER_DETAIL},
         {},
         replaced("prop1,prop2,prop3,prop4,prop5,prop6,prop12,eVar1,eVar2,eVar3,eVar4"),
         {},
         {}},
        {{OC::VIEW_START_ORDER},
         {},
         commonPlus(",eVar23,events"),
         fixed("event38"),
         [](Hit& hit) {
             // Taken straight from the data, not through D::campaignNumber as in brochure.
             hit.vars.campaignNumber = value(hit, QStringLiteral("campaignNumber"));
             hit.vars.orderType = value(hit, QStringLiteral("orderType"));
         }},
        {{OC::VIEW_NOTIFICATION},
         {},
         replaced(
             "prop1,prop2,prop3,prop4,prop5,prop6,prop14,eVar1,eVar2,eVar3,eVar4,eVar20,events"),
         fixed("event28"),
         [](Hit& hit) {
             hit.vars.appNotificationType = value(hit, QStringLiteral("appNotificationType"));
         }},
        {{OC::VIEW_MY_FAVORITES},
         {},
         commonPlus(",eVar8,eVar6,eVar21"),
         fixed(OC::NONE),
         [](Hit& hit) {
             brochure(hit);
             hit.vars.savedObjectName = value(hit, QStringLiteral("savedObjectName"));
         }},
        {{OC::VIEW_DEALS_DETAILS},
         {},
         basePlus(",eVar34,events"),
         fixed("event59"),
         [](Hit& hit) {
             hit.vars.dealOfferDetails = value(hit, QStringLiteral("dealOfferDetails"));
         }},
        {{OC::VIEW_DEALS_CONFIRMATION, OC::VIEW_QUICK_PAY},
         {},
         basePlus(",events"),
         fixed(OC::NONE),
         {}},
        {{OC::PLACE_ORDER},
         {},
         commonPlus(",evar27,products,events"),
         fixed("event41"),
         [](Hit& hit) {
             hit.vars.ordersList = value(hit, QStringLiteral("ordIdList"));
             hit.vars.orderType = value(hit, QStringLiteral("ordTyp"));
             // The one row that changes the page name: it reports the same constant by which the
             // view was matched.
             hit.vars.pageName = OC::PLACE_ORDER;
         }},
    };
    return table;
}

// Receives the section's base list separately from the hit, so the result depends on the rule and
// the section alone and not on anything written to hit.list before.
QString listOf(const ListRule& rule, const QString& baseList)
{
    switch (rule.kind) {
    case ListKind::Base:
        return baseList;
    case ListKind::BasePlus:
        return baseList + rule.text;
    case ListKind::CommonPlus:
        return OmnitureClickTable::COMMON_LIST + rule.text;
    case ListKind::Replace:
        return rule.text;
    }
    // Reached only if kind holds a value outside the enum; the section's list is then used
    // unchanged.
    return baseList;
}
} // namespace

OmnitureClickTable::Base OmnitureClickTable::baseFor(const QString& section)
{
    for (const SectionGroup& group : sectionGroups()) {
        if (group.sections.contains(section))
            return {group.list, group.events};
    }
    return {QStringLiteral(""), QStringLiteral("")};
}

// Fills in the hit in place. For VIEW_WISHLIST_VIEW with eventType WISHLIST_REMOVE the list
// becomes COMMON_LIST plus ",products,events", the events become "scRemove" and products gets the
// single product ID with its prefix.
void OmnitureClickTable::apply(Hit& hit)
{
    const Base base = baseFor(hit.section);
    // Set before the search so that a view without a matching row still reports the section's list
    // and events.
    hit.list = base.list;
    hit.events = base.events;
    for (const Row& row : rows()) {
        if (!row.views.contains(hit.view) || (row.when && !row.when(hit)))
            continue;
        hit.list = listOf(row.list, base.list);
        // Runs before row.apply, so the event functions see the hit as the caller filled it, not
        // with a link name or variables the row is about to change.
        if (row.events)
            hit.events = row.events(hit);
        if (row.apply)
            row.apply(hit);
        // Stopping here keeps the unconditional row further down from overwriting what the
        // conditional row has just set.
        return;
    }
}
