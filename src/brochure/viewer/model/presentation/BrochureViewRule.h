#pragma once

#include "brochure/catalogue/model/vo/SpreadVO.h"
#include "BrochureViewerPM.h"
#include "core/context/PresentationModel.h"
#include "core/model/RecordListModel.h"
#include "core/time/Scheduler.h"
#include "MediaShare.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class AppConfigModel;
class BexaMobileApp;
class Event;
class GlobalViewManager;
class IBrochureReading;
class IPageLoadTracker;
class IViewedBrochure;
class IWishlistModel;
class LanguageModel;
class NetworkManager;
class PopOverView;
class SpreadsPagerLogic;

// The brochure viewer screen's own state and rules, one per screen: the page list it hands to
// the pager, the carousel and the grid (deep copies of the brochure's spreads, or the mini
// spreads and one "mini" item after them), what the push data and the market settings show,
// the legal-notice timer, the bag line or demo line of an added product, the reading position
// it leaves in the brochure model, the spreads that arrive or are given up, and the screen's
// one analytics record.
//
// The page list holds shared records: the pager replaces an entry by its sequenceIndex and the
// changes made here (network loss) redraw every list that shows the record.
class BrochureViewRule : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BrochureViewerPM* viewer READ viewer WRITE setViewer NOTIFY viewerChanged)
    Q_PROPERTY(QObject* pagerLogic READ pagerLogic WRITE setPagerLogic NOTIFY pagerLogicChanged)
    Q_PROPERTY(RecordListModel* spreads READ spreads CONSTANT)
    Q_PROPERTY(bool isFullView READ isFullView NOTIFY stateChanged)
    Q_PROPERTY(QString pageName READ pageName NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap viewData READ viewData NOTIFY viewDataChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(bool showSteps READ showSteps NOTIFY stateChanged)
    Q_PROPERTY(QString stepText READ stepText NOTIFY stateChanged)
    Q_PROPERTY(bool isDemoBrochureView READ isDemoBrochureView NOTIFY stateChanged)
    Q_PROPERTY(bool isProgressiveDownload READ isProgressiveDownload NOTIFY stateChanged)
    Q_PROPERTY(bool reset READ reset NOTIFY stateChanged)
    Q_PROPERTY(bool searchShown READ searchShown NOTIFY stateChanged)
    Q_PROPERTY(int showBrochureLegalInfo READ showBrochureLegalInfo NOTIFY stateChanged)
    Q_PROPERTY(double legalTimeout READ legalTimeout NOTIFY stateChanged)
    Q_PROPERTY(int showExtrasGallery READ showExtrasGallery NOTIFY stateChanged)
    Q_PROPERTY(QString fullDownLoadSize READ fullDownLoadSize NOTIFY stateChanged)
    Q_PROPERTY(QString campaignNumber READ campaignNumber NOTIFY stateChanged)
    Q_PROPERTY(int storedPageIndex READ storedPageIndex NOTIFY stateChanged)
    Q_PROPERTY(double storedHorizontalPosition READ storedHorizontalPosition NOTIFY stateChanged)
    Q_PROPERTY(QString storedOrientationMode READ storedOrientationMode NOTIFY stateChanged)
    Q_PROPERTY(bool isRepresentative READ isRepresentative NOTIFY stateChanged)
    Q_PROPERTY(bool legalTimerPending READ legalTimerPending NOTIFY legalTimerChanged)
    Q_PROPERTY(bool sizedByStage READ sizedByStage CONSTANT)
public:
    static inline const QString MINI = QStringLiteral("mini");
    static inline const QString FULL_PAGE_NAME = QStringLiteral("Brochure:BrochureOverview");
    static inline const QString MINI_PAGE_NAME = QStringLiteral("Brochure:MiniBrochureLanding");
    static inline const QString SECTION = QStringLiteral("Brochures");
    static inline const QString PROD_TYP = QStringLiteral("REG");
    static constexpr int LEGAL_NOTICE_DELAY_MS = 2000;
    // What the header band and the status bar take off the stage where the stage sizes the
    // screen, and what the status bar alone takes off the view stack.
    static constexpr double STAGE_SCREEN_INSET = 130;
    static constexpr double STAGE_VIEW_STACK_INSET = 40;

    explicit BrochureViewRule(QObject* parent = nullptr);

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    BrochureViewerPM* viewer() const { return m_viewer; }
    void setViewer(BrochureViewerPM* viewer);
    QObject* pagerLogic() const;
    void setPagerLogic(QObject* logic);
    RecordListModel* spreads() const { return m_spreads; }
    bool isFullView() const { return m_isFullView; }
    QString pageName() const { return m_isFullView ? FULL_PAGE_NAME : MINI_PAGE_NAME; }
    QVariantMap viewData() const { return m_viewData; }
    QString title() const;
    bool showSteps() const { return m_showSteps; }
    QString stepText() const;
    bool isDemoBrochureView() const { return m_isDemoBrochureView; }
    bool isProgressiveDownload() const { return m_isProgressiveDownload; }
    bool reset() const { return m_reset; }
    bool searchShown() const;
    int showBrochureLegalInfo() const;
    double legalTimeout() const;
    int showExtrasGallery() const;
    QString fullDownLoadSize() const;
    QString campaignNumber() const;
    int storedPageIndex() const;
    double storedHorizontalPosition() const;
    QString storedOrientationMode() const;
    bool isRepresentative() const;
    bool legalTimerPending() const { return m_legalTimer != 0; }
    // On iOS 7 and later the status bar lies over the stage: the screen follows the stage's
    // size changes and takes its height, and the view stack's, from the stage.
    static bool sizedByStage();
    // {screenHeight, viewStackHeight} for that stage height where the stage sizes the screen;
    // empty elsewhere (the layout sizes both).
    Q_INVOKABLE static QVariantMap stageHeights(double stageHeight);

    // Creation: the data the screen was pushed with (or the popped screen's return object),
    // the page list and the analytics record.
    Q_INVOKABLE void create(const QVariant& navData);
    // Activation, the steps that read the data and the model: online view, reset, demo mode,
    // step line, the download size.
    // navData: the screen's data as it stands at activation.
    Q_INVOKABLE void activate(const QVariant& navData);
    // The pager's strip was drawn: the first time, with showLegalInfo, the timer starts (only
    // with a legalTimeout above 0) and the data is cleared (dataCleared).
    Q_INVOKABLE void stripDrawn();
    Q_INVOKABLE void cancelLegalTimer();
    // The notice, from the timer or a page's icon; nothing while the market hides it.
    Q_INVOKABLE void showLegalNotice();

    // The products panel was opened on a page: the tapped spread's images are kept for the bag
    // lines and the panel's page is recorded.
    Q_INVOKABLE void productsPanelOpened(const QVariantMap& tapData);
    Q_INVOKABLE void trackTabChange(const QString& panelPageName);
    Q_INVOKABLE void trackGalleryOpen();
    // A row's add: in demo mode one merge line to the pending order, else a bag line.
    Q_INVOKABLE void addProduct(const QVariantMap& item);
    Q_INVOKABLE void alertNoCustomer();
    Q_INVOKABLE void alertInvalidQuantity();
    // The grid's own analytics record.
    Q_INVOKABLE QVariantMap gridViewData() const;

    // Leaving for the bag or the find-a-representative screen at the spread in view.
    Q_INVOKABLE void storePosition(int index, double scroll, double width, double height);
    Q_INVOKABLE void findARep(int index, double scroll, double width, double height);
    // A mini brochure's full download: the position is reset, the shelf opens, the queue runs.
    Q_INVOKABLE void downloadFullFromMini(double width, double height);
    Q_INVOKABLE void back();

    // A new customer picker for the product rows, 500 ms before its 1 s slide.
    Q_INVOKABLE void openCustomerPicker(QObject* owner);
    // Whether a brochure is selected: the extras panel opens only then.
    Q_INVOKABLE bool hasSelectedBrochure() const;
    // The extras panel's multimedia rows: SET_FAVORITE {VO, selected} and SEND_MESSAGE.
    Q_INVOKABLE void setFavorite(const QVariant& media, bool selected);
    Q_INVOKABLE void sendMessage(const QVariant& media);
    const MediaShare& mediaShare() const { return m_media; }
    // The screen leaves the stack.
    Q_INVOKABLE void release();

    // The demo merge line and the bag line of a row's item.
    QVariantMap demoLine(const QVariantMap& item) const;
    QVariant bagLine(const QVariantMap& item) const;
    // Entries whose image is awaited (isDownloaded -1) become not available (0).
    QList<std::shared_ptr<SpreadVO>> giveUpAwaitedPages();

    static constexpr int CUSTOMER_PICKER_DELAY_MS = 500;

Q_SIGNALS:
    void viewerChanged();
    void pagerLogicChanged();
    void stateChanged();
    void viewDataChanged();
    void legalTimerChanged();
    // The screen's own data is spent: built again, it opens without it.
    void dataCleared();
    // The spread's fields, for the pager, the carousel and the grid.
    void spreadUpdated(const QVariantMap& spread);
    // The picked customer, for the products panel.
    void customerPicked(const QVariant& customer);

protected:
    void tearDown() override;

private:
    void buildPages();
    void fillViewData();
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& fields);
    void onNetworkStatusChange();
    void onSpreadImage(const Event& event);
    void onBrochureProgress(const Event& event);
    void pushView(const QString& name);
    MediaShare::Raise raiser();
    void alert(const QString& key);
    QString text(const QString& key) const;
    QString orientationOf(double width, double height) const;

    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    IViewedBrochure* m_brochures = nullptr;
    IBrochureReading* m_reading = nullptr;
    IWishlistModel* m_wishlist = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    GlobalViewManager* m_views = nullptr;
    BexaMobileApp* m_app = nullptr;
    QPointer<BrochureViewerPM> m_viewer;
    QPointer<SpreadsPagerLogic> m_pager;
    QPointer<PopOverView> m_picker;
    MediaShare m_media;

    RecordListModel* m_spreads = nullptr;
    QVariantMap m_data;
    QVariantMap m_viewData;
    bool m_isFullView = true;
    bool m_reset = false;
    bool m_isProgressiveDownload = false;
    bool m_showSteps = false;
    bool m_isDemoBrochureView = false;
    bool m_stripDrawn = false;
    bool m_released = false;
    Scheduler::Handle m_legalTimer = 0;
    QString m_fullDownLoadSize = QStringLiteral("0");
    // The spread whose products panel was opened last: small and medium image, stored path
    // and address.
    QString m_smallImagePathLocal;
    QString m_smallImagePath;
    QString m_mediumImagePathLocal;
    QString m_mediumImagePath;
};
