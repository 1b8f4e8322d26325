/*
 * Builds the add-on rows of the checkout, counts its numbered steps and maps a tapped row to its
 * screen. Counts and Marks are taken from the order records first, rows turns them into titles,
 * subtitles and ticks, and each row's view name is what target later expects back. The rows
 * themselves hold no state, but the step total is written to the global AppConstants::TOTAL_STEPS,
 * so it must be written again when the settings change.
 */
#include "CheckoutStepRows.h"

#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/records/JsConv.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "order/model/model/vo/RepPendingOrderDetailVO.h"
#include "order/model/model/vo/RepPendingOrderVO.h"

#include <cmath>

using R = CheckoutStepRows;

namespace {
// A NaN count is shown as 0; the digits then go through the market's conversion, so the result is
// for display and not for further arithmetic.
QString count(double value)
{
    return MarketDigits::of(JsConv::numberToText(std::isnan(value) ? 0 : value));
}

QString filled(const QString& text, const QString& placeholder, const QString& value)
{
    return Utils::replaceString(text, placeholder, value);
}

QString tick(bool done)
{
    return done ? R::TICKED : R::NOT_TICKED;
}
} // namespace

R::Counts R::Counts::of(const RepPendingOrderDetailVO* detail)
{
    if (!detail)
        return {};
    // The values are matched by position: sales tools come third here, before the two offer
    // counts, whereas Marks puts them last. Reordering either struct's fields means reordering its
    // list too.
    return {detail->brchPckCount, detail->demoItmCount, detail->repOnlyMatCount, detail->pqOfrCount,
            detail->fqOfrCount};
}

R::Marks R::Marks::of(const RepPendingOrderVO* order)
{
    if (!order)
        return {};
    return {order->isBrchPckCheck, order->isDemoItmCheck, order->isOffersCheck,
            order->isROMatCheck};
}

int R::totalSteps(const FullRepOrderingVO& block)
{
    // Two steps are fixed and three depend on settings. With demo items at 0 and the other two at
    // 1 the total is 4; with all three at 0 it is 2. Any value other than 0 keeps the step.
    int total = 5;
    for (int setting : {block.showDemoItemsInOrdflow, block.enableSalesToolsDisplay,
                        block.ordFlowOffersShowBrochurePacks}) {
        if (setting == 0)
            --total;
    }
    return total;
}

void R::writeTotalSteps(const FullRepOrderingVO& block)
{
    AppConstants::TOTAL_STEPS = totalSteps(block);
}

// The order of insertion is the order on screen: brochure packs, demo items, offers, sales tools.
// With the first two switched off, two rows remain.
QList<CheckoutStepRowVO> R::rows(const FullRepOrderingVO& block, int brochurePackWarning,
                                 const Counts& counts, const Marks& marks, const Texts& text)
{
    QList<CheckoutStepRowVO> list;
    if (block.ordFlowOffersShowBrochurePacks == 1)
        list << brochurePacksRow(block.minPacksRequired, brochurePackWarning, counts,
                                 marks.brochurePacks, text);
    if (block.showDemoItemsInOrdflow == 1)
        list << demoItemsRow(counts, marks.demoItems, text);
    // Offers and sales tools are always listed; enableSalesToolsDisplay only takes the sales
    // tools out of the guided flow.
    list << offersRow(counts, marks.offers, text) << salesToolsRow(counts, marks.salesTools, text);
    return list;
}

CheckoutStepRowVO R::brochurePacksRow(int minimum, int warning, const Counts& counts, bool visited,
                                      const Texts& text)
{
    // NaN is turned into 0 before the comparisons, since a NaN would fail each of them and distort
    // both the tick and the missing count.
    const double added = std::isnan(counts.brochurePacks) ? 0 : counts.brochurePacks;
    CheckoutStepRowVO row;
    row.title = text(QStringLiteral("osr_add_brochure_packs"));
    row.view = BROCHURE_PACK_VIEW;
    // Reaching the minimum ticks the row, and so does a visit. With a minimum of 0 the row is
    // therefore ticked from the start, even beside the warning below.
    row.indicatorStyle = tick(added >= minimum || visited);
    // With a minimum of 0, added <= minimum means that no packs were added, so the warning
    // replaces the progress text exactly when packs are optional, none were chosen and the market
    // asks for the warning.
    if (added <= minimum && warning == 1 && minimum == 0) {
        row.subtitle = text(QStringLiteral("osr_broch_pk_warning"));
        row.showBrochPackWarning = 1;
        return row;
    }
    // Clamped at 0 so that extra packs never show as a negative number. With a minimum of 5, 2
    // added packs leave 3 missing, while 7 leave 0.
    const QString missing = added <= minimum ? count(minimum - added) : count(0);
    QString subtitle = text(QStringLiteral("osr_brochure_packs_must_add"));
    subtitle = filled(subtitle, QStringLiteral("{bpAdded}"), count(added));
    subtitle = filled(subtitle, QStringLiteral("{bpMustAdd}"), count(minimum));
    row.subtitle = filled(subtitle, QStringLiteral("{addlBPReqd}"), missing);
    return row;
}

CheckoutStepRowVO R::demoItemsRow(const Counts& counts, bool visited, const Texts& text)
{
    CheckoutStepRowVO row;
    row.title = text(QStringLiteral("osr_add_demo_items"));
    row.subtitle = filled(text(QStringLiteral("osr_demo_items_added")), QStringLiteral("{diAdded}"),
                          count(counts.demoItems));
    row.view = DEMO_VIEW;
    // A NaN count is not greater than 0, so the tick then depends on the visit alone.
    row.indicatorStyle = tick(counts.demoItems > 0 || visited);
    return row;
}

CheckoutStepRowVO R::offersRow(const Counts& counts, bool visited, const Texts& text)
{
    CheckoutStepRowVO row;
    row.title = text(QStringLiteral("osr_add_special_offers"));
    // Each subtitle is set only for a count above 0. With fully qualified offers alone, the first
    // stays empty and only the second is filled.
    if (counts.partlyQualifiedOffers > 0)
        row.subtitle = filled(text(QStringLiteral("osr_pq_offers_subhdr")),
                              QStringLiteral("{pqOffrAvlbl}"), count(counts.partlyQualifiedOffers));
    if (counts.fullyQualifiedOffers > 0)
        row.secondSubtitle =
            filled(text(QStringLiteral("osr_fqo_items_added")), QStringLiteral("{fqOffers}"),
                   count(counts.fullyQualifiedOffers));
    row.view = OFFERS_VIEW;
    row.indicatorStyle =
        tick(counts.partlyQualifiedOffers > 0 || counts.fullyQualifiedOffers > 0 || visited);
    return row;
}

CheckoutStepRowVO R::salesToolsRow(const Counts& counts, bool visited, const Texts& text)
{
    CheckoutStepRowVO row;
    row.title = text(QStringLiteral("osr_add_sales_tools"));
    row.subtitle = filled(text(QStringLiteral("osr_sales_tools_added")),
                          QStringLiteral("{stAdded}"), count(counts.salesTools));
    row.view = REP_ONLY_MATERIAL_VIEW;
    row.indicatorStyle = tick(counts.salesTools > 0 || visited);
    return row;
}

R::Target R::target(const QString& view, const Switches& switches, const QString& orderType,
                    bool supportFullRepOrd, const FullRepOrderingVO& block)
{
    QVariantMap data{{QStringLiteral("showSteps"), switches.showSteps},
                     {QStringLiteral("orderType"), orderType},
                     {QStringLiteral("fromOutsideFlow"), switches.fromOutsideFlow}};
    if (view == BROCHURE_PACK_VIEW)
        return {QStringLiteral("BrochurePacksView"), data};
    if (view == DEMO_VIEW) {
        // The offers list needs both full ordering support and supportDemoBrochure at 0; every
        // other combination opens the brochure list. Only the offers list receives
        // navigationFromMenu.
        if (supportFullRepOrd && block.supportDemoBrochure == 0) {
            data.insert(QStringLiteral("navigationFromMenu"), switches.navigationFromMenu);
            return {QStringLiteral("DemoOffersListView"), data};
        }
        return {QStringLiteral("DemoBrochureListView"), data};
    }
    if (view == OFFERS_VIEW)
        return {QStringLiteral("OffersView"), data};
    if (view == REP_ONLY_MATERIAL_VIEW)
        return {QStringLiteral("RepOnlyMaterialsView"), data};
    // Callers must check for an empty screen name before pushing.
    return {};
}
