/*
 * Drives the start-order screen: a campaign is picked, then an order type within it, then a
 * delivery date, and continuing opens either the existing order or the brochure list. Each choice
 * narrows the next, so a change refills what depends on it before changed() is emitted. chosen()
 * is the common point that the delivery texts and the continue step read. Lists come from the
 * market settings through StartOrderRule, and continuing writes the chosen positions back to the
 * configuration.
 */
#include "StartAOrderViewPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/records/JsConv.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/IPendingOrderTypes.h"
#include "profile/model/IRepProfileModel.h"
#include "profile/model/vo/RepProfileVO.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"
#include "StartOrderRule.h"

using M = StartAOrderViewPM;

void M::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_profile = context.get<IRepProfileModel>();
    m_language = context.get<LanguageModel>();
    m_pending = context.get<IPendingOrderTypes>();
    m_orderState = context.get<IPendingOrderMergeState>();
    m_tracker = context.get<IPageLoadTracker>();
    m_views = context.get<GlobalViewManager>();
}

QString M::text(const QString& key) const
{
    // Without a language model the key itself is shown.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

const FullRepOrderingVO* M::ordering() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

QList<OrderTypeVO> M::marketTypes() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings ? settings->orderTypeList : QList<OrderTypeVO>();
}

bool M::orderTypesShown() const
{
    // Types are shown unless the setting disables them, so missing settings also mean shown.
    return !(ordering() && ordering()->disabledOrderType != 0);
}

bool M::deliveryDatesShown() const
{
    return ordering() && ordering()->enableDeliveryDateStartOrder != 0 && chosen();
}

bool M::deliveryInfoShown() const
{
    // The delivery texts belong to one market; its code is compared in upper case, so "ro" matches
    // as well.
    return m_config && m_config->userVO().marketCode.toUpper() == u"RO" && chosen();
}

const OrderTypeVO* M::chosen() const
{
    // With the type list hidden, the campaign's last type stands in for a choice. Either way the
    // pointer leads into a member, so it must not be kept across fillTypes().
    if (!orderTypesShown())
        return m_lastType ? &*m_lastType : nullptr;
    return m_typeIndex >= 0 && m_typeIndex < m_types.size() ? &m_types.at(m_typeIndex) : nullptr;
}

QVariantList M::campaigns() const
{
    QVariantList rows;
    const QString prefix = text(QStringLiteral("brochure_label_campaign"));
    for (const OrderTypeVO& entry : m_campaigns)
        rows.append(QVariantMap{{QStringLiteral("cmpnumberyear"),
                                 prefix + JsConv::numberToText(entry.cmpgnNr) +
                                     QStringLiteral(" - ") + JsConv::numberToText(entry.cmpgnYrNr)},
                                {QStringLiteral("ordTypId"), entry.ordTypId}});
    return rows;
}

QVariantList M::orderTypes() const
{
    QVariantList rows;
    for (const OrderTypeVO& type : m_types)
        rows.append(QVariantMap{{QStringLiteral("label"), type.ordTypDesc},
                                {QStringLiteral("ordTyp"), type.ordTyp}});
    return rows;
}

QVariantList M::deliveryDates() const
{
    const OrderTypeVO* type = chosen();
    QVariantList rows;
    if (!type || !deliveryDatesShown())
        return rows;
    // Rows follow calendarDates one to one, which lets pickDeliveryDate use the row's index
    // directly on that list.
    for (const QVariant& date : type->calendarDates)
        rows.append(QVariantMap{
            {QStringLiteral("label"), date.toMap().value(QStringLiteral("formattedCalDate"))}});
    return rows;
}

void M::fill()
{
    // The steps build on one another: the campaign list gives the index, the index gives the
    // types, and the types give the delivery texts.
    m_campaigns = StartOrderRule::campaignEntries(marketTypes());
    const RepProfileVO profile = m_profile ? m_profile->repProfile() : RepProfileVO();
    m_campaignIndex = StartOrderRule::currentCampaignIndex(m_campaigns, profile.currSlsCmpgnNr,
                                                           profile.currSlsYrNr);
    fillTypes(false);
    fillDelivery();
    emit changed();
}

void M::fillTypes(bool keepPosition)
{
    const bool hasCampaign = m_campaignIndex >= 0 && m_campaignIndex < m_campaigns.size();
    const QList<OrderTypeVO> types =
        hasCampaign
            ? StartOrderRule::typesOf(marketTypes(), m_campaigns.at(m_campaignIndex).ordTypId)
            : QList<OrderTypeVO>();
    // Set before the early return below, because chosen() relies on it exactly when the types are
    // hidden.
    m_lastType = types.isEmpty() ? std::nullopt : std::optional<OrderTypeVO>(types.last());
    if (!orderTypesShown()) {
        m_types.clear();
        m_typeIndex = -1;
        return;
    }
    m_types = types;
    // After a campaign change the type's position is kept if the new list reaches that far:
    // position 2 stays with three types but falls back to 0 with two, and an empty list gives -1.
    // The first fill starts at the regular type instead.
    if (keepPosition)
        m_typeIndex = m_typeIndex >= 0 && m_typeIndex < m_types.size()
                          ? m_typeIndex
                          : (m_types.isEmpty() ? -1 : 0);
    else
        m_typeIndex = StartOrderRule::regularIndex(m_types);
}

void M::fillDelivery()
{
    const OrderTypeVO* type = chosen();
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // Everything is cleared first, so a type without dates or delivery texts does not keep those
    // of the type before it.
    m_dateIndex = -1;
    m_deadline.clear();
    m_delivery.clear();
    m_charge.clear();
    if (!type || !settings)
        return;
    // The first date is preselected, so the deadline text is there before the user picks one.
    if (deliveryDatesShown() && !type->calendarDates.isEmpty()) {
        m_dateIndex = 0;
        m_deadline = StartOrderRule::deadlineText(type->calendarDates.first(),
                                                  text(QStringLiteral("rso_delv_dt_msg")),
                                                  settings->dateFormat, settings->timeFormatString);
    }
    if (!deliveryInfoShown())
        return;
    m_delivery =
        StartOrderRule::deliveryText(*type, text(QStringLiteral("rso_delv_days")),
                                     text(QStringLiteral("rso_delv_dt")), settings->dateFormat);
    // The charge text is looked up under a key that ends in the order type, so it changes with the
    // type.
    if (m_language)
        m_charge = m_language->getTrnsltnByKey(LanguageModel::DELIVERY_CHARGE + type->ordTyp);
}

void M::pickCampaign(int index)
{
    // An index outside the list, -1 included, changes nothing and emits nothing.
    if (index < 0 || index >= m_campaigns.size())
        return;
    m_campaignIndex = index;
    // Types before delivery: fillDelivery reads chosen(), which would otherwise still answer for
    // the previous campaign.
    fillTypes(true);
    fillDelivery();
    emit changed();
}

void M::pickOrderType(int index)
{
    // While the types are hidden m_types is empty, so this refuses any index.
    if (index < 0 || index >= m_types.size())
        return;
    m_typeIndex = index;
    fillDelivery();
    emit changed();
}

void M::pickDeliveryDate(int index)
{
    const OrderTypeVO* type = chosen();
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // Just the deadline depends on the date, so the delivery and charge texts are left alone.
    if (!type || !settings || index < 0 || index >= type->calendarDates.size())
        return;
    m_dateIndex = index;
    m_deadline = StartOrderRule::deadlineText(type->calendarDates.at(index),
                                              text(QStringLiteral("rso_delv_dt_msg")),
                                              settings->dateFormat, settings->timeFormatString);
    emit changed();
}

void M::continueOrder()
{
    // Passing this check has to imply a chosen type, since chosen() is dereferenced right after
    // it.
    if (!continueEnabled() || !m_config)
        return;
    // A copy, because chosen() points into member data that a refill set off by changed() would
    // replace.
    const OrderTypeVO type = *chosen();
    m_continued = true;
    emit changed();
    const bool found =
        m_pending && m_pending->isOrderTypeExist(type.cmpgnNr, type.cmpgnYrNr, type.ordTyp);
    const bool showCustomer = ordering() && ordering()->showCustNameForMyOrder != 0;
    // The position in the configuration's own list, which differs from m_typeIndex: that one
    // counts within the chosen campaign's types.
    const int position = m_config->getIndexForOrderType(type);
    QString screen = QStringLiteral("MyOrderDetailView");
    QVariant data;
    // An order that already exists is opened directly, with the order state marked dirty. If there
    // is none, or the market shows customer names, the type is saved as the user's default and the
    // brochure list opens on its campaign.
    if (found && !showCustomer) {
        if (m_orderState)
            m_orderState->setDirty(true);
    } else {
        m_config->userVO().defaultOrdTypeIndex = position;
        m_config->saveUserData();
        screen = QStringLiteral("BrochureListView");
        data = QVariantMap{{QStringLiteral("campaignInfo"),
                            QVariantMap{{QStringLiteral("campaignNumber"), type.cmpgnNr},
                                        {QStringLiteral("campaignYear"),
                                         StartOrderRule::brochureYear(type.cmpgnYrNr)}}}};
    }
    const AppConfigVO* settings = m_config->settings();
    // The position is checked against the list before it is used as an index, so a type that is
    // not found leaves the settings untouched.
    if (ordering() && ordering()->enableDeliveryDateStartOrder != 0 && settings && position >= 0 &&
        position < settings->orderTypeList.size()) {
        // The settings are read-only here, so the list is copied, the one entry changed and the
        // whole list set again. The index stored is -1 when no date was selected.
        QList<OrderTypeVO> types = settings->orderTypeList;
        types[position].calenderIndex = m_dateIndex;
        m_config->setSetting(&AppConfigVO::orderTypeList, types);
    }
    if (m_tracker)
        m_tracker->track(
            QStringLiteral("Orders"), QStringLiteral("StartOrder"), QStringLiteral("trackClick"),
            {{QStringLiteral("pageName"), QStringLiteral("StartOrder")},
             {QStringLiteral("linkName"), QStringLiteral("NewOrderCreated")},
             {QStringLiteral("campaignNumber"),
              StartOrderRule::fullYear(type.cmpgnYrNr) + JsConv::numberToText(type.cmpgnNr)},
             {QStringLiteral("orderType"), type.ordTyp}});
    // Pushed last, so the new screen opens after the default type, date index and dirty mark are
    // in place.
    push(screen, data);
}

void M::push(const QString& screen, const QVariant& data) const
{
    // Without a view manager or navigator the call does nothing.
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->pushView(screen, data);
}

void M::back() const
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->popView();
}
