/*
 * Holds the arithmetic and the decisions of the brochure packs step, with no access to screen or
 * models. m_packs and m_quantities run in parallel, one quantity per pack, and setRows() sizes
 * them together. The typed sum plus the order's count is compared with the minimum, while the
 * limit is compared with single rows, and the button and the prompts follow from these
 * comparisons. prepareSend() works out a send's figures without storing them, and commitSend()
 * takes them over later.
 */
#include "BrochurePacksStep.h"

#include <algorithm>
#include <numeric>

namespace {
double numberOf(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Text that is not a number becomes 0 instead of an error, and lineFor() puts that 0 into the
    // line.
    return ok ? value : 0;
}
} // namespace

bool BrochurePacksStep::isOrdersCampaign(const BrochurePackVO& pack, double orderCampaign,
                                         const QString& orderYear)
{
    bool ok = false;
    const double campaign = pack.cmpgnNr.trimmed().toDouble(&ok);
    // Without the test of ok, an unreadable campaign number would count as 0 and could match an
    // order whose campaign is 0.
    return ok && campaign == orderCampaign && pack.cmpgnNrYr == orderYear;
}

int BrochurePacksStep::startingQuantity(const BrochurePackVO& pack, double orderPackCount)
{
    if (orderPackCount != 0 || pack.defaultValue <= 0)
        return 0;
    // The fraction is cut before the cap applies: 2.8 starts at 2 and 1500 at 999.
    return std::min(int(pack.defaultValue), MAX_QUANTITY);
}

int BrochurePacksStep::quantityOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    const bool digits = std::all_of(trimmed.cbegin(), trimmed.cend(),
                                    [](QChar c) { return c >= u'0' && c <= u'9'; });
    // all_of is true for an empty text, so emptiness is tested separately; otherwise the failed
    // conversion below would turn a blank box into 999.
    if (trimmed.isEmpty() || !digits)
        return 0;
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok);
    // After the digit check, a failed conversion means a number too large for qlonglong, so it
    // gets the maximum too. "007" gives 7 and "1200" gives 999, while "-3" has already given 0.
    return ok ? int(std::min<qlonglong>(value, MAX_QUANTITY)) : MAX_QUANTITY;
}

BrochurePacksStep::BrochurePacksStep()
    : m_settings()
{}

BrochurePacksStep::BrochurePacksStep(const Settings& settings)
    : m_settings(settings)
{}

void BrochurePacksStep::setRows(const QList<BrochurePackVO>& packs, const QList<int>& quantities)
{
    m_packs = packs;
    // Rows without a given quantity stay at 0 and surplus quantities are ignored, so both lists
    // keep the same length.
    m_quantities = QList<int>(packs.size(), 0);
    for (int row = 0; row < int(packs.size()) && row < int(quantities.size()); ++row)
        setQuantity(row, quantities.at(row));
}

void BrochurePacksStep::setQuantity(int row, int quantity)
{
    if (row < 0 || row >= int(m_quantities.size()))
        return;
    m_quantities[row] = std::clamp(quantity, 0, MAX_QUANTITY);
}

int BrochurePacksStep::quantity(int row) const
{
    return row >= 0 && row < int(m_quantities.size()) ? m_quantities.at(row) : 0;
}

void BrochurePacksStep::clearQuantities()
{
    std::fill(m_quantities.begin(), m_quantities.end(), 0);
}

int BrochurePacksStep::currentlyAdded() const
{
    return std::accumulate(m_quantities.cbegin(), m_quantities.cend(), 0);
}

// Compared row by row and not as a sum: with a limit of 5, rows of 3 and 4 stay below it, while
// one row of 5 reaches it.
bool BrochurePacksStep::anyAtOrAboveLimit() const
{
    return std::any_of(m_quantities.cbegin(), m_quantities.cend(),
                       [this](int quantity) { return quantity >= m_settings.prodLimit; });
}

bool BrochurePacksStep::anyAboveLimit() const
{
    return std::any_of(m_quantities.cbegin(), m_quantities.cend(),
                       [this](int quantity) { return quantity > m_settings.prodLimit; });
}

QString BrochurePacksStep::buttonLabelKey() const
{
    if (m_settings.outsideFlow)
        return ADD_TO_ORDER;
    return nothingEntered() ? CONTINUE : ADD_AND_CONTINUE;
}

BrochurePacksStep::Action BrochurePacksStep::buttonAction() const
{
    if (m_packs.isEmpty() || nothingEntered())
        return Action::Continue;
    return Action::Add;
}

bool BrochurePacksStep::buttonEnabled() const
{
    // Tested first, so a restricted limit blocks the button both in and outside the flow.
    if (m_settings.restrict && anyAtOrAboveLimit())
        return false;
    if (!m_settings.outsideFlow)
        return true;
    // Requiring an entered quantity also means that, outside the flow, an enabled button always
    // has the action Add.
    return !m_packs.isEmpty() && !nothingEntered();
}

BrochurePacksStep::Prompt BrochurePacksStep::continuePrompt() const
{
    return totalAddedPacks() < m_settings.minPacksRequired ? Prompt::Minimum : Prompt::None;
}

BrochurePacksStep::Prompt BrochurePacksStep::addPrompt() const
{
    // The minimum goes first, so a tap that fails both checks gets the minimum prompt. With 5
    // required, 2 held and 2 typed make 4 and prompt.
    if (totalAddedPacks() < m_settings.minPacksRequired)
        return Prompt::Minimum;
    // A restricted limit has already disabled the button, so this covers the soft limit, where 5
    // of 5 passes and 6 asks.
    if (!m_settings.restrict && anyAboveLimit())
        return Prompt::Quantity;
    return Prompt::None;
}

OfferWishlistItemVO BrochurePacksStep::lineFor(const BrochurePackVO& pack, int quantity) const
{
    OfferWishlistItemVO line;
    // Number and year switch on the same condition, so a line does not mix the two campaigns.
    const bool itemOrderCampaign = m_settings.marketCode.toUpper() == QLatin1String("US") &&
                                   !pack.itemOrderCampaignNum.isEmpty();
    line.campaignNumber = numberOf(itemOrderCampaign ? pack.itemOrderCampaignNum : pack.cmpgnNr);
    line.campaignYear = numberOf(itemOrderCampaign ? pack.itemOrderCampaignYear : pack.cmpgnNrYr);
    line.customerId = QStringLiteral("0");
    line.lineNr = pack.lineNr;
    line.orderType = m_settings.orderType;
    line.quantity = quantity;
    return line;
}

BrochurePacksStep::Send BrochurePacksStep::prepareSend() const
{
    Send send;
    // Counting starts from the packs already held: with 2 held and rows of 0, 3 and 1, there are
    // two lines, itemsAdded is 4 and addedPacks is 6.
    send.addedPacks = m_orderPackCount;
    QStringList products;
    for (int row = 0; row < int(m_packs.size()); ++row) {
        const int entered = m_quantities.at(row);
        if (entered <= 0)
            continue;
        const BrochurePackVO& pack = m_packs.at(row);
        send.lines.append(lineFor(pack, entered));
        send.packItems.insert(pack.lineNr, entered);
        send.addedPacks += entered;
        send.itemsAdded += entered;
        products.append(QLatin1Char(';') + pack.lineNr);
    }
    send.products = products.join(QLatin1Char(','));
    return send;
}

void BrochurePacksStep::commitSend(const Send& send)
{
    // Assigned and not added, because send.addedPacks already contains the order's earlier count.
    m_addedPacks = send.addedPacks;
    m_addedToOrder = send.addedPacks;
    m_orderPackCount = send.addedPacks;
}
