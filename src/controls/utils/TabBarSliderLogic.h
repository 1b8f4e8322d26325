#pragma once

#include "core/time/Scheduler.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

// The rules of the tab strip: which tab is selected and when the screen hears of it. A selection
// made in code is shown 200 ms later (or 200 ms after the strip is built, when it came first);
// a tap on another tab is announced at once and shown on the next frame. Showing a selection
// asks the strip to centre the tab (more than two tabs), marks it in the list and raises
// showTabView. Entries are texts or records {label, key}. Indices are checked against the
// list: a selection outside it looks nothing up and marks no tab.
class TabBarSliderLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList dataProvider READ dataProvider WRITE setDataProvider NOTIFY
                   dataProviderChanged)
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(int count READ count NOTIFY tabsChanged)
    Q_PROPERTY(bool built READ isBuilt NOTIFY tabsChanged)
    Q_PROPERTY(bool scrollable READ isScrollable NOTIFY tabsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedValue READ selectedValue NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedKey READ selectedKey NOTIFY selectionChanged)
    Q_PROPERTY(int listSelection READ listSelection NOTIFY listSelectionChanged)
    Q_PROPERTY(QString SHOW_TAB_VIEW MEMBER m_showTabView CONSTANT)
    Q_PROPERTY(QString TAB_BAR_CLICK MEMBER m_tabBarClick CONSTANT)
    Q_PROPERTY(QString BROCHURE_OFFERS MEMBER m_brochureOffers CONSTANT)
    Q_PROPERTY(QString INSTANT_OFFERS MEMBER m_instantOffers CONSTANT)
    Q_PROPERTY(QString OFFER_STORE MEMBER m_offerStore CONSTANT)
    Q_PROPERTY(QString PRESIDENT_CLUB_OFFERS MEMBER m_presidentClubOffers CONSTANT)
    Q_PROPERTY(QString PARTIALLY_QUALIFIED_OFFERS MEMBER m_partiallyQualifiedOffers CONSTANT)
    Q_PROPERTY(QString CLEARANCE_OFFERS MEMBER m_clearanceOffers CONSTANT)
    Q_PROPERTY(QString WEB_EXCLUSIVE_OFFERS MEMBER m_webExclusiveOffers CONSTANT)
    Q_PROPERTY(QString MUST_BUY_OFFERS MEMBER m_mustBuyOffers CONSTANT)
    Q_PROPERTY(QString STATIONERY MEMBER m_stationery CONSTANT)
    Q_PROPERTY(QString SAMPLE MEMBER m_sample CONSTANT)
    Q_PROPERTY(QString SALES_AIDES MEMBER m_salesAides CONSTANT)
    Q_PROPERTY(QString SALES_TOOLS MEMBER m_salesTools CONSTANT)
    Q_PROPERTY(QString INNERWEAR MEMBER m_innerwear CONSTANT)
    Q_PROPERTY(QString TRIAL_SIZES MEMBER m_trialSizes CONSTANT)
    Q_PROPERTY(QString OUTLET_SALES_FLYERS MEMBER m_outletSalesFlyers CONSTANT)
public:
    static inline const QString SHOW_TAB_VIEW = QStringLiteral("showTabView");
    static inline const QString TAB_BAR_CLICK = QStringLiteral("TabBarClick");
    // Keys of the offer tabs.
    static inline const QString BROCHURE_OFFERS = QStringLiteral("brochure_offers");
    static inline const QString INSTANT_OFFERS = QStringLiteral("instant_offers");
    static inline const QString OFFER_STORE = QStringLiteral("offer_store");
    static inline const QString PRESIDENT_CLUB_OFFERS = QStringLiteral("president_club_offers");
    static inline const QString PARTIALLY_QUALIFIED_OFFERS =
        QStringLiteral("partially_qualified_offers");
    static inline const QString CLEARANCE_OFFERS = QStringLiteral("clearance_offers");
    static inline const QString WEB_EXCLUSIVE_OFFERS = QStringLiteral("web_exclusive_offers");
    static inline const QString MUST_BUY_OFFERS = QStringLiteral("must_buy_offers");
    // Product type codes of the sales-tool tabs.
    static inline const QString STATIONERY = QStringLiteral("STNRY");
    static inline const QString SAMPLE = QStringLiteral("SAMP");
    static inline const QString SALES_AIDES = QStringLiteral("SAAID");
    static inline const QString SALES_TOOLS = QStringLiteral("SAAID");
    static inline const QString INNERWEAR = QStringLiteral("INRW");
    static inline const QString TRIAL_SIZES = QStringLiteral("TRSZE");
    static inline const QString OUTLET_SALES_FLYERS = QStringLiteral("OTSLS");

    static constexpr int SHOW_DELAY_MS = 200;
    static constexpr int FRAME_MS = 16;

    explicit TabBarSliderLogic(QObject* parent = nullptr);

    QVariantList dataProvider() const { return m_dataProvider; }
    // Kept until the strip is built; the strip reads it once.
    void setDataProvider(const QVariantList& entries);
    QVariantList tabs() const { return m_tabs; }
    int count() const { return int(m_tabs.size()); }
    bool isBuilt() const { return m_built; }
    bool isScrollable() const { return count() > 2; }

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    QString selectedValue() const { return m_selectedValue; }
    QString selectedKey() const { return m_selectedKey; }
    // The tab the list marks as selected; -1 for none.
    int listSelection() const { return m_listSelection; }

    // The caption of the tab at index: a record's label, else the entry as text.
    Q_INVOKABLE QString captionAt(int index) const;

    // The strip was created: the tabs are read from the data provider, and a selection made
    // before is shown 200 ms later.
    Q_INVOKABLE void build();
    // A tap on the tab at index.
    Q_INVOKABLE void tap(int index);

    // The tabs at least partly inside the viewport [contentX, contentX + viewWidth), ascending.
    Q_INVOKABLE static QList<int> indicesInView(const QList<double>& lefts,
                                                const QList<double>& widths, double contentX,
                                                double viewWidth);
    // One tab among those in view (see the strip's getItemInView).
    Q_INVOKABLE static int itemInView(const QList<int>& inView, int count, bool scrolledAway);

Q_SIGNALS:
    void dataProviderChanged();
    void tabsChanged();
    void selectionChanged();
    void listSelectionChanged();
    // Asks the strip to glide the tab at index to its centre.
    void centreRequested(int index);
    void tabBarClick();
    void showTabView();

private:
    void lookUp();
    void showAfter(int ms);
    void showSelection();
    void setListSelection(int index);
    bool inRange(int index) const { return index >= 0 && index < count(); }

    QVariantList m_dataProvider;
    QVariantList m_tabs;
    bool m_built = false;
    int m_selectedIndex = -1;
    QString m_selectedValue;
    QString m_selectedKey;
    int m_listSelection = -1;

    QString m_showTabView = SHOW_TAB_VIEW;
    QString m_tabBarClick = TAB_BAR_CLICK;
    QString m_brochureOffers = BROCHURE_OFFERS;
    QString m_instantOffers = INSTANT_OFFERS;
    QString m_offerStore = OFFER_STORE;
    QString m_presidentClubOffers = PRESIDENT_CLUB_OFFERS;
    QString m_partiallyQualifiedOffers = PARTIALLY_QUALIFIED_OFFERS;
    QString m_clearanceOffers = CLEARANCE_OFFERS;
    QString m_webExclusiveOffers = WEB_EXCLUSIVE_OFFERS;
    QString m_mustBuyOffers = MUST_BUY_OFFERS;
    QString m_stationery = STATIONERY;
    QString m_sample = SAMPLE;
    QString m_salesAides = SALES_AIDES;
    QString m_salesTools = SALES_TOOLS;
    QString m_innerwear = INNERWEAR;
    QString m_trialSizes = TRIAL_SIZES;
    QString m_outletSalesFlyers = OUTLET_SALES_FLYERS;
};
