#pragma once

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The offer lists as the offers screen and the checkout's demo items load and read them. Each
// load ends in its OffersModelEvent.
class IOfferLists {
public:
    virtual ~IOfferLists() = default;
    virtual void getPromotions() = 0;
    virtual void getSegmentedOffers() = 0;
    virtual void getInstantOffers() = 0;
    virtual void getClearanceOffers() = 0;
    // New instant offers found by the last promotions load.
    virtual int newOffersCount() const = 0;
    // The offers screen's instant tab has shown them.
    virtual void setNewOffersCount(int count) = 0;
    // Plain rows of the stored offers (see OfferQuery); campaign {selectedCmpgnYrNr,
    // selectedCmpgnNr} or empty.
    virtual QVariantList getOfferData(const QStringList& sections, const QStringList& classes,
                                      bool onlyAvailable = false, const QVariantMap& campaign = {},
                                      bool instant = false) = 0;
};
