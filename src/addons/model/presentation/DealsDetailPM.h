#pragma once

#include "addons/model/DealPurchase.h"
#include "core/context/PresentationModel.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class Event;
class AppConfigModel;
class IDealsModel;
class IPageLoadTracker;
class IProdTypeLimitModel;
class LanguageModel;
class NetworkManager;

// The model of a deal pop-over, one per pop-over, for both forms: the deal's texts, the
// quantity rule of the add button, the purchase (DealPurchase) built at Add and sent at
// Confirm, and the outcome. A purchase goes out once per showing of the summary overlay; after
// a purchase whose outcome is unknown (no answer, or an unreadable one) the deals are fetched
// again before another can be sent.
class DealsDetailPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant deal READ deal WRITE setDeal NOTIFY dealChanged)
    Q_PROPERTY(int requiredQuantity MEMBER m_requiredQuantity NOTIFY changed)
    Q_PROPERTY(QString saveText MEMBER m_saveText NOTIFY changed)
    Q_PROPERTY(QString webImage READ webImage NOTIFY dealChanged)
    Q_PROPERTY(QString packagedImage READ packagedImage NOTIFY dealChanged)
    Q_PROPERTY(QString retailPriceText READ retailPriceText NOTIFY dealChanged)
    Q_PROPERTY(QString customerPriceText READ customerPriceText NOTIFY dealChanged)
    Q_PROPERTY(QString dealPriceText READ dealPriceText NOTIFY dealChanged)
    Q_PROPERTY(QString savingLine READ savingLine NOTIFY dealChanged)
    Q_PROPERTY(bool withVariants MEMBER m_withVariants NOTIFY changed)
    Q_PROPERTY(QVariantMap pageLoad READ pageLoad NOTIFY changed)
    Q_PROPERTY(bool showsCustomerPrice READ showsCustomerPrice NOTIFY dealChanged)
    Q_PROPERTY(QStringList variantLabels READ variantLabels NOTIFY dealChanged)
    Q_PROPERTY(QVariantList variants READ variants NOTIFY dealChanged)
    Q_PROPERTY(int prodLimit READ prodLimit NOTIFY dealChanged)
    Q_PROPERTY(int totalQuantity READ totalQuantity NOTIFY changed)
    Q_PROPERTY(bool addEnabled READ addEnabled NOTIFY changed)
    Q_PROPERTY(bool canPurchase READ canPurchase NOTIFY changed)
    Q_PROPERTY(QString overlayQuantity READ overlayQuantity NOTIFY changed)
    Q_PROPERTY(QString overlayTotalPrice READ overlayTotalPrice NOTIFY changed)
public:
    static inline const QString SECTION = QStringLiteral("Deal Central");
    static inline const QString PAGE = QStringLiteral("Deal Central:Offer Details");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // The deal as a plain map, for the screens; set as a DealsVO or such a map.
    QVariant deal() const;
    void setDeal(const QVariant& deal);
    QString retailPriceText() const { return currency(QStringLiteral("retailPrice")); }
    QString customerPriceText() const { return currency(QStringLiteral("customerPrice")); }
    QString dealPriceText() const { return currency(QStringLiteral("dealPrice")); }
    QVariantMap pageLoad() const { return pageLoadData(m_withVariants); }
    QString webImage() const;
    QString packagedImage() const;
    bool showsCustomerPrice() const;
    QStringList variantLabels() const;
    QVariantList variants() const;
    int prodLimit() const { return m_prodLimit; }
    int totalQuantity() const { return m_totalQuantity; }
    bool addEnabled() const;
    bool canPurchase() const { return !m_submitting && !m_reloading; }
    QString overlayQuantity() const;
    QString overlayTotalPrice() const;

    Q_INVOKABLE QString text(const QString& key) const;
    // The deal's lines: the amounts in the market's currency format.
    Q_INVOKABLE QString currency(const QString& field) const;
    // The saving as tracked ("Save 50%"), and as shown: in the market's digits and percent sign.
    Q_INVOKABLE QString savingText() const;
    QString savingLine() const;
    // The page-load data: with variants {dealOfferDetails: name:id}, without them
    // {dealOfferDetails: saveText savings% :name:id}.
    Q_INVOKABLE QVariantMap pageLoadData(bool withVariants) const;

    // The rows as [{variantIndex, quantity}] after any quantity change or removal.
    Q_INVOKABLE void countRows(const QVariantList& rows);
    // The single box's text after each change (an empty box reads 0).
    Q_INVOKABLE void countBox(const QString& text);
    // Add: builds the lines; true when the summary overlay may show (a line to send).
    Q_INVOKABLE bool add(const QVariantList& rows);
    Q_INVOKABLE bool addSingle();
    // Confirm in the overlay: records the click and, once per showing, allows the send.
    Q_INVOKABLE bool confirm(bool withVariants);
    // After the overlay slid out: sends the lines, or shows why not.
    Q_INVOKABLE void submitDeals();
    // The summary for the confirmation screen, from a submit summary; raises it as
    // DealsEvents.SHOW_CONFIRMATION_SCREEN.
    Q_INVOKABLE void showConfirmation(const QVariant& submitSummary);
    Q_INVOKABLE void showFailure(const QString& message) const;

    const DealPurchase& purchase() const { return m_purchase; }

Q_SIGNALS:
    void changed();
    void dealChanged();

private:
    static QList<DealPurchase::Row> rowsOf(const QVariantList& rows);
    void setTotal(int total);
    void onSubmitted(const Event& event);
    void onRefused(const Event& event);
    void onOutcomeUnknown();
    void onRenewalRefused();
    void onReloaded();
    // The saving's word, then its number as percent writes it with its digits and sign.
    QString saving(QString (*percent)(const QString& number)) const;

    IDealsModel* m_model = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    IProdTypeLimitModel* m_limits = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    DealPurchase m_purchase;
    int m_requiredQuantity = 0;
    bool m_withVariants = true;
    QString m_saveText;
    int m_prodLimit = 999;
    int m_totalQuantity = 0;
    // The overlay was shown by Add and its Confirm has not acted yet.
    bool m_confirmArmed = false;
    bool m_submitting = false;
    bool m_reloading = false;
};
