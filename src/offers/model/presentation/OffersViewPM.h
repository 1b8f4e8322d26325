#pragma once

#include "core/context/PresentationModel.h"
#include "core/time/Scheduler.h"
#include "OffersPresentationModel.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class CounterModel;
class Event;
class GlobalViewManager;
class IOfferLists;
class IPageLoadTracker;
class IPendingOrderMergeState;
class IRepProfileModel;
class ISavedOrders;
class LanguageModel;
struct FullRepOrderingVO;

// The offers screen's rules, one per screen: the mode from the navigation data, the tabs, which
// stored offers each tab lists, the download at opening and on a pull, the availability
// answers that replace the list, the free items that hold Continue, which detail pop-over an
// offer opens, the added quantity of the band and the way on to the next step or back.
// Requests go through the screen's own OffersPresentationModel.
class OffersViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OffersPresentationModel* presentationModel MEMBER m_pm NOTIFY changed)
    Q_PROPERTY(bool menuMode READ menuMode NOTIFY changed)
    Q_PROPERTY(bool stepMode READ stepMode NOTIFY changed)
    Q_PROPERTY(bool showSteps MEMBER m_showSteps NOTIFY changed)
    Q_PROPERTY(QString stepCounter READ stepCounter NOTIFY changed)
    Q_PROPERTY(QString pageName READ pageName NOTIFY changed)
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed)
    Q_PROPERTY(QString selectedKey READ selectedKey NOTIFY listChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY listChanged)
    Q_PROPERTY(QString rowLayout READ rowLayout NOTIFY listChanged)
    Q_PROPERTY(bool listShown READ listShown NOTIFY listChanged)
    Q_PROPERTY(bool emptyShown READ emptyShown NOTIFY listChanged)
    Q_PROPERTY(int forcedOfferCount READ forcedOfferCount NOTIFY listChanged)
    Q_PROPERTY(int addedQuantity READ addedQuantity NOTIFY addedChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
    Q_PROPERTY(double pullProgress READ pullProgress NOTIFY pullChanged)
    Q_PROPERTY(bool pullArmed READ pullArmed NOTIFY pullChanged)
public:
    static constexpr int MENU_INDEX = 6;
    static constexpr int TAB_DELAY_MS = 500;
    static constexpr double PULL_TRIGGER = -120;
    static constexpr double PULL_RANGE = 150;
    static constexpr double OUTER_PULL_TRIGGER = -90;
    static inline const QString PLAIN = QStringLiteral("plain");
    static inline const QString INSTANT = QStringLiteral("instant");
    static inline const QString PARTIAL = QStringLiteral("partial");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Once, with the navigation data: the mode, the campaign filter and the tabs.
    Q_INVOKABLE void configure(const QVariantMap& navigation);
    // Each time the screen becomes active.
    Q_INVOKABLE void activate();
    // The tab bar's showTabView: the tab's list follows 500 ms later behind the busy overlay.
    Q_INVOKABLE void tabAnnounced(int index);
    // The detail pop-over a tapped offer opens: {view, data} and, for the product list, its
    // dataProvider ({} for none). Remembers the offer's product type.
    Q_INVOKABLE QVariantMap detailsFor(const QVariant& offer);
    // The band's text with the added quantity.
    Q_INVOKABLE QString bandText() const;
    // A detail pop-over has added items: the shown tab's list is refreshed with the band.
    Q_INVOKABLE void itemsAdded();
    Q_INVOKABLE void continueTapped();
    // The back icon and Previous: the order is marked, and outside menu mode the screen pops.
    Q_INVOKABLE void previousTapped();
    // The list's scroll position, negative while pulled past the top.
    Q_INVOKABLE void pullMoved(double v);
    Q_INVOKABLE void pullReleased();
    // The outer area's scroll position (scrollable only while the empty text shows).
    Q_INVOKABLE void outerScrolled(double y);
    Q_INVOKABLE QString text(const QString& key) const;

    bool menuMode() const { return m_fromMenu; }
    bool stepMode() const { return !m_fromMenu && m_showSteps; }
    QString stepCounter() const;
    QString pageName() const;
    QVariantList tabs() const { return m_tabs; }
    QString selectedKey() const;
    QVariantList rows() const { return m_rows; }
    QString rowLayout() const { return m_layout; }
    bool listShown() const { return m_listShown; }
    bool emptyShown() const { return m_emptyShown; }
    int forcedOfferCount() const { return m_forced; }
    int addedQuantity() const { return m_added; }
    bool loading() const { return m_loading; }
    double pullProgress() const { return m_pullProgress; }
    bool pullArmed() const { return m_pullArmed; }

Q_SIGNALS:
    void changed();
    void listChanged();
    void addedChanged();
    void pullChanged();
    // The tab bar is to select this tab (announced again when it stays).
    void selectTab(int index);

protected:
    void tearDown() override;

private:
    const FullRepOrderingVO& ordering() const;
    QString marketCode() const;
    bool isPresidentsClubMember() const;
    void buildTabs();
    void addTab(const QString& key, const QString& textKey);
    QVariantMap campaign() const;
    QVariantList query(const QStringList& sections, const QStringList& classes, bool onlyAvailable,
                       bool instant = false) const;
    void showTab();
    QVariantList partiallyQualifiedRows();
    void applyEmpty();
    void clearOffersCounter();
    void raiseMenuUpdates();
    void raiseMenuIndex();
    void onOffersDownloaded();
    void onDownloadFailed();
    void onInstantAnswered();
    void onClearanceAnswered();
    void onQuantityReported(const Event& event);
    void markOffersPassed();
    void refresh();

    QPointer<OffersPresentationModel> m_pm;
    IOfferLists* m_lists = nullptr;
    IPendingOrderMergeState* m_orderState = nullptr;
    ISavedOrders* m_orders = nullptr;
    IRepProfileModel* m_profile = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    GlobalViewManager* m_views = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    CounterModel* m_counter = nullptr;

    bool m_fromMenu = false;
    bool m_showSteps = false;
    bool m_outsideFlow = false;
    bool m_notification = false;
    QString m_orderType;
    QVariantMap m_campaign;
    QVariantList m_tabs;
    int m_selected = -1;
    QVariantList m_rows;
    QString m_layout = PLAIN;
    bool m_listShown = false;
    bool m_emptyShown = false;
    int m_forced = 0;
    int m_added = 0;
    bool m_loading = false;
    double m_pullProgress = 0;
    bool m_pullArmed = false;
    QString m_prodType;
    Scheduler::Handle m_tabTimer = 0;
};
