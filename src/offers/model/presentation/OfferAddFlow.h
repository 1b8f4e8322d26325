#pragma once

#include "core/context/PresentationModel.h"
#include "OfferDetailEntry.h"
#include "offers/model/vo/OfferWishlistItemVO.h"
#include "offers/ui/comp/OfferOverlayState.h"
#include "OffersPresentationModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class Event;
class IPageLoadTracker;
class IPendingOrderTypes;
class IProdTypeLimitModel;
class LanguageModel;

// The add sequence of the offer detail pop-overs: the entries and their quantities, the total,
// when add may be tapped, the product-type limit (a restricting one disables add, a warning one
// asks once with the quantity alert), the new-order question, the customer the lines are for,
// the merge through the pop-over's own presentation model and the analytics click. It then
// follows the merge results on the bus and tells the pop-over when to close. The screens keep
// only the look, the slides and the keypad scrolling.
//
// Entries are owned here and shared by handle with every list showing them (buy set, get set,
// all entries), so a quantity typed in one list is the one summed and sent.
class OfferAddFlow : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OffersPresentationModel* presentationModel READ presentationModel WRITE
                   setPresentationModel NOTIFY changed)
    Q_PROPERTY(OfferOverlayState* overlay MEMBER m_overlay NOTIFY changed)
    Q_PROPERTY(QString viewPageName MEMBER m_pageName NOTIFY changed)
    Q_PROPERTY(bool navigationFromMainMenu READ navigationFromMainMenu NOTIFY changed)
    Q_PROPERTY(QVariantList entries READ entryList NOTIFY entriesChanged)
    Q_PROPERTY(QVariantList buyEntries READ buyEntryList NOTIFY entriesChanged)
    Q_PROPERTY(QVariantList getEntries READ getEntryList NOTIFY entriesChanged)
    Q_PROPERTY(int totalQuantity READ totalQuantity NOTIFY quantitiesChanged)
    Q_PROPERTY(bool addEnabled READ addEnabled NOTIFY quantitiesChanged)
    Q_PROPERTY(int prodLimit READ prodLimit NOTIFY changed)
    Q_PROPERTY(bool restricted READ restricted NOTIFY changed)
    Q_PROPERTY(bool showCustomerList READ showCustomerList NOTIFY changed)
public:
    static constexpr int NEW_ORDER_DELAY_MS = 200;
    static inline const QString SECTION = QStringLiteral("Orders");
    static inline const QString VIEW = QStringLiteral("OffersView");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // The opener's data: navigationFromMainMenu, ordType, prodType and the section, as
    // sectionId or as the offrSctnId of product (an offer record, whose items are kept for
    // showBuySet). Looks the limit up once.
    Q_INVOKABLE void configure(const QVariantMap& data);
    // The buy and get entries of the configured offer.
    Q_INVOKABLE void showBuySet();
    // The offer's items (records or maps of their fields). For a buy set only "BUY" and "GET"
    // items get an entry; a product list takes every item.
    Q_INVOKABLE void setItems(const QVariantList& items, bool buySet);
    // A row's box changed its text, also when the row was given its entry.
    Q_INVOKABLE void rowQuantityChanged(OfferDetailEntry* entry, const QString& text);
    // A row's keypad closed: nothing, or 0 or less, puts "0" back.
    Q_INVOKABLE void rowKeypadClosed(OfferDetailEntry* entry);
    Q_INVOKABLE void addTapped();
    // The overlay's addToOrder.
    Q_INVOKABLE void overlayConfirmed();

    OffersPresentationModel* presentationModel() const { return m_pm; }
    void setPresentationModel(OffersPresentationModel* pm);
    bool navigationFromMainMenu() const { return m_fromMenu; }
    const QList<OfferDetailEntry*>& allEntries() const { return m_entries; }
    int totalQuantity() const { return m_total; }
    bool addEnabled() const;
    int prodLimit() const { return m_limit; }
    bool restricted() const { return m_restricted; }
    bool showCustomerList() const;
    // The lines that an add would send, in entry order.
    QList<OfferWishlistItemVO> selection(const QString& orderType, const QString& customer) const;

Q_SIGNALS:
    void changed();
    void entriesChanged();
    void quantitiesChanged();
    // Menu mode: bring the confirmation overlay up.
    void overlayRequested();
    // The pop-over closes now; notify: raise showNotification on it.
    void finished(bool notify);

protected:
    void tearDown() override;

private:
    QVariantList entryList() const;
    QVariantList buyEntryList() const;
    QVariantList getEntryList() const;
    QString text(const QString& key) const;
    QString menuCustomer() const;
    bool softLimitExceeded() const;
    void recount();
    void onQuantityChange(const Event& event);
    void onMergeSuccess();
    void onMergeFailure();
    void finish(bool success);
    void releasePresentationModel();
    void askQuantity();
    void onQuantityConfirmed();
    void askNewOrder();
    void sendWithOverlay();
    void send(const QString& orderType, const QString& customer);
    void trackClick(const QList<OfferWishlistItemVO>& items);

    QPointer<OffersPresentationModel> m_pm;
    QPointer<OfferOverlayState> m_overlay;
    AppConfigModel* m_appConfig = nullptr;
    IPendingOrderTypes* m_orderTypes = nullptr;
    IProdTypeLimitModel* m_limits = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    LanguageModel* m_language = nullptr;
    QString m_pageName;
    bool m_fromMenu = false;
    QString m_ordType;
    QString m_prodType;
    QString m_sectionId;
    QVariantList m_offerItems;
    bool m_buySet = false;
    QList<OfferDetailEntry*> m_entries;
    QList<OfferDetailEntry*> m_buy;
    QList<OfferDetailEntry*> m_get;
    int m_limit = 999;
    bool m_restricted = false;
    int m_total = 0;
    // Whether this pop-over's own merge went out, and whether it succeeded: after that success
    // add stays off until the pop-over closes, so a failed reload cannot merge the items twice.
    bool m_sent = false;
    bool m_merged = false;
    bool m_finished = false;
};
