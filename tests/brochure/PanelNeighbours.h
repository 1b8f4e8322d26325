/*
 * Answers the panel from public fields that a test fills in, and records the campaign keys it asks
 * for and the media it passes back. The viewed brochure is a shared object, so a test can change
 * its fields in place.
 */
#pragma once

#include "brochure/catalogue/model/IViewedBrochure.h"
#include "core/context/Bean.h"
#include "order/model/model/IPendingOrderTypes.h"
#include "profile/model/IBrochureProfile.h"

// The viewed brochure, the profile's order types and the pending orders, as the panel reads
// them; recording what it asked.
class PanelNeighbours : public Bean,
                        public IViewedBrochure,
                        public IBrochureProfile,
                        public IPendingOrderTypes {
public:
    Brochure viewedBrochure() const override { return brochure; }
    int viewedBrochureIndex() const override { return 0; }
    bool recordsSpreadResult(const DownloadProgressVO&) const override { return false; }
    void updateSpreadByObject(const MediaVO& media) override { catalogueFlags.append(media); }

    QString currSlsCmpgnNr() const override { return "7"; }
    QString currSlsYrNr() const override { return "2016"; }
    QList<CampaignsVO> campaigns() const override { return {}; }
    QVariantList itemCampaignArr() const override { return {}; }
    // Returns the whole list whatever the key; unlike CatalogueNeighbours, it does no filtering.
    QList<OrderTypeVO> filterOrderTypByCmpgNr(const QString& key) const override
    {
        keysAsked.append(key);
        return orderTypes;
    }
    int getSelectedOrdrTypIndex(const QList<OrderTypeVO>& list) const override
    {
        // Selects the last entry: three order types give 2, and an empty list gives -1.
        return list.size() - 1;
    }

    bool isOrderTypeExist(double, double, const QString& type) override
    {
        // Only the type decides; the two numbers are ignored.
        return type == existingType;
    }

    // Created up front, so viewedBrochure() isn't null unless a test clears it.
    Brochure brochure = Brochure::create();
    QList<OrderTypeVO> orderTypes;
    mutable QStringList keysAsked;
    QList<MediaVO> catalogueFlags;
    QString existingType;
};
