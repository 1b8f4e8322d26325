#pragma once

#include "offers/model/vo/OfferWishlistItemVO.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The rules of the sales tools step without the screen: the tabs a market shows, the text of an
// empty tab, which catalogue rows a tab lists, the working values of the entered quantities,
// the action button's label and state in and outside the checkout flow, what the action does
// and the lines an add sends.
class SalesToolsStep {
public:
    static constexpr int MAX_QUANTITY = 999;
    static inline const QString INNERWEAR = QStringLiteral("INRW");
    static inline const QString SAMPLE = QStringLiteral("SAMP");
    static inline const QString TRIAL_SIZES = QStringLiteral("TRSZE");
    static inline const QString SALES_TOOLS = QStringLiteral("SAAID");
    static inline const QString OUTLET_SALES_FLYERS = QStringLiteral("OTSLS");
    static inline const QString STATIONERY = QStringLiteral("STNRY");
    static inline const QString SALES_AIDES = QStringLiteral("SAAID");
    static inline const QString CONTINUE = QStringLiteral("chk_continue");
    static inline const QString ADD_AND_CONTINUE = QStringLiteral("chk_btn_add_and_continue");
    static inline const QString ADD_TO_ORDER = QStringLiteral("chk_btn_add_to_order");

    struct Switches {
        int enableStationery = 1;
        int enableSamples = 1;
        int enableSalesAids = 1;
    };

    struct Tab {
        QString textKey;
        QString key;
    };

    // What the action button does with what is entered.
    enum class Action { NextStep, Confirm, Add, Blocked };

    struct Settings {
        int prodLimit = MAX_QUANTITY;
        bool restrict = false;
        bool outsideFlow = false;
        QString orderType;
        double repOnlyMatCount = 0;
    };

    static QList<Tab> tabs(const QString& marketCode, const Switches& switches);
    static QString emptyTextKey(const QString& key, const QString& marketCode);
    // A catalogue row for sale in the order's campaign (numbers compared as numbers).
    static bool isListed(const QVariantMap& row, double orderCampaign, double orderYear);

    SalesToolsStep();
    explicit SalesToolsStep(const Settings& settings);

    // The rows of the tab now shown, each at quantity 0.
    void setRows(const QVariantList& rows);
    const QVariantList& rows() const { return m_rows; }
    void setQuantity(int row, int quantity);
    int quantity(int row) const;
    void clearQuantities();

    bool noQuantity() const { return enteredTotal() == 0; }
    int enteredTotal() const;
    double newSalesToolCount() const { return m_settings.repOnlyMatCount + enteredTotal(); }
    bool anyAboveLimit() const;

    QString buttonLabelKey() const;
    bool buttonEnabled() const;
    Action action() const;
    // One line per row with a quantity, in list order; customer "0" for none.
    QList<OfferWishlistItemVO> lines(const QString& customerId) const;
    // ";" + line number of each line, joined with ",".
    QString products() const;
    // The add succeeded: the order's count includes what was sent.
    void commitAdd();

private:
    Settings m_settings;
    QVariantList m_rows;
    QList<int> m_quantities;
};
