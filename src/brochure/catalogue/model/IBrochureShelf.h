#pragma once

#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "brochure/catalogue/model/vo/DownloadBrochureVO.h"

#include <QList>
#include <QSharedPointer>
#include <QVariantList>

// The brochure list, as the shelf shows it, asks for it and drives its download queue. The
// brochures are the model's own records (shared handles), never copies; the queue and its
// position are the model's own too, which the shelf edits in place.
class IBrochureShelf {
public:
    using Brochure = QSharedPointer<BrochureVO>;

    virtual ~IBrochureShelf() = default;

    // Continues the stored list's cover chain, or asks for the list when none is stored.
    virtual void loadBrochureList() = 0;
    // Sends the list request again.
    virtual void loadBrochures() = 0;
    virtual bool initialLoadComplete() const = 0;
    // The held brochures as records, in list order.
    virtual QVariantList brochureList() const = 0;

    // brochuresCollection: the non-demo brochures first, in carousel order.
    virtual QList<Brochure> shelfBrochures() const = 0;
    virtual QList<Brochure> getNormalBrochureCollection() const = 0;
    virtual Brochure shelfBrochureOfId(const QString& brochureId) const = 0;
    // defaultCampaignIndex, -1 for none.
    virtual int shelfDefaultCampaignIndex() const = 0;
    virtual void getBrochuresData(const Brochure& brochure, int index,
                                  const QString& localCoverPath, const QString& localSmallCoverPath,
                                  bool individual) = 0;
    virtual void saveBrochure(const Brochure& brochure) = 0;
    virtual void updateBrochureDS(const Brochure& brochure, int index) = 0;

    // The download queue. The entry at queuePosition() is the running one; those before it
    // have finished.
    virtual QList<DownloadBrochureVO>& shelfQueue() = 0;
    virtual int queuePosition() const = 0;
    // inState: 0 first list load, 1 page downloads requested, 2 in progress.
    virtual int downloadState() const = 0;
    virtual bool pagesDownloading() const = 0;
    virtual void setPagesDownloading(bool downloading) = 0;
    // Marks the brochure as requested, appends its entry and starts the queue unless a chain
    // runs.
    virtual void addDownloadRequest(const Brochure& brochure, int index, bool full) = 0;
    // Fetches every missing brochure data, then queues all brochures, the selected one first.
    virtual void requestAllBrochures(int selectedIndex) = 0;
    // Stops the transfer and marks every queued brochure cancelled, last entry first.
    virtual void cancelQueue() = 0;
    virtual void stopDownloadInProgress(const Brochure& brochure, int index) = 0;
    virtual void updateCancelledBrochure(const Brochure& brochure, int index) = 0;
    // The brochure the viewer opens: its pages, the selection and the full or mini view.
    virtual void selectForViewing(const Brochure& brochure, int index, bool isMini) = 0;
};
