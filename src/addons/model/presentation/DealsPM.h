#pragma once

#include "addons/model/vo/DealsVO.h"
#include "core/context/PresentationModel.h"
#include "core/time/Scheduler.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

class AppConfigModel;
class CounterModel;
class GlobalViewManager;
class IDealsModel;
class IPageLoadTracker;
class LanguageModel;
class NetworkManager;

// The deals screen's model, one per screen: the fetch on each visit and on a pull, the menu
// badge, the shown tab's rows built 100 ms after the tab is announced, and which pop-over a
// tapped deal opens. Takes the sync's fetches like its own.
class DealsPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList tabs READ tabs NOTIFY changed)
    Q_PROPERTY(int lastSelectedTab READ lastSelectedTab WRITE setLastSelectedTab NOTIFY changed)
    Q_PROPERTY(bool isNoDealsAvailable READ isNoDealsAvailable NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString pageName READ pageName NOTIFY changed)
    Q_PROPERTY(double pullProgress READ pullProgress NOTIFY pullChanged)
    Q_PROPERTY(bool pullArmed READ pullArmed NOTIFY pullChanged)
public:
    static constexpr int MENU_INDEX = 6;
    static constexpr int LIST_DELAY_MS = 100;
    static constexpr double PULL_TRIGGER = -120;
    static constexpr double PULL_RANGE = 150;
    static inline const QString SECTION = QStringLiteral("Deal Central");
    static inline const QString NO_VARIANT_VIEW = QStringLiteral("DealsDetailNoVariantView");
    static inline const QString VARIANT_VIEW = QStringLiteral("DealsDetailView");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Each time the screen becomes active: menu row, badge cleared, fetch.
    Q_INVOKABLE void activate();
    Q_INVOKABLE void getDeals();
    // The tab strip announced a tab: the list follows 100 ms later.
    Q_INVOKABLE void tabAnnounced(int index);
    // The shown rows' deal; an empty value for the no-deals row.
    Q_INVOKABLE QVariant dealAt(int row) const;
    // The pop-over a tap on the row opens: "" for an inert row.
    Q_INVOKABLE QString detailViewFor(int row) const;
    // Pull to refresh: v is the list's scroll position, negative while pulled down.
    Q_INVOKABLE void pullMoved(double v);
    Q_INVOKABLE void pullReleased();
    Q_INVOKABLE QString text(const QString& key) const;
    // After a purchase: the confirmation screen over this one, with the confirmation summary.
    Q_INVOKABLE void pushConfirmation(const QVariant& summary);

    QStringList tabs() const;
    int lastSelectedTab() const { return m_lastSelectedTab; }
    void setLastSelectedTab(int index);
    bool isNoDealsAvailable() const { return m_noDeals; }
    QVariantList rows() const { return m_rows; }
    QString pageName() const { return m_pageName; }
    double pullProgress() const { return m_pullProgress; }
    bool pullArmed() const { return m_pullArmed; }

Q_SIGNALS:
    void changed();
    void pullChanged();
    // The tab strip is to select lastSelectedTab again.
    void selectTab(int index);

protected:
    void tearDown() override;

private:
    void onDealsLoaded();
    void onDealsFailed();
    void showBadge(int count);
    void fetched(bool found);
    void buildList();
    void showNoDeals();
    QVariantMap rowOf(const DealsVO& deal) const;
    QList<DealsVO> shownDeals() const;

    IDealsModel* m_model = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    CounterModel* m_counter = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    GlobalViewManager* m_views = nullptr;
    int m_lastSelectedTab = -1;
    bool m_noDeals = false;
    QVariantList m_rows;
    QList<DealsVO> m_shown;
    QString m_pageName;
    double m_pullProgress = 0;
    bool m_pullArmed = false;
    Scheduler::Handle m_listTimer = 0;
};
