/*
 * Derives the dashboard's account summary and its customer and representative order tiles as ready
 * texts and flags. customerRows and repRows read the local tables into plain rows, which the
 * caller passes to customerTile and repTile along with a count or totals obtained separately.
 * summary works from the profile alone. Settings, text lookup and the current time come in as
 * arguments, and nothing is stored between calls.
 */
#include "DashboardFigures.h"

#include "core/model/LocalDataModel.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "profile/model/vo/RepProfileVO.h"

#include <algorithm>
#include <cmath>

namespace {
const QString CAMPAIGN_NUMBER = QStringLiteral("{cmpgnNr}");
// The column names double as the keys under which customerRows looks the values up, so both must
// change together.
const QString CUSTOMER_ROWS =
    QStringLiteral("SELECT custStatus, ordDate FROM CustPendingOrderVO_Tbl;");
const QString REP_ROWS =
    QStringLiteral("SELECT onlnOrdSbmsnDt, cmpgnNr, cmpgnYrNr FROM RepPendingOrderVO_Tbl;");
constexpr qint64 HOUR_MS = 1000 * 60 * 60;

// An invalid amount is treated like a negative one and becomes zero.
Money positiveOrZero(const Money& amount)
{
    return amount.isValid() && amount > Money() ? amount : Money();
}

// Accepts a QDateTime as it is and reads anything else as milliseconds since the epoch in UTC. A
// value that does not convert gives an invalid QDateTime, which the tiles skip when they compare
// dates.
QDateTime momentOf(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    bool isNumber = false;
    const qint64 ms = value.toLongLong(&isNumber);
    return isNumber && value.isValid() ? QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC) : QDateTime();
}

// Number "3" and year "2024" give the label followed by "3-2024", in the market's digits.
QString campaignText(const DashboardFigures::Texts& texts, const QString& number,
                     const QString& year)
{
    return texts(QStringLiteral("brochure_label_campaign")) +
           MarketDigits::of(number + QLatin1Char('-') + year);
}
} // namespace

QString DashboardFigures::currency(const Money& amount)
{
    return Utils::getLocaleCurrency(amount.isValid() ? amount : Money());
}

QString DashboardFigures::dateText(const QDateTime& moment, const QString& pattern)
{
    return moment.isValid() ? Utils::getFormattedDate(moment, pattern) : QString();
}

// Finds the first occurrence of each placeholder in the original text, then assembles the result
// from left to right. Inserted values are not searched again, so a value that happens to contain
// another placeholder stays as it is. Replacing one after the other would lose that.
QString DashboardFigures::fillOnce(const QString& text,
                                   const QList<QPair<QString, QString>>& values)
{
    struct Hit {
        qsizetype at;
        qsizetype length;
        QString value;
    };
    QList<Hit> hits;
    for (const auto& [placeholder, value] : values) {
        const qsizetype at = text.indexOf(placeholder);
        if (at >= 0)
            hits.append({at, placeholder.size(), value});
    }
    // Hits were collected in the order of the values, but the assembly below only moves forward
    // through the text.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.at < b.at; });
    QString filled;
    qsizetype from = 0;
    for (const Hit& hit : hits) {
        // Skips a hit that starts inside a stretch already replaced, such as a placeholder listed
        // twice; otherwise the length passed to mid would be negative, which means the whole rest
        // of the text.
        if (hit.at < from)
            continue;
        filled += text.mid(from, hit.at - from) + hit.value;
        from = hit.at + hit.length;
    }
    return filled + text.mid(from);
}

// Rounds started hours up: 90 minutes left count as 2. Once the deadline has passed the result is
// 0 or negative, 90 minutes late giving -1.
qint64 DashboardFigures::hoursLeft(const QDateTime& deadline, const QDateTime& now)
{
    const qint64 ms = now.msecsTo(deadline);
    return qint64(std::ceil(double(ms) / double(HOUR_MS)));
}

// A negative balance counts as well; only zero or an invalid amount hides the notice.
bool DashboardFigures::overdueShown(const RepProfileVO& profile)
{
    return profile.pastDueBalAmt.isValid() && profile.pastDueBalAmt != Money();
}

// Texts are built even for parts that may stay hidden, except credit and penalty, which remain
// empty unless their flag is set.
DashboardFigures::Summary DashboardFigures::summary(const RepProfileVO& profile,
                                                    const Settings& settings, const Texts& texts)
{
    Summary summary;
    summary.overdueText =
        fillOnce(texts(QStringLiteral("odb_overdue_notice_header")),
                 {{QStringLiteral("{overdueBal}"), currency(profile.pastDueBalAmt)}});
    const QString end =
        Utils::shownDateTime(profile.campaignEndDt, settings.datePattern, settings.timePattern);
    // Both placeholders are filled in a single pass, so the campaign text and the end date cannot
    // disturb each other.
    summary.campaignLine = fillOnce(
        texts(QStringLiteral("odb_acct_summary_body")),
        {{CAMPAIGN_NUMBER, campaignText(texts, profile.currSlsCmpgnNr, profile.currSlsYrNr)},
         {QStringLiteral("{cmpgnEndDt}"), end}});
    summary.creditShown = profile.maxCreditAmt.isValid() && profile.maxCreditAmt > Money() &&
                          settings.marketCode != QLatin1String("PL");
    summary.creditText = summary.creditShown ? currency(profile.maxCreditAmt) : QString();
    // Unless the setting allows negative balances, one below zero is displayed as zero.
    summary.balanceText = currency(
        settings.showNegativeBalance ? profile.currBalAmt : positiveOrZero(profile.currBalAmt));
    summary.penaltyShown = settings.marketCode == QLatin1String("RU");
    if (summary.penaltyShown) {
        summary.penaltyText = currency(positiveOrZero(profile.repPnltyAmt));
        summary.penaltyNote =
            QLatin1Char('(') + texts(QStringLiteral("odb_no_penalty")) + QLatin1Char(')');
    }
    return summary;
}

// The order count comes from listCount, not from the rows; a count of zero or less ends the work
// before the rows are looked at.
DashboardFigures::CustomerTile DashboardFigures::customerTile(int listCount,
                                                              const QList<CustomerRow>& rows,
                                                              const Settings& settings)
{
    CustomerTile tile;
    tile.totalOrders = listCount;
    if (listCount <= 0)
        return tile;
    QDateTime latest;
    for (const CustomerRow& row : rows) {
        // The status matches if it contains "new" anywhere, in upper or lower case.
        if (row.custStatus.contains(QLatin1String("new"), Qt::CaseInsensitive))
            ++tile.newCustomers;
        // The first valid date is taken unconditionally, because latest starts out invalid and
        // must not take part in the comparison.
        if (row.ordDate.isValid() && (!latest.isValid() || row.ordDate > latest))
            latest = row.ordDate;
    }
    tile.mostRecent = dateText(latest, settings.datePattern);
    tile.mostRecentShown = true;
    return tile;
}

// Count and sum come from totals, while the campaign and its deadline come from the row that
// closes first.
DashboardFigures::RepTile DashboardFigures::repTile(const QList<Money>& totals,
                                                    const QList<RepRow>& rows,
                                                    const Settings& settings, const Texts& texts,
                                                    const QDateTime& now)
{
    RepTile tile;
    tile.totalOrders = int(totals.size());
    Money sum;
    // An invalid total still counts as an order but adds zero, so it cannot spoil the sum.
    for (const Money& total : totals)
        sum += total.isValid() ? total : Money();
    tile.totalAmount = currency(sum);
    // Points into rows, which outlives this call. Among equal deadlines the first row wins, and
    // null remains when there are no orders or no valid deadline.
    const RepRow* earliest = nullptr;
    if (!totals.isEmpty()) {
        for (const RepRow& row : rows) {
            if (row.deadline.isValid() && (!earliest || row.deadline < earliest->deadline))
                earliest = &row;
        }
    }
    const QString number = earliest ? earliest->cmpgnNr : QString();
    const QString year = earliest ? earliest->cmpgnYrNr : QString();
    if (earliest) {
        tile.campaignEndDate = dateText(earliest->deadline, settings.datePattern);
        tile.campaignEndTime = dateText(earliest->deadline, settings.timePattern);
        // The comparison is strict and on rounded-up hours: with flagHours at 24, 23.5 hours left
        // round to 24 and do not warn, while 23 hours do. A deadline already past warns for any
        // positive flagHours.
        tile.warning = hoursLeft(earliest->deadline, now) < settings.flagHours;
    }
    // Without a campaign number and year the caption below would hold only a bare dash, so this
    // flag keeps it from being shown.
    tile.campaignEndShown = tile.totalOrders > 0 && !number.isEmpty() && !year.isEmpty();
    tile.caption = fillOnce(texts(QStringLiteral("odb_cmpgn_ends")),
                            {{CAMPAIGN_NUMBER, campaignText(texts, number, year)}});
    return tile;
}

QList<DashboardFigures::CustomerRow> DashboardFigures::customerRows(LocalDataModel* local)
{
    QList<CustomerRow> rows;
    // Without a model the result is empty and so is the list, which leaves the tile with no new
    // customers and no date.
    const SqlResult result = local ? local->getItemsByQuery(CUSTOMER_ROWS) : SqlResult();
    for (const QVariant& entry : result.data) {
        const QVariantMap row = entry.toMap();
        rows.append({row.value(QStringLiteral("custStatus")).toString(),
                     momentOf(row.value(QStringLiteral("ordDate")))});
    }
    return rows;
}

QList<DashboardFigures::RepRow> DashboardFigures::repRows(LocalDataModel* local)
{
    QList<RepRow> rows;
    const SqlResult result = local ? local->getItemsByQuery(REP_ROWS) : SqlResult();
    for (const QVariant& entry : result.data) {
        const QVariantMap row = entry.toMap();
        const QVariant number = row.value(QStringLiteral("cmpgnNr"));
        // A null campaign number becomes an empty text, which repTile takes as a reason to hide
        // the campaign end.
        rows.append({momentOf(row.value(QStringLiteral("onlnOrdSbmsnDt"))),
                     number.isNull() ? QString() : number.toString(),
                     row.value(QStringLiteral("cmpgnYrNr")).toString()});
    }
    return rows;
}
