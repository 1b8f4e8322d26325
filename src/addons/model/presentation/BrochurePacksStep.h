#pragma once

#include "addons/model/vo/BrochurePackVO.h"
#include "offers/model/vo/OfferWishlistItemVO.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// The counts and the button of one visit of the brochure packs step, without the screen: the
// rows' entered quantities, the recount against the market's minimum, the button's label and
// action in and outside the checkout flow, the prompts before a send, the lines a send carries
// and the figures it books.
//
// A send is only prepared here; its figures (the line quantities, addedPacks, addedToOrder) are
// booked by commitSend() once the merge this step sent has succeeded, so an offline, refused or
// dropped send leaves the visit as it was and never marks packs that were not added.
class BrochurePacksStep {
public:
    static constexpr int MAX_QUANTITY = 999;
    static inline const QString CONTINUE = QStringLiteral("chk_continue");
    static inline const QString ADD_AND_CONTINUE = QStringLiteral("chk_btn_add_and_continue");
    static inline const QString ADD_TO_ORDER = QStringLiteral("chk_btn_add_to_order");

    enum class Action { Continue, Add };
    enum class Prompt { None, Minimum, Quantity };

    struct Settings {
        int minPacksRequired = 0;
        int prodLimit = MAX_QUANTITY;
        bool restrict = false;
        bool outsideFlow = false;
        QString marketCode;
        QString orderType;
    };

    // What a send carries and what it books once its merge succeeded.
    struct Send {
        QList<OfferWishlistItemVO> lines;
        // Line number -> quantity, for the order's brchPackItems.
        QVariantMap packItems;
        int addedPacks = 0;
        int itemsAdded = 0;
        // ";" + line number for each line, joined with ",".
        QString products;
    };

    // Same campaign number as numbers ("06" is 6), same year as text ("26" is not "2026").
    static bool isOrdersCampaign(const BrochurePackVO& pack, double orderCampaign,
                                 const QString& orderYear);
    // The row's first quantity: the pack's default while the order holds no pack, else 0.
    static int startingQuantity(const BrochurePackVO& pack, double orderPackCount);
    // A box text as a quantity: digits only, empty is 0, at most 999.
    static int quantityOf(const QString& text);

    BrochurePacksStep();
    explicit BrochurePacksStep(const Settings& settings);

    void setOrderPackCount(double count) { m_orderPackCount = int(count); }
    int orderPackCount() const { return m_orderPackCount; }
    void setRows(const QList<BrochurePackVO>& packs, const QList<int>& quantities);
    int rowCount() const { return int(m_packs.size()); }
    void setQuantity(int row, int quantity);
    int quantity(int row) const;
    void clearQuantities();

    int currentlyAdded() const;
    int totalAddedPacks() const { return m_orderPackCount + currentlyAdded(); }
    bool anyAtOrAboveLimit() const;
    bool anyAboveLimit() const;

    QString buttonLabelKey() const;
    Action buttonAction() const;
    bool buttonEnabled() const;

    Prompt continuePrompt() const;
    Prompt addPrompt() const;

    Send prepareSend() const;
    // The merge of that send succeeded: its figures become the visit's and the order's.
    void commitSend(const Send& send);
    int addedPacks() const { return m_addedPacks; }
    int addedToOrder() const { return m_addedToOrder; }
    // The marking rule: the figure reaches the minimum.
    bool marks(int figure) const { return figure >= m_settings.minPacksRequired; }

private:
    bool nothingEntered() const { return currentlyAdded() == 0; }
    OfferWishlistItemVO lineFor(const BrochurePackVO& pack, int quantity) const;

    Settings m_settings;
    QList<BrochurePackVO> m_packs;
    QList<int> m_quantities;
    int m_orderPackCount = 0;
    int m_addedPacks = 0;
    int m_addedToOrder = 0;
};
