/*
 * Works out the texts and flags of one offer row from its record. The end time and the quantity
 * left decide the notice and whether the offer is over; the sold-out indicator then decides
 * between a struck row and a hidden one. The caller has to keep the returned record, since only
 * that copy carries the hidden mark.
 */
#include "InstantOfferRowRule.h"

#include "core/time/Clock.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "OfferRowText.h"

namespace {
constexpr qint64 MINUTE_MS = 60 * 1000;
constexpr qint64 MINUTES_PER_HOUR = 60;
constexpr qint64 MINUTES_PER_DAY = 24 * MINUTES_PER_HOUR;
const QString IS_AVAILABLE = QStringLiteral("isAvailable");

// A timed offer ends at its expiry, but no later than the offer itself ends: an expiry past the
// offer's last day would count down time in which it can no longer be bought.
QDateTime endOf(const QVariantMap& record)
{
    const QDateTime expiry = OfferRowText::dateTime(record.value(QStringLiteral("offrExpDt")));
    const QDateTime offerEnd = OfferRowText::dateTime(record.value(QStringLiteral("offrToDt")));
    if (expiry.isValid() && offerEnd.isValid() && offerEnd < expiry)
        return offerEnd;
    // An invalid expiry is returned even when the offer has an end date, so such an offer counts
    // as untimed.
    return expiry;
}
} // namespace

QVariantMap InstantOfferRowRule::apply(const QVariantMap& record)
{
    QVariantMap listed = record;
    m_heading = OfferRowText::heading(txtCampaign, record.value(QStringLiteral("strtCmpgnNr")),
                                      record.value(QStringLiteral("offrSdescTxt")).toString());
    const Money amount = OfferRowText::money(record.value(QStringLiteral("offrPrcAmt")));
    // A zero or unreadable amount leaves the price empty.
    m_price =
        amount.isValid() && amount.units() != 0 ? Utils::getLocaleCurrency(amount) : QString();

    const QDateTime expiry = endOf(record);
    // -1 stands for an absent quantity, which must differ from 0: without an expiry, 0 means the
    // offer is over.
    const qint64 quantity = OfferRowText::whole(record.value(QStringLiteral("avlblQty")), -1);
    const qint64 msLeft =
        expiry.isValid() ? expiry.toMSecsSinceEpoch() - Clock::current().nowMs() : 0;
    m_notice.clear();
    m_noticeDetail.clear();
    if (quantity > 0) {
        m_notice = limitedItems;
        m_noticeDetail = OfferRowText::fillOnce(itemsRemaining, QStringLiteral("itemCount"),
                                                MarketDigits::count(quantity));
    } else if (expiry.isValid()) {
        m_notice = offerEnds;
        m_noticeDetail = timeLeft(msLeft);
    }

    // A valid expiry outranks the quantity. With 0 left and two hours to go the offer is not over,
    // and with 5 left after the expiry it is.
    const bool over = expiry.isValid() ? msLeft <= 0 : quantity == 0;
    const bool hides =
        over && OfferRowText::whole(record.value(QStringLiteral("dsplaySoldOutInd")), 0) == 0;
    if (hides)
        listed.insert(IS_AVAILABLE, -1);
    m_soldOut = over && !hides;
    // Read from the copy, so the -1 set above hides the row.
    m_shown = OfferRowText::whole(listed.value(IS_AVAILABLE), 0) > 0;
    emit changed();
    return listed;
}

QString InstantOfferRowRule::timeLeft(qint64 ms) const
{
    // Whole minutes, rounded down and never negative. 93,780,000 ms are 1563 minutes, shown as 1
    // day and 2 hours with the odd 3 minutes dropped; 5,400,000 ms are 90 minutes, shown as 1 hour
    // and 30 minutes.
    const qint64 totalMinutes = qMax<qint64>(0, ms) / MINUTE_MS;
    const qint64 wholeDays = totalMinutes / MINUTES_PER_DAY;
    const qint64 wholeHours = (totalMinutes % MINUTES_PER_DAY) / MINUTES_PER_HOUR;
    const QString space = QStringLiteral(" ");
    if (wholeDays >= 1)
        return MarketDigits::count(wholeDays) + space + days + space +
               MarketDigits::count(wholeHours) + space + hours;
    return MarketDigits::count(wholeHours) + space + hours + space +
           MarketDigits::count(totalMinutes % MINUTES_PER_HOUR) + space + minutes;
}
