/*
 * Decides what the sales tools step offers and does, from a market code, a set of switches, the
 * rows of one tab and the quantities entered against them. Quantities sit in a list parallel to
 * the rows, and setRows() replaces both together. Label, button state and action are worked out
 * afresh from that list and the settings at each call, so nothing has to be refreshed after a
 * change. After an add built from lines(), commitAdd() moves the entered total into the order's
 * count.
 */
#include "SalesToolsStep.h"

#include <algorithm>
#include <numeric>

namespace {
// Goes through text, so a stored number 7 and a stored " 7 " both read as 7. A missing, empty or
// unreadable value gives -1.
double numberIn(const QVariantMap& row, const char* name)
{
    bool ok = false;
    const double value = row.value(QLatin1String(name)).toString().trimmed().toDouble(&ok);
    return ok ? value : -1;
}
} // namespace

QList<SalesToolsStep::Tab> SalesToolsStep::tabs(const QString& marketCode, const Switches& switches)
{
    // The five US tabs are fixed and ignore the switches. Elsewhere a tab appears only when its
    // switch is exactly 1, so the list can be empty.
    if (marketCode == QLatin1String("US")) {
        return {{QStringLiteral("chk_slstls_innerwear"), INNERWEAR},
                {QStringLiteral("chk_slstls_samples"), SAMPLE},
                {QStringLiteral("chk_slstls_trial_sizes"), TRIAL_SIZES},
                {QStringLiteral("chk_slstls_sales_tools"), SALES_TOOLS},
                {QStringLiteral("chk_slstls_outlet_flyer"), OUTLET_SALES_FLYERS}};
    }
    QList<Tab> list;
    if (switches.enableStationery == 1)
        list.append({QStringLiteral("chk_slstls_stationery"), STATIONERY});
    if (switches.enableSamples == 1)
        list.append({QStringLiteral("chk_slstls_samples"), SAMPLE});
    if (switches.enableSalesAids == 1)
        list.append({QStringLiteral("chk_slstls_aids"), SALES_AIDES});
    return list;
}

QString SalesToolsStep::emptyTextKey(const QString& key, const QString& marketCode)
{
    if (key == STATIONERY)
        return QStringLiteral("st_no_stat_items");
    if (key == SAMPLE)
        return QStringLiteral("st_no_samp_items");
    // SALES_AIDES and SALES_TOOLS hold the same key, so only the market tells them apart: the US
    // tab falls through to the general text.
    if (key == SALES_AIDES && marketCode != QLatin1String("US"))
        return QStringLiteral("st_no_saaid_items");
    return QStringLiteral("so_no_offers");
}

bool SalesToolsStep::isListed(const QVariantMap& row, double orderCampaign, double orderYear)
{
    if (row.value(QStringLiteral("forSaleInd")).toString().toLower() != QLatin1String("y"))
        return false;
    return numberIn(row, "campaignNumber") == orderCampaign &&
           numberIn(row, "cmpgnYrNr") == orderYear;
}

SalesToolsStep::SalesToolsStep()
    : m_settings()
{}

SalesToolsStep::SalesToolsStep(const Settings& settings)
    : m_settings(settings)
{}

void SalesToolsStep::setRows(const QVariantList& rows)
{
    m_rows = rows;
    // Keeps one quantity per row; lines() indexes this list by row number without a check of its
    // own.
    m_quantities = QList<int>(rows.size(), 0);
}

void SalesToolsStep::setQuantity(int row, int quantity)
{
    // A row outside the list is ignored, and the amount is forced into range: 1200 is kept as 999,
    // -5 as 0.
    if (row >= 0 && row < int(m_quantities.size()))
        m_quantities[row] = std::clamp(quantity, 0, MAX_QUANTITY);
}

int SalesToolsStep::quantity(int row) const
{
    return row >= 0 && row < int(m_quantities.size()) ? m_quantities.at(row) : 0;
}

void SalesToolsStep::clearQuantities()
{
    std::fill(m_quantities.begin(), m_quantities.end(), 0);
}

int SalesToolsStep::enteredTotal() const
{
    return std::accumulate(m_quantities.cbegin(), m_quantities.cend(), 0);
}

// The limit holds for each row, not for the sum: with a limit of 10, two rows of 8 are not above
// it, one row of 11 is.
bool SalesToolsStep::anyAboveLimit() const
{
    return std::any_of(m_quantities.cbegin(), m_quantities.cend(),
                       [this](int quantity) { return quantity > m_settings.prodLimit; });
}

QString SalesToolsStep::buttonLabelKey() const
{
    if (m_settings.outsideFlow)
        return ADD_TO_ORDER;
    return noQuantity() || m_rows.isEmpty() ? CONTINUE : ADD_AND_CONTINUE;
}

bool SalesToolsStep::buttonEnabled() const
{
    // Going over the limit disables the button only under restrict. Inside the flow an empty entry
    // leaves it enabled, because the button then just continues.
    const bool blocked = m_settings.restrict && anyAboveLimit();
    if (m_settings.outsideFlow)
        return !noQuantity() && !blocked;
    return !blocked;
}

SalesToolsStep::Action SalesToolsStep::action() const
{
    // Tested first, so that inside the flow an empty entry moves on; outside it the same entry
    // reaches the next test and is Blocked. With a limit of 10 and a quantity of 12, the result is
    // Blocked under restrict and Confirm without it.
    if (!m_settings.outsideFlow && (m_rows.isEmpty() || noQuantity()))
        return Action::NextStep;
    if (noQuantity() || (m_settings.restrict && anyAboveLimit()))
        return Action::Blocked;
    return anyAboveLimit() ? Action::Confirm : Action::Add;
}

QList<OfferWishlistItemVO> SalesToolsStep::lines(const QString& customerId) const
{
    QList<OfferWishlistItemVO> list;
    for (int row = 0; row < int(m_rows.size()); ++row) {
        if (m_quantities.at(row) <= 0)
            continue;
        const QVariantMap record = m_rows.at(row).toMap();
        OfferWishlistItemVO line;
        line.campaignNumber = numberIn(record, "campaignNumber");
        line.campaignYear = numberIn(record, "cmpgnYrNr");
        line.customerId = customerId.isEmpty() ? QStringLiteral("0") : customerId;
        line.lineNr = record.value(QStringLiteral("lineNr")).toString();
        line.orderType = m_settings.orderType;
        line.quantity = m_quantities.at(row);
        list.append(line);
    }
    return list;
}

QString SalesToolsStep::products() const
{
    QStringList list;
    for (const OfferWishlistItemVO& line : lines(QStringLiteral("0")))
        list.append(QLatin1Char(';') + line.lineNr);
    return list.join(QLatin1Char(','));
}

// Has to run while the sent quantities are still entered, and once per add: a count of 2 with 3
// entered becomes 5, and since the quantities stay, a second call would make it 8.
void SalesToolsStep::commitAdd()
{
    m_settings.repOnlyMatCount = newSalesToolCount();
}
