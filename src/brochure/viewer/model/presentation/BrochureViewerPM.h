#pragma once

#include "core/context/PresentationModel.h"
#include "core/events/EventBus.h"
#include "offers/model/vo/OfferWishlistItemVO.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

class AppConfigModel;
class Event;
class IBrochureShelf;
class ICustomerDetailsModel;
class IDemoItemCount;
class IOfferMerge;
class ISpreadDownloadManager;
class IViewedBrochure;
class LanguageModel;
class NetworkManager;
struct SpreadVO;

// The model of the brochure viewer screen, one per screen. It turns the screen's requests for
// spread images into single-spread jobs and announces the images that arrive for the brochure
// on screen; passes that brochure's download progress and the customer picked for it to the
// screen on a dispatcher of its own, which only the screen listens to; asks for the search and
// the legal notice; queues the full download of a mini brochure; and in demo mode merges the
// chosen demo item into the pending order and counts the demo items added.
//
// A spread job carries the screen's own item (a shared handle), which the brochure model,
// registered first, writes the result into before this model hears it.
class BrochureViewerPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString allowSearch READ allowSearch CONSTANT)
    Q_PROPERTY(bool isFindRepViewFromMenu READ isFindRepViewFromMenu WRITE setIsFindRepViewFromMenu
                   NOTIFY isFindRepViewFromMenuChanged)
    Q_PROPERTY(bool isDemoBrochure MEMBER isDemoBrochure NOTIFY isDemoBrochureChanged)
    Q_PROPERTY(bool isDownloadinFullFromMini MEMBER isDownloadinFullFromMini NOTIFY
                   isDownloadinFullFromMiniChanged)
    Q_PROPERTY(EventBus* dispatcher READ dispatcher CONSTANT)
public:
    static inline const QString CLASS_NAME = QStringLiteral("BrochureViewerPM");
    static inline const QString MERGE_TAG = QStringLiteral("brochureView_submitOffer");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    Q_INVOKABLE void showSearch();
    Q_INVOKABLE void showLegalNotice();
    Q_INVOKABLE void initiateFullDownload();
    void submitOffer(const QList<OfferWishlistItemVO>& lines);
    // The lines as records of OfferWishlistItemVO fields.
    Q_INVOKABLE void submitOfferRecords(const QVariantList& lines);

    QString allowSearch() const;
    bool isFindRepViewFromMenu() const;
    void setIsFindRepViewFromMenu(bool fromMenu);
    // Carries ViewEvent's UPDATE_DATA_TO_BROCHURE and UPDATE_CUSTOMER_DATA_TO_BROCHURE.
    EventBus* dispatcher() { return &m_dispatcher; }

    bool isDemoBrochure = false;
    bool isDownloadinFullFromMini = false;

Q_SIGNALS:
    void isFindRepViewFromMenuChanged();
    void isDemoBrochureChanged();
    void isDownloadinFullFromMiniChanged();

private:
    void onDownloadImage(const Event& event);
    void queueSpread(const QVariantMap& request);
    void onSpreadDownloadComplete(const Event& event);
    void onBrochureProgress(const Event& event);
    void onCustomerSelect();
    void onDemoBrochureItemsAddSuccess(const Event& event);
    void onDemoBrochureItemsAddFail();
    void raiseError(const QString& desc, int code);
    QString text(const QString& key) const;

    EventBus m_dispatcher;
    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    IViewedBrochure* m_brochures = nullptr;
    IBrochureShelf* m_shelf = nullptr;
    ISpreadDownloadManager* m_spreads = nullptr;
    ICustomerDetailsModel* m_customers = nullptr;
    IOfferMerge* m_offers = nullptr;
    IDemoItemCount* m_demoItems = nullptr;
};
