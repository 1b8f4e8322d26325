/*
 * Drives the shipping step of an order: which sections show, which address goes with the order,
 * and whether the user may continue. activate() prepares the step text and toggles and asks the
 * view's model to load; onShippingDataArrived() then sets the edit tabs and fills the screen from
 * the selected order, the market's settings and the representative's profile. Choices change the
 * members and the shared AppConfigModel, and setContinue() gates the button.
 * onReviewOrderClicked() validates, stores the answers and opens the review view, after a time
 * slot update where one is needed. Market codes decide many branches.
 */
#include "ShippingStepRules.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/DeliveryTypeVO.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/Event.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/records/Records.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "forms/events/ShippingAddressEvent.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/IPricingDetailModel.h"
#include "order/model/model/ISelectedOrderShipping.h"
#include "order/model/model/vo/RepPendingOrderVO.h"
#include "profile/model/IRepProfileModel.h"
#include "profile/model/vo/RepProfileVO.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shipping/model/IShippingAddressModel.h"
#include "shipping/model/ShippingAddressLines.h"
#include "shipping/model/vo/PickupAddressVO.h"
#include "ShippingViewPM.h"

#include <cmath>

namespace {
// These are translation keys, not display text; they reach the screen through text(), which
// resolves them in the current language resources.
const QString HEADING = QStringLiteral("rohd_shipped_to");
const QString PICKUP_DESC = QStringLiteral("chk_ship_pickup_point_desc");
const QString SELECT_PICKUP = QStringLiteral("chk_ship_slct_a_pickup_point");
const QString REQUIRED = QStringLiteral("gbl_required_field");
const QString INVALID_EMAIL = QStringLiteral("gbl_invalid_email");
const QString TITLE_ERROR = QStringLiteral("global_title_error");
const QString BUTTON_OK = QStringLiteral("global_button_ok");

// The fields an address copy takes from a pick-up or delivery entry.
const char* const COPIED_FIELDS[] = {
    "addrCareOfNm", "addrCityNm",     "addrLine1Txt",  "addrLine2Txt", "addrLine3Txt",
    "addrLine4Txt", "addrLine5Txt",   "addrLine6Txt",  "addrLine7Txt", "addrLine8Txt",
    "addrPrvncNm",  "addrSafeLocTxt", "addrStCd",      "dlvryId",      "addrZipCd",
    "cntyNm",       "opengHrsTxt",    "cashOnDlvryInd"};

// Lets callers treat a typed record and a plain map alike: the record conversion is tried first,
// and the variant's own map is used when that gives nothing. A value that is neither ends as an
// empty map, so member lookups on it yield invalid variants.
QVariantMap asMap(const QVariant& value)
{
    const QVariantMap record = Records::toMap(value);
    return record.isEmpty() ? value.toMap() : record;
}

// A setting member read as a number; absent or not a number is 0.
double numberIn(const QVariant& setting, const char* member)
{
    return asMap(setting).value(QLatin1String(member)).toDouble();
}

// Narrows an entry to the fields in COPIED_FIELDS, so extra members of a pick-up or delivery
// entry, such as its ordTyp, do not travel with the order's address.
DeliveryAddressVO addressCopy(const QVariant& entry)
{
    const QVariantMap source = asMap(entry);
    QVariantMap copied;
    for (const char* name : COPIED_FIELDS) {
        // A field missing from the source is left out of the map rather than inserted as an
        // invalid value.
        const QString key = QLatin1String(name);
        if (source.contains(key))
            copied.insert(key, source.value(key));
    }
    return Records::fromMap<DeliveryAddressVO>(copied);
}

// One filled field is enough to count as an address. The ID is a number whose absent state is NaN,
// so it needs isnan rather than a comparison with 0.
bool holdsAddress(const DeliveryAddressVO& address)
{
    return !std::isnan(address.dlvryId) || !address.addrLine1Txt.isEmpty() ||
           !address.addrCareOfNm.isEmpty() || !address.addrCityNm.isEmpty() ||
           !address.addrZipCd.isEmpty();
}

// Gives the default pick-up point in one type, whether the variant holds a DeliveryAddressVO or a
// record or map still to be converted. No shipping data, or an invalid or null variant, gives
// nullopt, which callers use as "no default point".
std::optional<DeliveryAddressVO> defaultPickUpOf(const std::optional<ShippingAddressVO>& shipping)
{
    if (!shipping || !shipping->defaultPickUpAddrs.isValid() ||
        shipping->defaultPickUpAddrs.isNull())
        return std::nullopt;
    const QVariant& point = shipping->defaultPickUpAddrs;
    if (point.metaType() == QMetaType::fromType<DeliveryAddressVO>())
        return point.value<DeliveryAddressVO>();
    return Records::fromMap<DeliveryAddressVO>(asMap(point));
}

// A number the user typed in a digits-only field; 0 for an empty text.
double typedNumber(const QString& text)
{
    return text.isEmpty() ? 0 : text.toDouble();
}

// Only the exact text "0" counts as zero here; "00" would pass as filled in.
bool emptyOrZero(const QString& text)
{
    return text.isEmpty() || text == QStringLiteral("0");
}

// Replaces the first occurrence only, unlike QString::replace with two strings, which replaces
// them all. A text without the placeholder comes back unchanged.
QString replaceOnce(QString text, const QString& placeholder, const QString& value)
{
    const qsizetype at = text.indexOf(placeholder);
    return at < 0 ? text : text.replace(at, placeholder.size(), value);
}

// An option object of the market's ordering block, by its field name.
QVariant optionOf(const FullRepOrderingVO& block, const char* option)
{
    // The option is looked up by property name at run time, so a misspelt name does not fail to
    // compile: it gives an invalid variant, which shown() treats as a hidden option.
    const QMetaObject& meta = FullRepOrderingVO::staticMetaObject;
    const int index = meta.indexOfProperty(option);
    return index < 0 ? QVariant() : meta.property(index).readOnGadget(&block);
}

// Writes the number with no decimals or exponent, so 2024.0 becomes "2024" and can be compared
// with campaign values held as text. NaN, the absent number, becomes an empty string.
QString campaignText(double number)
{
    return std::isnan(number) ? QString() : QString::number(number, 'f', 0);
}
} // namespace

// Must run before addresses are written or views are changed; until then both pointers are
// null-checked at their uses and those steps do nothing.
void ShippingStepRules::wire(Context& context)
{
    m_views = context.get<GlobalViewManager>();
    m_orderShipping = context.get<ISelectedOrderShipping>();
}

// These two events end the time slot update that onReviewOrderClicked() starts; success is what
// opens the review view in that case.
void ShippingStepRules::subscribe(EventBus& bus)
{
    bus.on(ShippingAddressEvent::TIME_SLOT_UPDATE_SUCCESS, this,
           &ShippingStepRules::onTimeSlotUpdateSuccess);
    bus.on(ShippingAddressEvent::TIME_SLOT_UPDATE_FAIL, this,
           &ShippingStepRules::onTimeSlotUpdateFail);
}

// ---- The screen's life ------------------------------------------------------------------------

void ShippingStepRules::activate(const QVariant& navData)
{
    m_showSteps = navData.toMap().value(QStringLiteral("showSteps")).toBool();
    // Without an ordering block the step text keeps its earlier value.
    if (const FullRepOrderingVO* block = ordering()) {
        const bool demo = block->showDemoItemsInOrdflow == 1;
        const bool tools = block->enableSalesToolsDisplay == 1;
        // The step number depends on how many optional steps come before this one: both on gives
        // 5, one gives 4, none gives 3, and one less when brochure packs are switched off. With
        // demo items on, sales tools off and brochure packs at 0 it is 4 - 1 = 3.
        int step = demo && tools ? 5 : (!demo && !tools ? 3 : 4);
        if (block->ordFlowOffersShowBrochurePacks == 0)
            --step;
        m_stepCounter =
            text(QStringLiteral("chk_step_counter"))
                .replace(QStringLiteral("{chkOutStepNum}"), MarketDigits::of(QString::number(step)))
                .replace(QStringLiteral("{chkOutTotalSteps}"),
                         MarketDigits::of(QString::number(AppConstants::TOTAL_STEPS)));
    }
    m_custLeadsShown = shown("osOptForCustLeads");
    m_replaceProdShown = shown("osOptForReplaceProd");
    m_potentialCustShown = shown("osOptForPotentialCust");
    m_sendReceiptShown = shown("osSendReceipt");
    // 0 means unanswered; 1 and 2 are the two answers. Clearing them here drops what an earlier
    // visit left, and restoreAnswers() later puts stored answers back over these values.
    m_custLeads = m_replaceProd = m_potentialCust = m_sendReceipt = 0;
    const QVariantMap replacement =
        ordering() ? asMap(ordering()->osOptForReplaceProd) : QVariantMap();
    // The market may preset this toggle. The setting counts from 0 while the toggle counts from 1,
    // so 0 becomes 1 and 1 becomes 2; another value leaves it unanswered. The preset holds only
    // until a stored answer of 1 or 2 replaces it.
    if (m_replaceProdShown && replacement.contains(QStringLiteral("default"))) {
        const int preset = replacement.value(QStringLiteral("default")).toInt();
        m_replaceProd = preset == 0 ? 1 : (preset == 1 ? 2 : 0);
    }
    Q_EMIT changed();
    if (m_pm)
        m_pm->loadShippingData();
}

// The order matters: setTabs() sets displayEditIconOnShipping, which showAddress() reads while the
// screen is being filled.
void ShippingStepRules::onShippingDataArrived()
{
    setTabs();
    showShippingInfo();
    Q_EMIT changed();
}

// Works out which address editors the user may open. Each tab needs its market switch on, no block
// from the order type's row, and matching data or rights in the shipping record and the profile.
// The edit icon is allowed as soon as one tab is.
void ShippingStepRules::setTabs()
{
    AppConfigModel* config = m_pm ? m_pm->appConfigModel() : nullptr;
    const FullRepOrderingVO* block = ordering();
    const std::optional<RepPendingOrderVO> selected = order();
    if (!config || !block || !selected)
        return;
    // The flags start at 0, so an order without a matching row in the list has nothing disabled.
    int disablePup = 0;
    int disableBc = 0;
    int disableTemp = 0;
    for (const OrderTypeVO& row : settings()->orderTypeList) {
        // A row matches on type, campaign number and campaign year together. The order holds the
        // year as text and the row as a number, hence campaignText(). The first match is used.
        if (row.ordTyp == selected->orderTyp && row.cmpgnNr == selected->cmpgnNr &&
            campaignText(row.cmpgnYrNr) == selected->cmpgnYrNr) {
            disablePup = row.disablePup;
            disableBc = row.disableBc;
            disableTemp = row.disableTempDlvryAddr;
            break;
        }
    }
    const RepProfileVO* rep = profile();
    const bool home = rep && rep->homeDlvryInd;
    const ShippingAddressVO shipping = record();
    const bool delivery =
        block->enableTempAddress != 0 && disableTemp == 0 && shipping.tempAddrAvailable && home;
    // In market ES the representative must also be marked "Y" for pick-up points; in other markets
    // the mark is not needed.
    const bool pickUp = block->enablePickupPoints != 0 && shipping.tempPUPAvailable &&
                        ((rep && rep->pickUpPointInd == QStringLiteral("Y")) ||
                         market().toUpper() != QStringLiteral("ES")) &&
                        disablePup == 0;
    const bool beauty = block->enableBeautyCenter != 0 && disableBc == 0 &&
                        !shipping.beautyCntrList.toList().isEmpty() && home;
    setEditTabs(delivery, pickUp, beauty);
    config->displayEditIconOnShipping = delivery || pickUp || beauty;
}

// Also called by validatePaymentMode(), which replaces the tabs setTabs() chose. It leaves
// displayEditIconOnShipping alone, so whether the icon may show still follows setTabs().
void ShippingStepRules::setEditTabs(bool delivery, bool pickUp, bool beauty)
{
    AppConfigModel* config = m_pm ? m_pm->appConfigModel() : nullptr;
    if (!config)
        return;
    config->displayShippingTab = delivery;
    config->displayPickUpTab = pickUp;
    config->displayBeautyCenterTab = beauty;
}

void ShippingStepRules::showShippingInfo()
{
    const std::optional<RepPendingOrderVO> selected = order();
    AppConfigModel* config = m_pm ? m_pm->appConfigModel() : nullptr;
    // The helpers called below use ordering(), settings() and the config model without checking
    // them, so they rely on this guard. If you call one from elsewhere, repeat the check.
    if (!selected || !config || !ordering())
        return;
    // Opens the way for onReviewOrderClicked(), which ignores clicks until the screen has been
    // filled; pushReview() closes it again.
    m_wired = true;
    showDeliverySections(*selected);
    m_orderTypeShown = ordering()->enableOrderListOnShipping == 1;
    if (m_orderTypeShown)
        showOrderTypeList(*selected);
    // Must follow showOrderTypeList(), which settles spainOrderTyp; the payment rows are chosen
    // from that type.
    if (market() == QStringLiteral("PL") && shown("osPymntMthd"))
        showRadioButtonForPL(config->spainOrderTyp);
    else
        m_plPaymentShown = false;
    m_roShown = market() == QStringLiteral("RO");
    if (m_roShown)
        showRoInformation(*selected);
    showTimeSlots();
    // Cleared before the address is picked, because showAddressCase() sets it only in the case
    // where it takes a pick-up point from the list.
    config->isSpainwithNoAddress = false;
    showAddressCase(*selected);
    showOptions();
    m_filled = true;
}

// Shows either the delivery types or the delivery date, not both: a filled delivery type list
// wins, and the calendar is then neither built nor shown.
void ShippingStepRules::showDeliverySections(const RepPendingOrderVO& selected)
{
    const QList<DeliveryTypeVO>& types = settings()->deliveryTypeList;
    m_deliveryTypeShown = !types.isEmpty();
    m_dateShown = false;
    if (m_deliveryTypeShown) {
        m_deliveryTypeLabels.clear();
        for (const DeliveryTypeVO& type : types)
            m_deliveryTypeLabels.append(type.dropdownLabel);
        m_deliveryTypeIndex = 0;
        return;
    }
    if (ordering()->enableDeliveryMsgOnShipping != 1)
        return;
    m_dateShown = true;
    m_dateInfo = text(QStringLiteral("chk_ship_delivery_date_info")) + QStringLiteral("\n\n") +
                 selected.orderTypTxt;
    const std::optional<OrderTypeVO> row =
        m_pm->appConfigModel()->getOrderType(QVariant::fromValue(selected));
    m_calendarDates = row ? row->calendarDates : QVariantList();
    m_calendarLabels.clear();
    for (const QVariant& entry : m_calendarDates)
        m_calendarLabels.append(asMap(entry).value(QStringLiteral("formattedCalDate")).toString());
    // The stored index is trusted only when it is a number inside the list. With 3 dates, a stored
    // 3 or NaN ends as -1, meaning no entry is selected.
    const int chosen = row && !std::isnan(row->calenderIndex) ? int(row->calenderIndex) : -1;
    m_calendarIndex = chosen >= 0 && chosen < m_calendarDates.size() ? chosen : -1;
    m_dateMessage.clear();
    // With nothing selected the message still describes the first date, while m_calendarIndex
    // stays at -1.
    if (!m_calendarDates.isEmpty())
        updateDeliveryDate(m_calendarDates.at(m_calendarIndex >= 0 ? m_calendarIndex : 0));
}

// Date and time in the message both come from the entry's one ordsubdate value, formatted with the
// market's own patterns.
void ShippingStepRules::updateDeliveryDate(const QVariant& entry)
{
    const QDateTime date = Utils::convertISODateStringToDate(
        asMap(entry).value(QStringLiteral("ordsubdate")).toString());
    QString message = text(QStringLiteral("rso_delv_dt_msg"));
    message = replaceOnce(message, QStringLiteral("{delvDate}"),
                          Utils::getFormattedDate(date, settings()->dateFormat));
    m_dateMessage = replaceOnce(message, QStringLiteral("{delvTime}"),
                                Utils::getFormattedTime(date, settings()->timeFormatString));
}

// Builds the list of order types for the order's campaign and settles which one is chosen. The
// choice is kept in three places that must agree: m_orderTypeIndex, m_deliveryType and the
// config's spainOrderTyp.
void ShippingStepRules::showOrderTypeList(const RepPendingOrderVO& selected)
{
    AppConfigModel* config = m_pm->appConfigModel();
    m_selectedOrderTypeVO = config->getOrderType(QVariant::fromValue(selected));
    const ShippingAddressVO shipping = record();
    const bool pl = market() == QStringLiteral("PL");
    // Market PL takes the stored type as it is; other markets take it only when the record says it
    // was actually selected.
    const QString preselected = pl || shipping.isOrdTypSelected == QStringLiteral("Y")
                                    ? shipping.selectedOrdTyp
                                    : QString();
    QString key;
    if (m_selectedOrderTypeVO) {
        QString year = campaignText(m_selectedOrderTypeVO->cmpgnYrNr);
        // The lookup key needs a four-digit year, so a short one gets its century: year 24 and
        // campaign 5 give "2024_5".
        if (year.size() <= 2)
            year.prepend(QStringLiteral("20"));
        key = year + QLatin1Char('_') + campaignText(m_selectedOrderTypeVO->cmpgnNr);
    }
    // For a PL representative with cash on delivery the record's restrictions are replaced, not
    // extended: only EXPRESS_PUP is then excluded.
    QStringList excluded = shipping.restrictedOrdTyp;
    if (pl && profile() && profile()->cashOnDlvryInd == QStringLiteral("Y"))
        excluded = {EXPRESS_PUP};
    m_orderTypes = config->filterOrderTypByCmpgNr(key, excluded);
    m_orderTypeLabels.clear();
    for (const OrderTypeVO& type : m_orderTypes)
        m_orderTypeLabels.append(type.ordTypLbl);
    if (m_orderTypes.isEmpty()) {
        m_orderTypeListShown = false;
        m_orderTypeIndex = -1;
        // While this flag is set, setContinue(true) has no effect, so an address shown later
        // cannot enable the button. It is cleared when a later run finds order types.
        m_isRestricted = true;
        setContinue(false);
        return;
    }
    m_orderTypeListShown = true;
    auto indexOf = [this](const QString& code) {
        for (int i = 0; i < m_orderTypes.size(); ++i) {
            // An empty code must not match, or an entry without a type would be picked when
            // nothing is preselected.
            if (!code.isEmpty() && m_orderTypes.at(i).ordTyp == code)
                return i;
        }
        return -1;
    };
    // The preselected type overrides the config's only if it is in the filtered list. Otherwise
    // the type already in the config is kept if listed, and failing that the first entry is taken.
    const int preselectedAt = indexOf(preselected);
    if (preselectedAt >= 0)
        config->spainOrderTyp = preselected;
    // The shown entry and the type that travels with the order are always the same one.
    const int storedAt = indexOf(config->spainOrderTyp);
    m_orderTypeIndex = storedAt >= 0 ? storedAt : 0;
    config->spainOrderTyp = m_orderTypes.at(m_orderTypeIndex).ordTyp;
    m_deliveryType = config->spainOrderTyp;
    // Needs m_deliveryType set just above, since the edit tabs depend on it. Passing true keeps a
    // missing payment from showing as an error before the user has tried to go on.
    validatePaymentMode(true);
    m_isRestricted = false;
}

// Clears both texts first, so an order without a matching type does not show those of an earlier
// one. A number of days is preferred; the from date is used only when no days are given.
void ShippingStepRules::showRoInformation(const RepPendingOrderVO& selected)
{
    const std::optional<OrderTypeVO> row =
        m_pm->appConfigModel()->getOrderType(QVariant::fromValue(selected));
    m_roDaysText.clear();
    m_roChargeText.clear();
    if (!row)
        return;
    if (!row->dlvryDaysNr.isEmpty())
        m_roDaysText = text(QStringLiteral("rso_delv_days"))
                           .replace(QStringLiteral("{delvDays}"), row->dlvryDaysNr);
    else if (row->dlvryFromDt.isValid())
        m_roDaysText =
            text(QStringLiteral("rso_delv_dt"))
                .replace(QStringLiteral("{delvDate}"),
                         Utils::getFormattedDate(row->dlvryFromDt, settings()->dateFormat));
    LanguageModel* language = m_pm->languageModel();
    // The charge text has one translation per order type, with the type's code as the end of the
    // key.
    if (language)
        m_roChargeText =
            language->getTrnsltnByKey(QStringLiteral("rso_delv_charge_") + row->ordTyp);
}

// An empty slot list returns before the labels and index are touched. Otherwise the first slot is
// preselected, which is what is sent if the user changes nothing.
void ShippingStepRules::showTimeSlots()
{
    m_timeSlotShown = ordering()->enableDefAddTimeslot == 1;
    if (!m_timeSlotShown)
        return;
    const QVariantList timeSlots = m_pm->getTimeSlotData();
    if (timeSlots.isEmpty())
        return;
    m_timeSlotLabels.clear();
    for (const QVariant& slot : timeSlots)
        m_timeSlotLabels.append(asMap(slot).value(QStringLiteral("shortDescription")).toString());
    m_timeSlotIndex = 0;
}

// Picks the address panel by the first case that fits: no shipping data on the order, home
// delivery, no pick-up right either, a default pick-up point, and for market ES a default point
// from the record's list. When none fits, the user is asked to select a pick-up point. The order
// of the tests is the rule, so moving one changes who sees what.
void ShippingStepRules::showAddressCase(const RepPendingOrderVO& selected)
{
    const QString code = market();
    const RepProfileVO* rep = profile();
    const std::optional<ShippingAddressVO> shipping = orderShipping();
    m_editIconShown = false;
    if (!shipping) {
        // Without shipping data showAddress() shows the heading and name but no address lines, and
        // does not enable continuing.
        if (code != QStringLiteral("PL") && code != QStringLiteral("ES")) {
            showAddress();
        } else if (selected.addrTyp == QStringLiteral("HOME")) {
            m_addressShown = true;
            m_pickUpShown = false;
            m_editIconShown = true;
            m_editIconEnabled = true;
            m_addressHeading = text(HEADING);
            m_addressText.clear();
        } else {
            showSelectPickUp();
        }
        return;
    }
    if (rep && rep->homeDlvryInd) {
        showAddress();
        return;
    }
    // Neither home delivery nor pick-up is open to this representative, so an error text replaces
    // the address and continuing is blocked.
    if (rep && rep->pickUpPointInd == QStringLiteral("N")) {
        m_addressShown = false;
        m_pickUpShown = true;
        m_pickUpText = text(QStringLiteral("chk_ship_order_error_txt"));
        m_pickUpButtonText.clear();
        m_pickUpError = true;
        setContinue(false);
        return;
    }
    if (const std::optional<DeliveryAddressVO> point = defaultPickUpOf(shipping)) {
        // A representative who pays cash on delivery cannot use a default point that does not
        // accept it; another one has to be chosen before continuing.
        if (rep && rep->cashOnDlvryInd == QStringLiteral("Y") &&
            point->cashOnDlvryInd != QStringLiteral("Y")) {
            m_addressShown = false;
            m_pickUpShown = true;
            m_pickUpText = text(PICKUP_DESC);
            m_pickUpButtonText = text(SELECT_PICKUP);
            m_pickUpError = false;
            setContinue(false);
        } else {
            showAddress(point);
        }
        return;
    }
    if (code == QStringLiteral("ES")) {
        for (const QVariant& entry : record().pickUpAddr.toList()) {
            const PickupAddressVO point = entry.value<PickupAddressVO>();
            // Only a default point that takes cash on delivery qualifies, and the first one found
            // is used.
            if (!point.isDefaultPickupAdrs || point.cashOnDlvryInd != QStringLiteral("Y"))
                continue;
            m_pm->appConfigModel()->isSpainwithNoAddress = true;
            ShippingAddressVO fresh;
            fresh.selectedAddr = addressCopy(entry);
            // A fresh record replaces the order's whole shipping data here, whereas
            // setOrderSelectedAddr() keeps the other members. It is stored before showAddress(),
            // which reads the order again.
            if (m_orderShipping)
                m_orderShipping->setSelectedShippingAddressVO(fresh);
            setContinue(true);
            showAddress(fresh.selectedAddr);
            return;
        }
    }
    showSelectPickUp();
}

// Shows the order's address panel, first writing the given address to the order if there is one.
// The lines are then read back from the order, so the screen shows what the order holds rather
// than the argument.
void ShippingStepRules::showAddress(const std::optional<DeliveryAddressVO>& address)
{
    m_addressShown = true;
    m_pickUpShown = false;
    if (address)
        setOrderSelectedAddr(*address);
    AppConfigModel* config = m_pm->appConfigModel();
    // Only ever switches the icon on; showAddressCase() is what switches it off beforehand.
    if (config->displayEditIconOnShipping)
        m_editIconShown = true;
    const std::optional<RepPendingOrderVO> selected = order();
    const std::optional<ShippingAddressVO> shipping = orderShipping();
    // The pick-up heading needs both the EXPRESS_PUP type and an actual point, either a default
    // one or a selected address with some field filled.
    const bool pickUpOrder = selected && selected->orderTyp == EXPRESS_PUP && shipping &&
                             (defaultPickUpOf(shipping) || holdsAddress(shipping->selectedAddr));
    m_addressHeading = pickUpOrder ? text(PICKUP_DESC) + QStringLiteral("\n\n") : text(HEADING);
    m_nameLine =
        asMap(config->userVO().repDummyCustomer).value(QStringLiteral("displayName")).toString();
    m_addressTextShown = true;
    if (!shipping) {
        m_addressText.clear();
        return;
    }
    m_addressText = ShippingAddressLines::linesOf(config, shipping->selectedAddr,
                                                  ordering()->enableViewSortPUPAddr == 1);
    // Reached only when the order has shipping data; setContinue() may still refuse if no order
    // type is available.
    setContinue(true);
}

// Replaces the address with the prompt to choose a pick-up point and blocks continuing.
// showAddress() or onShippingInfoUpdated() lifts the block once there is an address to show.
void ShippingStepRules::showSelectPickUp()
{
    m_addressShown = false;
    m_pickUpShown = true;
    m_pickUpText = text(SELECT_PICKUP);
    m_pickUpButtonText = text(SELECT_PICKUP);
    m_pickUpError = false;
    setContinue(false);
    Q_EMIT changed();
}

// Refreshes the panel after the order's address has changed. If the pick-up prompt was up, it
// gives way to the address and continuing is enabled; otherwise only the address lines and their
// visibility change.
void ShippingStepRules::onShippingInfoUpdated()
{
    if (!m_pm)
        return;
    const std::optional<ShippingAddressVO> shipping = orderShipping();
    m_addressTextShown = shipping && holdsAddress(shipping->selectedAddr);
    if (m_addressTextShown)
        m_addressText =
            ShippingAddressLines::linesOf(m_pm->appConfigModel(), shipping->selectedAddr, false);
    if (m_pickUpShown) {
        if (m_pm->appConfigModel()->displayEditIconOnShipping)
            m_editIconShown = true;
        const std::optional<RepPendingOrderVO> selected = order();
        const bool pickUpOrder =
            selected && selected->orderTyp == EXPRESS_PUP && defaultPickUpOf(shipping);
        m_addressHeading = pickUpOrder ? text(PICKUP_DESC) + QStringLiteral("\n\n") : text(HEADING);
        m_nameLine = asMap(m_pm->appConfigModel()->userVO().repDummyCustomer)
                         .value(QStringLiteral("displayName"))
                         .toString();
        m_addressShown = true;
        m_pickUpShown = false;
        setContinue(true);
    }
    Q_EMIT changed();
}

// ---- Order options ----------------------------------------------------------------------------

void ShippingStepRules::showOptions()
{
    m_personalNrShown = shown("osPersonalNr");
    m_emailShown = shown("osNotifyEmail");
    m_numCustShown = shown("osNumCustServed");
    m_proofShown = shown("osProofOfPayment");
    m_refundShown = shown("osRefundAmount");
    // Market PL has its own cash and credit rows, set up by showRadioButtonForPL(), so the general
    // payment rows stay hidden there.
    m_paymentRowsShown = market() != QStringLiteral("PL") && shown("osPymntMthd");
    // Must come last, because stored answers are put back according to the visibility flags set
    // above.
    restoreAnswers();
}

// The reverse of answers(): reads the map that onReviewOrderClicked() stored and skips the markers
// for hidden or empty fields, so they never appear as typed text.
void ShippingStepRules::restoreAnswers()
{
    const QVariantMap stored = m_pm->appConfigModel()->shippingUserOptions;
    if (stored.isEmpty())
        return;
    auto given = [&stored](const char* key) {
        const QVariant value = stored.value(QLatin1String(key));
        return value.isValid() && value.toString() != NOT_GIVEN && !value.toString().isEmpty();
    };
    if (given("emailAddrTxt"))
        m_email = stored.value(QStringLiteral("emailAddrTxt")).toString();
    // A count of 0 is what an empty field was stored as, so it is not put back. A stored 12.0
    // returns as "12".
    if (m_numCustShown && stored.value(QStringLiteral("numCustServed")).toDouble() > 0)
        m_numCust = campaignText(stored.value(QStringLiteral("numCustServed")).toDouble());
    if (m_proofShown) {
        if (given("pymtAmt") && stored.value(QStringLiteral("pymtAmt")).toDouble() > 0)
            m_pymtAmt = stored.value(QStringLiteral("pymtAmt")).toString();
        if (given("pymtDt"))
            m_pymtDt = stored.value(QStringLiteral("pymtDt")).toString();
        if (given("pymtRefNr"))
            m_pymtRefNr = stored.value(QStringLiteral("pymtRefNr")).toString();
    }
    // Stored -1 (hidden) and 0 (unanswered) are ignored, which keeps the preset that activate()
    // may have given the toggle.
    auto restoreToggle = [&stored](bool isShown, const char* key, int* answer) {
        const int value = stored.value(QLatin1String(key)).toInt();
        if (isShown && (value == 1 || value == 2))
            *answer = value;
    };
    restoreToggle(m_custLeadsShown, "optForCustLeadsInd", &m_custLeads);
    restoreToggle(m_replaceProdShown, "acptSbsttnsInd", &m_replaceProd);
    restoreToggle(m_potentialCustShown, "prspctCustInd", &m_potentialCust);
    restoreToggle(m_sendReceiptShown, "rcptForPymtInd", &m_sendReceipt);
    // A refund left empty was stored as 0: it comes back empty rather than as a typed 0.
    if (m_refundShown && stored.value(QStringLiteral("amtReturnedPrice")).toDouble() > 0)
        m_refund = campaignText(stored.value(QStringLiteral("amtReturnedPrice")).toDouble());
    if (m_personalNrShown && given("personalNr"))
        m_personalNr = stored.value(QStringLiteral("personalNr")).toString();
    // The -1 default matters: without it a missing entry would read as 0, which is a valid payment
    // mode.
    const int mode = stored.value(QStringLiteral("pymntMthd"), -1).toInt();
    if (m_paymentRowsShown && (mode == 0 || mode == 1))
        m_pymntMode = mode;
}

// Runs every field check even after one has failed, so all errors appear at once and those of
// corrected fields are cleared.
bool ShippingStepRules::validateRequiredFields()
{
    // In market PL this also sets the payment error and the edit tabs, not just the result.
    bool passed = market() != QStringLiteral("PL") || validatePaymentMode(false);
    auto check = [&passed, this](bool failed, const QString& key, QString* error) {
        *error = failed ? text(key) : QString();
        passed = passed && !failed;
    };
    check(required("osPersonalNr") && emptyOrZero(m_personalNr), REQUIRED, &m_personalNrError);
    const bool malformed =
        !m_email.contains(QLatin1Char('@')) || !m_email.contains(QLatin1Char('.'));
    // A required address reports the required-field text even when it is merely malformed; an
    // optional one may stay empty and gets the invalid-email text otherwise.
    if (required("osNotifyEmail"))
        check(m_email.isEmpty() || malformed, REQUIRED, &m_emailError);
    else
        check(m_emailShown && !m_email.isEmpty() && malformed, INVALID_EMAIL, &m_emailError);
    check(required("osNumCustServed") && emptyOrZero(m_numCust), REQUIRED, &m_numCustError);
    check(required("osRefundAmount") && emptyOrZero(m_refund), REQUIRED, &m_refundError);
    Q_EMIT changed();
    return passed;
}

// Collects the answers under the names restoreAnswers() reads. A hidden option is stored as
// NOT_GIVEN or -1, so it differs from one that was shown but left empty, which gives an empty text
// or 0. The customer count is the exception: when hidden, its key is missing altogether.
QVariantMap ShippingStepRules::answers()
{
    QVariantMap options;
    // The ID goes as typed: read as a number it would lose its leading zeros and long IDs.
    options.insert(QStringLiteral("personalNr"), m_personalNrShown ? m_personalNr : NOT_GIVEN);
    options.insert(QStringLiteral("emailAddrTxt"), m_emailShown ? m_email : NOT_GIVEN);
    if (m_numCustShown)
        options.insert(QStringLiteral("numCustServed"), typedNumber(m_numCust));
    options.insert(QStringLiteral("pymtAmt"), m_proofShown ? typedNumber(m_pymtAmt) : -1.0);
    options.insert(QStringLiteral("pymtDt"), m_proofShown ? m_pymtDt : NOT_GIVEN);
    options.insert(QStringLiteral("pymtRefNr"), m_proofShown ? m_pymtRefNr : NOT_GIVEN);
    options.insert(QStringLiteral("optForCustLeadsInd"), m_custLeadsShown ? m_custLeads : -1);
    options.insert(QStringLiteral("acptSbsttnsInd"), m_replaceProdShown ? m_replaceProd : -1);
    options.insert(QStringLiteral("prspctCustInd"), m_potentialCustShown ? m_potentialCust : -1);
    options.insert(QStringLiteral("rcptForPymtInd"), m_sendReceiptShown ? m_sendReceipt : -1);
    options.insert(QStringLiteral("amtReturnedPrice"),
                   m_refundShown ? typedNumber(m_refund) : -1.0);
    options.insert(QStringLiteral("pymntMthd"), m_paymentRowsShown ? m_pymntMode : -1);
    const QList<DeliveryTypeVO>& types = settings()->deliveryTypeList;
    // Covers markets without delivery types and an index outside the list. The date keys are then
    // left out too.
    if (types.isEmpty() || m_deliveryTypeIndex < 0 || m_deliveryTypeIndex >= types.size()) {
        options.insert(QStringLiteral("deliveryType"), NOT_GIVEN);
        return options;
    }
    const DeliveryTypeVO& type = types.at(m_deliveryTypeIndex);
    options.insert(QStringLiteral("deliveryType"), type.deliveryType);
    // A date range is stored only when both ends are known; otherwise the number of days is stored
    // with its translated unit.
    if (!type.deliveryFromDt.isEmpty() && !type.deliveryToDt.isEmpty()) {
        options.insert(QStringLiteral("frmDt"), type.deliveryFromDt);
        options.insert(QStringLiteral("toDt"), type.deliveryToDt);
    } else if (!type.deliveryDays.isEmpty()) {
        options.insert(QStringLiteral("deliveryDays"),
                       type.deliveryDays + QLatin1Char(' ') +
                           text(QStringLiteral("io_ltdt_time_days")));
    }
    return options;
}

// Validates, stores the answers and moves on to the review. Clicks are ignored while the screen is
// not filled or a time slot update is still running.
void ShippingStepRules::onReviewOrderClicked()
{
    if (!m_wired || m_updating || !m_pm)
        return;
    if (!orderShipping()) {
        const QString message = text(QStringLiteral("chk_ship_no_default_address"));
        AlertManager::showAlert(message, message);
        return;
    }
    const bool passed = validateRequiredFields();
    AppConfigModel* config = m_pm->appConfigModel();
    const QVariantMap options = answers();
    const QVariantMap previous = config->shippingUserOptions;
    // Prices are marked for recalculation when the delivery type differs from the stored one, or
    // when none was stored yet. The comparison needs the previous answers, so it must stay before
    // they are overwritten.
    if (!settings()->deliveryTypeList.isEmpty() && m_pm->pricingDetailModel() &&
        (!previous.contains(QStringLiteral("deliveryType")) ||
         previous.value(QStringLiteral("deliveryType")) !=
             options.value(QStringLiteral("deliveryType"))))
        m_pm->pricingDetailModel()->setDirty(true);
    // Stored even when validation failed, so what the user typed can be restored later.
    config->shippingUserOptions = options;
    if (!passed)
        return;
    const QVariantList timeSlots = m_pm->getTimeSlotData();
    if (ordering()->enableDefAddTimeslot == 1 && !timeSlots.isEmpty()) {
        // An index outside the slot list falls back to the first slot.
        const int at =
            m_timeSlotIndex >= 0 && m_timeSlotIndex < timeSlots.size() ? m_timeSlotIndex : 0;
        // Set before the request goes out, because both result handlers ignore events while it is
        // false; it also blocks a second click.
        m_updating = true;
        Q_EMIT changed();
        m_pm->updateTimeSlot(
            asMap(timeSlots.at(at)).value(QStringLiteral("localAttributeCode")).toString());
        return;
    }
    pushReview();
}

// The event bus is shared, so a success that this screen is not waiting for must not open the
// review.
void ShippingStepRules::onTimeSlotUpdateSuccess()
{
    if (!m_updating)
        return;
    m_updating = false;
    pushReview();
}

// Clearing the flag lets the user click again; the screen stays where it is, with its answers
// stored. An alert appears only if the event carries a message.
void ShippingStepRules::onTimeSlotUpdateFail(const Event& event)
{
    if (!m_updating)
        return;
    m_updating = false;
    Q_EMIT changed();
    LoadingManager::hideBusyLoader();
    const QString message = event.data().toMap().value(QStringLiteral("message")).toString();
    if (!message.isEmpty())
        AlertManager::showAlert(message, text(TITLE_ERROR), text(BUTTON_OK));
}

void ShippingStepRules::pushReview()
{
    // Further clicks do nothing until showShippingInfo() fills the screen again, so the review
    // view is not pushed twice.
    m_wired = false;
    ViewNavigator* navigator = m_views ? m_views->viewNavigator() : nullptr;
    if (navigator)
        navigator->pushView(REVIEW_VIEW);
}

void ShippingStepRules::back()
{
    ViewNavigator* navigator = m_views ? m_views->viewNavigator() : nullptr;
    if (navigator)
        navigator->popView();
}

// ---- Choices ----------------------------------------------------------------------------------

void ShippingStepRules::selectCalendarDate(int index)
{
    // An index outside the list, such as -1 for no selection, leaves the current date and message
    // as they are.
    if (index < 0 || index >= m_calendarDates.size())
        return;
    m_calendarIndex = index;
    updateDeliveryDate(m_calendarDates.at(index));
    Q_EMIT changed();
}

// Moves the index, m_deliveryType and the config's spainOrderTyp together, as showOrderTypeList()
// does. In market PL the type also decides the address, the payment rows and the edit tabs, so
// those are worked out again.
void ShippingStepRules::selectOrderType(int index)
{
    if (!m_pm || index < 0 || index >= m_orderTypes.size())
        return;
    m_orderTypeIndex = index;
    m_selectedOrderTypeVO = m_orderTypes.at(index);
    m_deliveryType = m_selectedOrderTypeVO->ordTyp;
    m_pm->appConfigModel()->spainOrderTyp = m_deliveryType;
    if (market() == QStringLiteral("PL") && shown("osPymntMthd")) {
        getAddressforPoland(m_deliveryType);
        showRadioButtonForPL(m_deliveryType);
        // Comes after showRadioButtonForPL(), which sets the payment code read here.
        validatePaymentMode(true);
    }
    Q_EMIT changed();
}

// Accepts the same two modes as restoreAnswers(), and only while the rows are visible.
void ShippingStepRules::selectPaymentRow(int mode)
{
    if (!m_paymentRowsShown || (mode != 0 && mode != 1))
        return;
    m_pymntMode = mode;
    Q_EMIT changed();
}

// The result tells the caller whether the address editor may open. The icon is disabled on
// success, so a second editor cannot be opened until editClosed() enables it again.
bool ShippingStepRules::onEditAddress()
{
    if (!m_editIconEnabled)
        return false;
    // In market PL the payment code helps decide the edit tabs, so a required payment must be
    // chosen first; this call also brings the tabs up to date.
    if (market() == QStringLiteral("PL") && !validatePaymentMode(false))
        return false;
    m_editIconEnabled = false;
    Q_EMIT changed();
    return true;
}

void ShippingStepRules::editClosed()
{
    m_editIconEnabled = true;
    Q_EMIT changed();
}

// ---- Market PL --------------------------------------------------------------------------------

void ShippingStepRules::setPymtType(const QString& code)
{
    // The code is kept here and in the config; validatePaymentMode() reads both, so set it through
    // this method.
    m_pymtType = code;
    if (m_pm && m_pm->appConfigModel())
        m_pm->appConfigModel()->paymentType = code;
}

void ShippingStepRules::showRadioButtonForPL(const QString& orderTyp)
{
    if (!m_pm)
        return;
    CodeLookupConfigModel* codes = m_pm->codeLookUpModel();
    // Without a lookup model the payment codes themselves serve as labels.
    m_cashLabel = codes ? codes->getPymtTypeLabel(CASH) : CASH;
    m_creditLabel = codes ? codes->getPymtTypeLabel(CREDIT) : CREDIT;
    m_plPaymentShown = true;
    const RepProfileVO* rep = profile();
    // A value other than "N", an empty one included, fixes the payment to cash: the credit row
    // disappears and the cash row cannot be tapped.
    if (rep && rep->cashOnDlvryInd != QStringLiteral("N")) {
        m_creditRowShown = false;
        m_codNoteShown = true;
        setPymtType(CASH);
        m_cashRowShown = true;
        m_rowsTappable = false;
        Q_EMIT changed();
        return;
    }
    m_codNoteShown = false;
    const ShippingAddressVO shipping = record();
    // The stored payment belongs to the stored order type. For a different type it is cleared, so
    // the user has to choose again.
    setPymtType(orderTyp == shipping.selectedOrdTyp ? shipping.selectedPymtMthdCd : QString());
    m_creditRowShown = true;
    // EXPRESS_PUP can only be paid by credit, so it has no cash row.
    m_cashRowShown = orderTyp != EXPRESS_PUP;
    m_rowsTappable = true;
    Q_EMIT changed();
}

void ShippingStepRules::onPymntOptnCodSelected()
{
    // Tapping the row already chosen changes nothing. Otherwise the tabs are recomputed, since
    // cash and credit can open different ones.
    if (!m_rowsTappable || !m_cashRowShown || m_pymtType == CASH)
        return;
    setPymtType(CASH);
    validatePaymentMode(true);
    Q_EMIT changed();
}

void ShippingStepRules::onPymntOptnCreditSelected()
{
    if (!m_rowsTappable || !m_creditRowShown || m_pymtType == CREDIT)
        return;
    setPymtType(CREDIT);
    validatePaymentMode(true);
    Q_EMIT changed();
}

// Checks the payment choice in market PL and sets the edit tabs to match it; other markets pass at
// once. It can also bring up the pick-up prompt, which blocks continuing, so a call is not a mere
// query. fromSelection suppresses the error, as the user is still choosing.
bool ShippingStepRules::validatePaymentMode(bool fromSelection)
{
    if (market() != QStringLiteral("PL") || !m_pm)
        return true;
    const QString saved = m_pm->appConfigModel()->paymentType;
    const bool missing = m_pymtType.isEmpty() || saved.isEmpty();
    const bool failed = !fromSelection && required("osPymntMthd") && missing;
    m_pymtErrorShown = failed;
    // The two codes are made exclusive, with cash winning if the member and the config differ.
    const bool cash = m_pymtType == CASH || saved == CASH;
    const bool credit = !cash && (m_pymtType == CREDIT || saved == CREDIT);
    // With PICKUP_CREDIT, cash opens only the pick-up tab, while credit opens the beauty center
    // tab as well. If no payment is chosen yet, the last branch applies and only the delivery tab
    // is open.
    if (m_deliveryType == PICKUP_CREDIT && (cash || credit)) {
        setEditTabs(false, true, credit);
        showSelectPickUp();
    } else if (m_deliveryType == EXPRESS_PUP) {
        setEditTabs(false, true, false);
        showSelectPickUp();
    } else {
        setEditTabs(true, false, false);
    }
    Q_EMIT changed();
    return !failed;
}

// Looks in the record's delivery addresses for one stored under this order type and puts it on the
// order. If several match, each is applied in turn and the last one stays.
void ShippingStepRules::getAddressforPoland(const QString& orderTyp)
{
    bool found = false;
    for (const QVariant& entry : record().delivAddr.toList()) {
        if (asMap(entry).value(QStringLiteral("ordTyp")).toString() != orderTyp)
            continue;
        found = true;
        m_pm->appConfigModel()->isSpainwithNoAddress = true;
        showAddress(addressCopy(entry));
        setContinue(true);
    }
    if (found)
        return;
    m_addressText.clear();
    // Without a stored address, the pick-up types ask for a point; other types offer the edit icon
    // so that an address can be entered.
    if (orderTyp == PICKUP_CREDIT || orderTyp == EXPRESS_PUP) {
        showSelectPickUp();
        return;
    }
    m_editIconShown = true;
    m_editIconEnabled = true;
}

// ---- Reading --------------------------------------------------------------------------------

void ShippingStepRules::setContinue(bool enabled)
{
    // The restriction outranks every caller: with no order type available the button stays off,
    // whatever the address state is.
    m_continueEnabled = enabled && !m_isRestricted;
}

std::optional<RepPendingOrderVO> ShippingStepRules::order() const
{
    IPendingOrderMergeState* orders = m_pm ? m_pm->repPendingOrderModel() : nullptr;
    return orders ? orders->selectedRepPendingOrderVO() : std::nullopt;
}

// Returns a copy of the order's own shipping data, so changes to it do not reach the order until
// they are written back. A variant of another type counts as no data, which showAddressCase()
// handles as its first case.
std::optional<ShippingAddressVO> ShippingStepRules::orderShipping() const
{
    const std::optional<RepPendingOrderVO> selected = order();
    if (!selected || !selected->shippingAddressVO.isValid() ||
        selected->shippingAddressVO.metaType() != QMetaType::fromType<ShippingAddressVO>())
        return std::nullopt;
    return selected->shippingAddressVO.value<ShippingAddressVO>();
}

void ShippingStepRules::setOrderSelectedAddr(const DeliveryAddressVO& address)
{
    if (!m_orderShipping)
        return;
    // Reads the whole record, changes the one member and writes it back, so the other shipping
    // data survives. An order without shipping data starts from a default record.
    ShippingAddressVO shipping = orderShipping().value_or(ShippingAddressVO());
    shipping.selectedAddr = address;
    m_orderShipping->setSelectedShippingAddressVO(shipping);
}

// The loaded shipping record, as opposed to orderShipping(), which is what the order carries. A
// missing model or record gives a default one, so callers need no null check.
ShippingAddressVO ShippingStepRules::record() const
{
    IShippingAddressModel* model = m_pm ? m_pm->shippingAddressModel() : nullptr;
    const ShippingAddressVO* current = model ? model->shipAddrVO() : nullptr;
    return current ? *current : ShippingAddressVO();
}

// Points into the model's profile, so it is not the caller's to delete; null when there is no
// model, which callers must test.
const RepProfileVO* ShippingStepRules::profile() const
{
    IRepProfileModel* model = m_pm ? m_pm->repModel() : nullptr;
    return model ? &model->repProfile() : nullptr;
}

const AppConfigVO* ShippingStepRules::settings() const
{
    AppConfigModel* config = m_pm ? m_pm->appConfigModel() : nullptr;
    return config ? config->settings() : nullptr;
}

// Null while no settings are loaded. shown() tests for that, but several other callers rely on an
// earlier guard.
const FullRepOrderingVO* ShippingStepRules::ordering() const
{
    const AppConfigVO* current = settings();
    return current ? current->fullRepOrderingBlock() : nullptr;
}

// An option counts as visible only when its setting exists and its "visible" member is a number
// other than 0; missing settings hide it.
bool ShippingStepRules::shown(const char* option) const
{
    const FullRepOrderingVO* block = ordering();
    if (!block)
        return false;
    const QVariant setting = optionOf(*block, option);
    return setting.isValid() && !setting.isNull() && numberIn(setting, "visible") != 0;
}

// Only a shown option is checked: one the representative cannot see never blocks continuing.
bool ShippingStepRules::required(const char* option) const
{
    // The dereference depends on shown() coming first: it is false without an ordering block, and
    // the && then stops.
    return shown(option) && numberIn(optionOf(*ordering(), option), "required") != 0;
}

// Empty without a config model, so comparisons with a market code then come out as not equal.
QString ShippingStepRules::market() const
{
    AppConfigModel* config = m_pm ? m_pm->appConfigModel() : nullptr;
    return config ? config->marketCode() : QString();
}

// Without a language model the key itself is returned, so callers still get a text to show.
QString ShippingStepRules::text(const QString& key) const
{
    LanguageModel* language = m_pm ? m_pm->languageModel() : nullptr;
    return language ? language->languageResourceVO().text(key) : key;
}
