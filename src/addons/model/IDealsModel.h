#pragma once

#include "addons/model/vo/DealsVO.h"
#include "core/model/IStoredData.h"

#include <QList>
#include <QVariantList>

#include <optional>

// The deals of the day, as the deals screens, the sync and the application controller use
// them. Outcomes arrive as DealsModelEvent.
class IDealsModel : public IStoredData {
public:
    // Fetches the current deals from the gateway.
    virtual void getDeals() = 0;
    // Sends a purchase: product lines {batchId, dealId, variantId, lineNr, qty}, unchanged.
    // False, and nothing sent, while another purchase is out.
    virtual bool submitDeals(const QVariantList& products) = 0;
    // A purchase was sent and its answer has not been read yet.
    virtual bool isSubmitting() const = 0;
    // Stores dealsCollection in place of every stored deal.
    virtual void save() = 0;

    // Absent until the first load or fetch.
    virtual const std::optional<QList<DealsVO>>& dealsCollection() const = 0;
    // The deals the last fetch found that the previous one had not stored.
    virtual int newDealsCount() const = 0;
};
