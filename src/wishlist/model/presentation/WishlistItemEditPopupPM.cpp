/*
 * Holds an edit of one bag line apart from the line itself and writes it back in save().
 * activate() must run first: it copies the line's quantity, customer and personal-use mark and
 * works out the order types, which the setters then change. Most changes pass through
 * computeSave(), which decides whether Save is enabled and announces the new state. save() writes
 * the held values once and returns the data for the update event; activate() opens the model for a
 * further edit.
 */
#include "WishlistItemEditPopupPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/records/Records.h"
#include "order/model/model/IPendingOrderTypes.h"
#include "profile/model/IBrochureProfile.h"
#include "shell/events/GlobalEvents.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcWishlistEdit, "bexa.wishlist.edit")

namespace {
const QString YES = QStringLiteral("Y");
const QString NO = QStringLiteral("N");
} // namespace

void WishlistItemEditPopupPM::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_profile = context.get<IBrochureProfile>();
    m_pending = context.get<IPendingOrderTypes>();
}

// For example, "24" and "07" give "2024_07", as do "2024" and "07"; a year of three digits gives
// "". The campaign is appended as it stands, without padding.
QString WishlistItemEditPopupPM::campaignKey(const QString& campaignYear, const QString& campaignID)
{
    if (campaignYear.size() == 2)
        return QStringLiteral("20") + campaignYear + QLatin1Char('_') + campaignID;
    if (campaignYear.size() == 4)
        return campaignYear + QLatin1Char('_') + campaignID;
    return {};
}

// A negative limit means none. With a limit of 5, 5 passes and 6 is over; with 0, any positive
// quantity is over.
bool WishlistItemEditPopupPM::quantityOverLimit() const
{
    return m_rep && m_full && m_maxQnty >= 0 && quantity() > m_maxQnty;
}

// The labels keep the order of m_types, so a drop-down position can be passed straight to
// chooseOrderType().
QStringList WishlistItemEditPopupPM::orderTypeLabels() const
{
    QStringList labels;
    for (const OrderTypeVO& type : m_types)
        labels << type.ordTypLbl;
    return labels;
}

// Besides showing the field, this decides whether save() writes the mark into the line.
bool WishlistItemEditPopupPM::personalUseShown() const
{
    const FullRepOrderingVO* block = m_appConfig && m_appConfig->settings()
                                         ? m_appConfig->settings()->fullRepOrderingBlock()
                                         : nullptr;
    return m_rep && block && block->enableAgrmntIndOnSubmit != 0;
}

bool WishlistItemEditPopupPM::personalUseLocked() const
{
    return m_line && m_line->disablePrsnlInd == YES;
}

void WishlistItemEditPopupPM::activate(const QVariant& line, int index, int isRep,
                                       int repHeaderIndex, int maxQnty, const QVariant& groupIndex)
{
    m_line = line.value<WishlistItemPtr>();
    // m_line is already null here, so save() returns an empty map, while the other fields keep
    // their earlier values.
    if (!m_line) {
        qCWarning(lcWishlistEdit) << "no line to edit";
        return;
    }
    m_index = index;
    m_groupIndex = groupIndex;
    m_rep = isRep == 1;
    m_full = AppConstants::supportFullRepOrd;
    m_repHeaderIndex = repHeaderIndex;
    m_maxQnty = maxQnty;
    m_types.clear();
    m_selectedIndex = -1;
    m_brochureIndex = 0;
    m_previousIndex = 0;
    if (m_rep && m_full && m_profile) {
        m_types = m_profile->filterOrderTypByCmpgNr(
            campaignKey(m_line->campaignYear, m_line->campaignID));
        // The stored default is range-checked because the list is filtered by campaign and may be
        // shorter than the index expects.
        const int stored = m_appConfig ? int(m_appConfig->userVO().defaultOrdTypeIndex) : -1;
        if (stored >= 0 && stored < m_types.size())
            m_selectedIndex = stored;
        for (int i = 0; i < m_types.size(); ++i) {
            if (m_types.at(i).ordTypLbl == m_line->orderTypeId) {
                // A label matching the line's own type overrides the default: with a default of 2
                // and a match at 1, all three indexes become 1 and no type change is pending.
                m_selectedIndex = m_brochureIndex = m_previousIndex = i;
                break;
            }
        }
    }
    m_customerVO = m_line->customerDetailsVO;
    m_selectedCustomerName = m_customerVO.displayName;
    // Anything but "Y", an empty mark included, is held as "N", so later comparisons deal with two
    // values.
    m_selectedPrsnlInd = m_line->prsnlInd == YES ? YES : NO;
    m_qtyInfo = QString::number(m_line->productQuantity);
    m_saved = false;
    // Must stay last: it runs computeSave(), which reads the fields set above, and emits the
    // change signal for all of them.
    setQuantityText(m_qtyInfo);
}

int WishlistItemEditPopupPM::quantity() const
{
    // Text that is not a whole number gives 0, which the save rules treat as no valid quantity.
    return m_quantityText.trimmed().toInt();
}

void WishlistItemEditPopupPM::setQuantityText(const QString& text)
{
    m_quantityText = text;
    computeSave();
}

void WishlistItemEditPopupPM::keypadClosed()
{
    if (m_quantityText.trimmed().isEmpty() || quantity() <= 0)
        setQuantityText(m_qtyInfo);
}

void WishlistItemEditPopupPM::computeSave()
{
    if (!m_rep) {
        // The customer's layout needs a positive quantity that differs from the opening text: from
        // "3", "4" enables Save, while "0" and "3" do not.
        m_saveEnabled = quantity() > 0 && m_quantityText != m_qtyInfo;
    } else if (!m_full) {
        // A representative without full ordering can save with nothing changed.
        m_saveEnabled = true;
    } else {
        const bool otherCustomer = customerName() != m_selectedCustomerName;
        // Opening at 3 with a limit of 5, a 4 counts as a new quantity, a 6 does not. Another
        // customer or order type enables Save by itself.
        const bool newQuantity =
            quantity() > 0 && !quantityOverLimit() && m_quantityText != m_qtyInfo;
        const bool otherType = m_selectedIndex != m_brochureIndex;
        m_saveEnabled = otherCustomer || newQuantity || otherType;
    }
    Q_EMIT changed();
}

void WishlistItemEditPopupPM::chooseOrderType(int index)
{
    // Choosing the current entry again stops here, so the question is not repeated.
    if (!m_rep || !m_full || index < 0 || index >= m_types.size() || index == m_selectedIndex)
        return;
    // The selection moves before the question is answered, while m_previousIndex keeps the last
    // confirmed one. Going from 0 to 2, Yes makes both 2 and No returns the selection to 0.
    m_selectedIndex = index;
    const OrderTypeVO& type = m_types.at(index);
    if (m_pending && !m_pending->isOrderTypeExist(type.cmpgnNr, type.cmpgnYrNr, type.ordTyp)) {
        // Shows the new selection while the question is open; Save is recomputed only after the
        // answer.
        Q_EMIT changed();
        // The pop-over may close, and this model go, while the question is open.
        QPointer<WishlistItemEditPopupPM> self(this);
        AlertManager::showAlert(
            m_questionBody, m_questionTitle, m_questionYes,
            [self] {
                if (self && !self->isDestroyed())
                    self->onSetOrderType();
            },
            true, {}, true, m_questionNo,
            [self] {
                if (self && !self->isDestroyed())
                    self->onCancelOrderType();
            });
        return;
    }
    onSetOrderType();
}

void WishlistItemEditPopupPM::onSetOrderType()
{
    m_previousIndex = m_selectedIndex;
    computeSave();
}

void WishlistItemEditPopupPM::onCancelOrderType()
{
    m_selectedIndex = m_previousIndex;
    computeSave();
}

// A variant of any other type leaves the customer as it was. Save is not recomputed here;
// enableSaveButton() does that.
void WishlistItemEditPopupPM::setCustomer(const QVariant& customer)
{
    if (customer.metaType() == QMetaType::fromType<CustomerDetailsVO>())
        m_customerVO = customer.value<CustomerDetailsVO>();
    else if (customer.metaType() == QMetaType::fromType<QVariantMap>())
        m_customerVO = Records::fromMap<CustomerDetailsVO>(customer.toMap());
    Q_EMIT changed();
}

void WishlistItemEditPopupPM::enableSaveButton()
{
    computeSave();
}

void WishlistItemEditPopupPM::onPrsnlIndicatorChange(bool ticked)
{
    const QString value = ticked ? YES : NO;
    // A repeated value or a locked line returns without a signal and leaves Save untouched.
    if (value == m_selectedPrsnlInd || personalUseLocked())
        return;
    m_selectedPrsnlInd = value;
    m_saveEnabled = true;
    Q_EMIT changed();
}

// The pointer leads into m_types and is valid only until activate() refills that list.
const OrderTypeVO* WishlistItemEditPopupPM::selectedType() const
{
    return m_selectedIndex >= 0 && m_selectedIndex < m_types.size() ? &m_types.at(m_selectedIndex)
                                                                    : nullptr;
}

QVariantMap WishlistItemEditPopupPM::save()
{
    if (!m_line || !m_saveEnabled || m_saved)
        return {};
    // Set before any writing, so a second press gets an empty map and the line is not written
    // twice.
    m_saved = true;
    // The map carries the line's pointer, not a copy of its fields, so the writes below are
    // visible through it.
    QVariantMap data{{QStringLiteral("VO"), QVariant::fromValue(m_line)},
                     {QStringLiteral("index"), m_index}};
    if (!m_rep) {
        m_line->productQuantity = quantity();
        return data;
    }
    // Must be taken before the quantity is overwritten: at a price of 10, going from 3 to 5 pieces
    // reports 30.
    data.insert(QStringLiteral("oldPrice"),
                QVariant::fromValue(m_line->price * m_line->productQuantity));
    data.insert(QStringLiteral("groupIndex"), m_groupIndex);
    m_line->productQuantity = quantity();
    // Without a selection the line keeps its order type and no default index is stored.
    if (const OrderTypeVO* type = m_full ? selectedType() : nullptr) {
        // Header index 1 hides the order type, so the line keeps its own; the selected index is
        // still announced below.
        if (m_repHeaderIndex != 1) {
            m_line->orderTypeId = type->ordTypLbl;
            m_line->orderType = type->ordTyp;
        }
        bus()->raise(GlobalEvents::UPDATE_ORDER_TYPE_INDEX, m_selectedIndex);
    }
    // Matches customerShown(): under header index 3 the customer is not offered and the line's own
    // stays.
    if (m_repHeaderIndex != 3)
        m_line->customerDetailsVO = m_customerVO;
    if (personalUseShown())
        m_line->prsnlInd = m_selectedPrsnlInd;
    return data;
}
