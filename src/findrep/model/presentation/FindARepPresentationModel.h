#pragma once

#include "core/context/PresentationModel.h"
#include "core/events/EventKey.h"
#include "core/time/Scheduler.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

class AddressCSVModel;
class AppConfigModel;
class Event;
class FindRepModel;
class FindRepPickLevels;
class GlobalViewManager;
class IPageLoadTracker;
class ISyncState;
class LanguageModel;
class NetworkManager;

// The find-a-representative screen's model, one per screen that declares it (the result list
// declares its own for the map and privacy links). Turns the typed or picked address into a
// geocoding request, or asks for the device position, follows a found position into a search
// (by position, or by the postal code of the position where searches go by postal code), and
// turns the search outcome into ViewEvent::SHOW_REP_RESULTS or SHOW_NO_REP_RESULTS (not while a
// sync runs, which shares the search). It acts on every such outcome while it lives.
//
// The find screen's own decisions live here too: the fields and pick-list levels the market
// shows, what the find button sends, the search keyword, the error text and the pushes.
class FindARepPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList repProfileList READ repProfileList NOTIFY searchChanged)
    Q_PROPERTY(QVariantList repCountsArray READ repCountsArray NOTIFY searchChanged)
    Q_PROPERTY(bool isNoResult READ isNoResult WRITE setIsNoResult NOTIFY searchChanged)
    Q_PROPERTY(QString searchAddress READ searchAddress WRITE setSearchAddress NOTIFY searchChanged)
    Q_PROPERTY(int totalRepResultsCount READ totalRepResultsCount NOTIFY searchChanged)
    Q_PROPERTY(bool fromMenu READ fromMenu NOTIFY screenChanged)
    Q_PROPERTY(bool noResultVariant READ noResultVariant NOTIFY screenChanged)
    Q_PROPERTY(QString repSearchMode READ repSearchMode NOTIFY screenChanged)
    Q_PROPERTY(QString searchKeyword READ searchKeyword NOTIFY screenChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY screenChanged)
    Q_PROPERTY(bool formShown READ formShown NOTIFY screenChanged)
    Q_PROPERTY(QVariantList formFields READ formFields NOTIFY screenChanged)
    Q_PROPERTY(bool mapMarket READ mapMarket NOTIFY screenChanged)
    Q_PROPERTY(bool cityShown READ cityShown NOTIFY screenChanged)
    Q_PROPERTY(bool stateShown READ stateShown NOTIFY screenChanged)
    Q_PROPERTY(bool countyShown READ countyShown NOTIFY screenChanged)
    Q_PROPERTY(bool postalShown READ postalShown NOTIFY screenChanged)
    Q_PROPERTY(bool findButtonShown READ findButtonShown NOTIFY screenChanged)
    Q_PROPERTY(QList<QObject*> levels READ levels NOTIFY screenChanged)
    Q_PROPERTY(int showRecommendedReps READ showRecommendedReps NOTIFY screenChanged)
public:
    static inline const QString MODE_FIND_A_REP = QStringLiteral("findARep");
    static inline const QString MODE_NEAR_ME = QStringLiteral("findRepNearMe");
    static inline const QString MODE_FIND_MY_REP = QStringLiteral("findMyRep");
    static inline const QString SECTION = QStringLiteral("Find a Representative");
    static inline const QString PAGE_NAME = QStringLiteral("FindARep:LandingPage");
    static constexpr int POSITION_DELAY_MS = 500;

    explicit FindARepPresentationModel(QObject* parent = nullptr);
    ~FindARepPresentationModel() override;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void setUp() override;

    // ---- The search operations ---------------------------------------------------------------
    Q_INVOKABLE void getDeviceGeolocationInfo();
    Q_INVOKABLE void getGeolocationInfo(const QString& city, const QString& state,
                                        const QString& county, const QString& zip,
                                        const QString& level1 = {}, const QString& level2 = {},
                                        const QString& level3 = {});
    Q_INVOKABLE void openPrivacyStatement();
    Q_INVOKABLE void openGooglePrivacyStatement();
    Q_INVOKABLE void launchMap(const QString& title, double scaleFactor, int rangeIndex);
    // The results map page's address; empty unless the setting is an https page (or, in
    // demonstration mode, a packaged one).
    QUrl mapAddress(double scaleFactor, int rangeIndex) const;

    // ---- The find screen -------------------------------------------------------------------
    // Once per screen: the fields, the form and the pick-list levels of the market, and the
    // no-result variant (which clears the search model's flag).
    Q_INVOKABLE void buildScreen();
    Q_INVOKABLE void currentLocationTapped();
    // The fixed fields' texts {city, state, county, zip}.
    Q_INVOKABLE void findTapped(const QVariantMap& fields);
    // The configurable form: whether it validated, and its data.
    Q_INVOKABLE void findByFormTapped(bool valid, const QVariantMap& data);
    Q_INVOKABLE void bannerTapped(const QString& backView);
    Q_INVOKABLE void showResults();
    Q_INVOKABLE void showNoResults(const QString& postalText);
    Q_INVOKABLE void showFieldError();
    Q_INVOKABLE void showWrongFields();
    Q_INVOKABLE void openPickList(int index);
    Q_INVOKABLE void back();
    // The screen's height for the soft keyboard's height (0 when closed).
    Q_INVOKABLE static qreal heightWithKeyboard(qreal storedHeight, qreal keyboardHeight);
    FindRepPickLevels* pickLevels() const { return m_levels; }

    // ---- The result list -------------------------------------------------------------------
    // The rows as records by field name, for the list's row views, each with the address its
    // photo loads from as "photoSource".
    Q_INVOKABLE QVariantList rowMaps(const QVariantList& rows) const;
    // Representative rows of a list, header rows not counted.
    Q_INVOKABLE static int representativeCount(const QVariantList& rows);
    // The page-load data of the result list for the search mode.
    Q_INVOKABLE QVariantMap resultPageLoadData(const QString& mode, const QString& keyword,
                                               int count) const;
    // The list's map mode, kept by the navigation manager: on for a search by location.
    Q_INVOKABLE bool setMapMode(const QString& type);
    Q_INVOKABLE bool mapMode() const;
    // The ring index handed to the map page: that of the model's first row, or 0.
    Q_INVOKABLE int mapRangeIndex() const;
    // A row tap: the profile of the row at index, not in its menu form.
    Q_INVOKABLE void openProfile(const QVariantList& rows, int index, const QString& type,
                                 bool isFindARepResult);

    QVariantList repProfileList() const;
    QVariantList repCountsArray() const;
    bool isNoResult() const;
    void setIsNoResult(bool noResult);
    QString searchAddress() const;
    void setSearchAddress(const QString& address);
    int totalRepResultsCount() const;
    bool fromMenu() const;
    bool noResultVariant() const { return m_noResultVariant; }
    QString repSearchMode() const { return m_repSearchMode; }
    QString searchKeyword() const { return m_searchKeyword; }
    QString errorText() const { return m_errorText; }
    bool formShown() const;
    QVariantList formFields() const;
    bool mapMarket() const;
    bool cityShown() const;
    bool stateShown() const;
    bool countyShown() const;
    bool postalShown() const;
    bool findButtonShown() const;
    QList<QObject*> levels() const;
    int showRecommendedReps() const;

Q_SIGNALS:
    void searchChanged();
    void screenChanged();

protected:
    void tearDown() override;

private:
    QString text(const QString& key) const;
    QString marketCode() const;
    bool isOnline() const;
    bool isSyncing() const;
    bool convertsToZip() const;
    void offlineAlert(const QString& key);
    void track(const QString& linkName);
    void push(const QString& viewClass, const QVariantMap& data = {});
    void setKeywords(const QStringList& keywords);
    void setErrorText(const QString& key);
    void searchFixedFields(const QString& city, const QString& state, const QString& county,
                           const QString& zip, const QStringList& levels);
    void onPositionFound(const Event& event);
    void onZipCodeFound(const Event& event);
    void onPositionAlert(const QString& key);
    void onSearchOutcome(const EventKey& next);

    QPointer<FindRepModel> m_model;
    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    AddressCSVModel* m_addresses = nullptr;
    ISyncState* m_sync = nullptr;
    GlobalViewManager* m_views = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    FindRepPickLevels* m_levels = nullptr;
    Scheduler::Handle m_positionDelay = 0;

    bool m_built = false;
    bool m_noResultVariant = false;
    QString m_repSearchMode;
    QString m_searchKeyword;
    QString m_errorText;
};
