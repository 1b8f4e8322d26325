#pragma once

#include "AddOnStepPM.h"

#include <QtQml/qqmlregistration.h>
#include <QVariantList>

class Event;
class IBrochureShelf;
class IDemoBrochures;
class IDemoItemCount;
class IOfferLists;

// The demo items step, one per screen, in both its forms. The demo offers list: loads the
// offers once (offline: shows what is stored, then the alert), lists the order's campaign's
// demo offers, keeps the quantity the detail pop-overs report, and on their notification adds
// it to the order's demo count for the band; pull to refresh; Continue and back. The demo
// brochure list: the order's campaign's demo brochures, loaded when the brochure list is not,
// opened in the viewer once their spreads are loaded.
class DemoItemsPresentationModel : public AddOnStepPM {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString stepCounter READ stepCounterText NOTIFY configured)
    Q_PROPERTY(QString pageName READ pageName NOTIFY pageNameChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY listChanged)
    Q_PROPERTY(bool listShown READ listShown NOTIFY listChanged)
    Q_PROPERTY(bool emptyShown READ emptyShown NOTIFY listChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
    Q_PROPERTY(int totolQuantity READ totolQuantity NOTIFY quantityChanged)
    Q_PROPERTY(double pullProgress READ pullProgress NOTIFY pullChanged)
    Q_PROPERTY(QVariantList brochures READ brochures NOTIFY brochuresChanged)
    Q_PROPERTY(int startIndex READ startIndex NOTIFY brochuresChanged)
public:
    static constexpr double PULL_TRIGGER = -150;
    static constexpr double PULL_RANGE = 150;
    static constexpr double OUTER_PULL_TRIGGER = -50;
    static inline const QString IS_OFFERS_LOADED = QStringLiteral("isOffersLoaded");

    using AddOnStepPM::AddOnStepPM;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void configure(const QVariantMap& navigation) override;

    // ---- Demo offers list ---------------------------------------------------------------------
    Q_INVOKABLE void activate();
    Q_INVOKABLE void getDemoItemsDetails();
    // "single", "variations" or "" for a tapped row.
    Q_INVOKABLE QString detailFor(const QVariant& row) const;
    // A pop-over added its items: the order's demo count grows; the band's text.
    Q_INVOKABLE QString notificationShown();
    Q_INVOKABLE void continueTapped();
    // The back icon and Previous mark the step, then go back.
    Q_INVOKABLE void backTapped();
    Q_INVOKABLE void pullMoved(double v);
    Q_INVOKABLE void pullReleased();
    Q_INVOKABLE void outerScrolled(double y);

    // ---- Demo brochure list -------------------------------------------------------------------
    // Fills the list, or loads the brochure list first.
    Q_INVOKABLE void activateBrochures();
    Q_INVOKABLE void brochureTapped(int index);
    Q_INVOKABLE void brochureContinueTapped();
    Q_INVOKABLE void brochureBackTapped();

    QString stepCounterText() const;
    QString pageName() const { return m_pageName; }
    QVariantList rows() const { return m_rows; }
    bool listShown() const { return m_listShown; }
    bool emptyShown() const { return m_emptyShown; }
    bool loading() const { return m_loading; }
    int totolQuantity() const { return m_quantity; }
    double pullProgress() const { return m_pullProgress; }
    QVariantList brochures() const { return m_brochures; }
    int startIndex() const { return m_startIndex; }

Q_SIGNALS:
    void pageNameChanged();
    void listChanged();
    void quantityChanged();
    void pullChanged();
    void brochuresChanged();

private:
    QVariantMap campaign() const;
    void readDemoOffers();
    void onPromotionsLoaded();
    void showDemoItemsList();
    void showDemoItemsListFailure();
    void onQuantityReported(const Event& event);
    void markVisited() const;
    void refresh();
    void showDemoBrochureList();
    void onBrochureListLoad();
    void onBrochureDataLoaded();
    void onNoNetwork();
    void viewBrochure(int index);

    IOfferLists* m_lists = nullptr;
    IDemoItemCount* m_demoCount = nullptr;
    IBrochureShelf* m_shelf = nullptr;
    IDemoBrochures* m_demoBrochures = nullptr;
    QString m_pageName = QStringLiteral("Orders:AddDemoItems");
    QVariantList m_rows;
    bool m_listShown = false;
    bool m_emptyShown = false;
    bool m_loading = false;
    bool m_pullArmed = false;
    bool m_continued = false;
    int m_quantity = 0;
    double m_pullProgress = 0;
    QVariantList m_brochures;
    int m_startIndex = 0;
    int m_pendingBrochure = -1;
    bool m_brochuresShown = false;
    // Serves the demo offers list, which shows no brochures.
    bool m_offersList = false;
};
