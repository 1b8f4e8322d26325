#pragma once

#include "brochure/catalogue/model/IBrochureShelf.h"
#include "core/context/PresentationModel.h"

#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class Event;
class GlobalViewManager;
class IPageLoadTracker;
class ISpreadDownloadManager;
class LanguageModel;
class NetworkManager;

// The model of the brochure landing screen. It turns the carousel's requests into work on the
// brochure model: full downloads behind the Wi-Fi question, mini downloads, the download of all
// brochures, cancels, viewing, deleting a brochure's pages, missing covers, the no-connection
// alerts and the end of the first list load. It writes the model's queue and flags itself and
// lets the model run the queue, which goes on after the screen has gone.
//
// Brochures are addressed by one index, the same in the carousel, in the model's collection and
// in a queue entry. The rows read the model's own records through brochureAt().
class BrochureListViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap carouselSettings READ carouselSettings CONSTANT)
    // The data of the last analytics record, kept as the screen's view data.
    Q_PROPERTY(QVariant viewData READ viewData NOTIFY viewDataChanged)
    // The public profile's vanity name now, for the shares of the carousel.
    Q_PROPERTY(QString vanityName READ vanityName NOTIFY vanityNameChanged)
public:
    using Brochure = IBrochureShelf::Brochure;

    static inline const QString SECTION = QStringLiteral("Brochures");
    static inline const QString LANDING_PAGE = QStringLiteral("Brochure:BrochureLanding");
    static inline const QString LIST_VIEW = QStringLiteral("BrochureListView");
    static inline const QString CLASS_NAME = QStringLiteral("BrochureListViewPM");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // --- Download control.
    Q_INVOKABLE void loadBrochuresData();
    Q_INVOKABLE void initiateFullDownload(int index, bool allBrochures);
    Q_INVOKABLE void initiateMiniDownload(int index);
    Q_INVOKABLE void cancelBrochureDownload(int index);
    Q_INVOKABLE void viewBrochure(int index, bool isMini);
    Q_INVOKABLE void deleteBrochureImages(int index);
    Q_INVOKABLE void resetBrochure(int index);

    // --- What the screen reads and records.
    // The carousel's settings from the user record, the market settings and the public profile.
    QVariantMap carouselSettings() const;
    // 1 for a customer; for a representative 3 with full ordering, else 2.
    Q_INVOKABLE int menuIndex() const;
    Q_INVOKABLE bool holdsBrochures() const;
    Q_INVOKABLE bool initialLoadComplete() const;
    // The non-demo brochures, in the model's order, as records.
    Q_INVOKABLE QVariantList carouselBrochures() const;
    // The model's record at that index now, as a record; empty when there is none.
    Q_INVOKABLE QVariantMap brochureAt(int index) const;
    // The first brochure of that campaign number and two-digit year, else 0; without a request
    // (-1), the model's default campaign when it names a brochure, else 0.
    Q_INVOKABLE int indexToSelect(int campaignNumber, int campaignYear) const;
    QVariant viewData() const { return m_viewData; }
    QString vanityName() const;
    Q_INVOKABLE void trackPageLoad(int index);
    // eventType "FullSize", "SmallSize", "downloadComplete", "view" or "Cancel".
    Q_INVOKABLE void trackClick(const QString& eventType, int index);
    Q_INVOKABLE bool isOnline() const;
    // The landing screen's delete: the pages of the brochure go, the record is reset and saved.
    Q_INVOKABLE void deleteAndReset(int index);
    // Opens the viewer on the brochure (the event's data and isMini flag).
    Q_INVOKABLE void openBrochure(int index, const QVariant& data, bool isMini);
    Q_INVOKABLE void loadBrochureDataFor(int index);
    // The text of a key, its default until the market's translations have arrived.
    Q_INVOKABLE QString text(const QString& key) const;
    // Opening data without a campaign: the order type index goes back to 0 (not saved).
    Q_INVOKABLE void resetOrderTypeIndex();
    // APP_STARTED once the carousel shows brochures, unless the app is already started.
    Q_INVOKABLE void announceStart();
    Q_INVOKABLE void raiseMenuIndex();
    // An empty collection: the progress overlay, and the list load unless the first load has
    // already completed (then the overlay goes at once).
    Q_INVOKABLE void awaitFirstLoad();
    // Whether a representative of a full-ordering market: only then is data loaded on demand.
    Q_INVOKABLE bool loadsDataOnDemand() const;

    // The analytics record of a brochure: campaignYear "20" + two digits, campaignNum,
    // brochureName, brochureType ("Full" when downloaded or downloading in full, "Mini" for the
    // mini edition, else the default).
    static QVariantMap brochureFields(const BrochureVO* brochure, const QString& defaultType);

Q_SIGNALS:
    void viewDataChanged();
    // The public profile was loaded or saved: a name made through the vanity alert shares.
    void vanityNameChanged();
    // ViewEvent.SHOW_BROCHURE_LIST: rebuild the carousel.
    void refreshRequested();
    // ViewEvent.REFRESH_BROCHURE_LIST: delete the selected brochure's pages.
    void deleteRequested();
    // Row updates from the model, with the record as the model holds it now.
    void rowProgress(int index, const QVariantMap& brochure, bool full);
    void rowCancelled(int index, const QVariantMap& brochure);
    void rowDataLoaded(int index, const QVariantMap& brochure);

protected:
    void tearDown() override;

private:
    void track(const QString& view, const QString& action, const QVariantMap& data);
    Brochure brochureOf(int index) const;
    bool isWifi() const;
    bool isSyncing() const;
    void continueDownload();
    void declineDownload();
    void refuseOffline();
    void raiseCancel(const Brochure& brochure, int index);
    void clearUnrequestedOverlays();
    void cancelAllDownloads();
    bool hasOpenEntry(const Brochure& brochure) const;
    bool removeWaitingEntry(const Brochure& brochure);
    void onLoadComplete();
    void onNoNetwork();
    void onDownloadCover(const Event& event);
    void onCoverDownloaded(const Event& event);
    void onProgress(const Event& event, bool full);
    void onCancel(const Event& event);
    void onDataLoaded(const Event& event);
    void reportCoverError(const QString& desc, int code);

    IBrochureShelf* m_shelf = nullptr;
    AppConfigModel* m_config = nullptr;
    NetworkManager* m_network = nullptr;
    ISpreadDownloadManager* m_spreads = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    QVariant m_viewData;
    LanguageModel* m_language = nullptr;
    GlobalViewManager* m_views = nullptr;

    // The full download that waits for the Wi-Fi check.
    Brochure m_waiting;
    int m_waitingIndex = -1;
    bool m_allBrochures = false;
    // The brochure whose missing data a tap asked for, until its answer arrives.
    QString m_dataAskedFor;
};
