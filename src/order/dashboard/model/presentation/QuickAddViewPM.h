#pragma once

#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "brochure/catalogue/model/vo/ProductVO.h"
#include "configuration/model/vo/OrderTypeVO.h"
#include "core/context/PresentationModel.h"
#include "offers/model/vo/RepItemVO.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class AppConfigModel;
class BexaMobileApp;
class Event;
class GlobalViewManager;
class IPageLoadTracker;
class IPendingOrderTypes;
class IProdTypeLimitModel;
class IQuickAddBrochures;
class IRepItemQuickLookup;
class IRepProfileModel;
class ISelectedCustomer;
class IWishlistModel;
class LanguageModel;
class PopOverView;
class QuickAddModel;
struct FullRepOrderingVO;
struct WishlistItemVO;

// The quick add screen's model, one per screen: resolves a typed line number against the item
// catalogue (full ordering) and the brochure products, decides when Add may be pressed, runs
// the checks of Add in their order and raises the ready wishlist line. Every look-up is a
// synchronous query; its description events have run before the setter returns.
class QuickAddViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString productID READ productID WRITE setProductID NOTIFY productIDChanged)
    Q_PROPERTY(int quantity READ quantity WRITE setQuantity NOTIFY quantityChanged)
    Q_PROPERTY(
        int brochureIndex READ brochureIndex WRITE setBrochureIndex NOTIFY brochureIndexChanged)
    Q_PROPERTY(QString productDesc READ productDesc WRITE setProductDesc NOTIFY productDescChanged)
    Q_PROPERTY(QString selectedCampaignNumber MEMBER selectedCampaignNumber)
    Q_PROPERTY(QString selectedCampaignYear MEMBER selectedCampaignYear)
    Q_PROPERTY(QString prodTyp MEMBER prodTyp)
    Q_PROPERTY(QString prsnlInd MEMBER prsnlInd)
    Q_PROPERTY(int maxQnty MEMBER maxQnty)
    Q_PROPERTY(bool addBtnEnabled READ addBtnEnabled NOTIFY addBtnEnabledChanged)
    Q_PROPERTY(bool isError READ isError NOTIFY isErrorChanged)
    Q_PROPERTY(bool validationPassed MEMBER validationPassed)
    Q_PROPERTY(bool fullOrdering READ fullOrdering NOTIFY wired)
    Q_PROPERTY(bool allowSearch READ allowSearch NOTIFY wired)
    Q_PROPERTY(bool agreementBox READ agreementBox NOTIFY wired)
public:
    using PresentationModel::PresentationModel;
    using Brochure = QSharedPointer<BrochureVO>;

    static inline const QString VIEW_PAGE_NAME = QStringLiteral("QuickAdd:Landing");
    static constexpr int PICKER_DELAY_MS = 500;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    QString productID() const { return m_productID; }
    // Runs the look-up of the text (see lookUp).
    void setProductID(const QString& text);
    int quantity() const { return m_quantity; }
    void setQuantity(int quantity);
    int brochureIndex() const { return m_brochureIndex; }
    void setBrochureIndex(int index);
    QString productDesc() const { return m_productDesc; }
    void setProductDesc(const QString& text);
    bool addBtnEnabled() const { return m_addBtnEnabled; }
    bool isError() const { return m_isError; }
    bool fullOrdering() const;
    bool allowSearch() const;
    // The personal-use box is offered for a found product.
    bool agreementBox() const;

    Q_INVOKABLE void onFieldValidation();
    Q_INVOKABLE bool validateItems();
    Q_INVOKABLE void addProductToWishList();
    Q_INVOKABLE void resetView();
    Q_INVOKABLE void loadRepProfile();

    // ---- What the screen asks on creation and activation -------------------------------------
    Q_INVOKABLE QString text(const QString& key) const;
    // The order types shown in full ordering: the market's list, or one per campaign when
    // enableOrderListOnShipping is 1.
    QList<OrderTypeVO> shownOrderTypes() const;
    // The first drop-down's entries, {label}: order types (ordTypLbl) or brochures
    // (titleCampaign).
    Q_INVOKABLE QVariantList firstListEntries() const;
    // The first drop-down's position on activation; selects (or, in full ordering, clears)
    // the brochure model's selectedBrochure.
    Q_INVOKABLE int initialPosition();
    // The item campaigns of the order type at that position: {label, year, number}.
    Q_INVOKABLE QVariantList campaignEntries(int position) const;
    // The item campaign entry becomes the chosen one, here and in the brochure model.
    Q_INVOKABLE void chooseCampaign(const QVariantMap& entry);
    // The first drop-down's position becomes the chosen one (and, without full ordering, its
    // brochure the brochure model's selectedBrochure).
    Q_INVOKABLE void chooseFirstEntry(int position);
    // A new order must be confirmed before the order type at that position is taken.
    Q_INVOKABLE bool orderTypeNeedsQuestion(int position);
    // 4 in full ordering, else 3.
    Q_INVOKABLE int menuIndex() const;
    // Segmented ordering is on and the profile lacks its TEVAR data.
    Q_INVOKABLE bool needsProfileReload() const;
    // The quantity limit in full ordering (also maxQnty); 0 without one.
    Q_INVOKABLE int quantityLimit();
    // The customer field's text: the order's customer, the default customer or the prompt.
    Q_INVOKABLE QString initialCustomerText(const QVariant& data) const;
    Q_INVOKABLE QString selectedCustomerText() const;
    Q_INVOKABLE QString defaultCustomerText() const;
    // The checks of the Add button: an alert when the customer is missing or the quantity is
    // out of range, else the analytics record, then the line. Returns the record; empty when
    // an alert stopped it.
    Q_INVOKABLE QVariantMap addTapped(const QString& customerText, const QString& quantityText);
    // The new-order question for the order type at that position: newOrderAccepted or
    // newOrderDeclined follows (the close icon declines; no tap outside or back key closes it).
    Q_INVOKABLE void askNewOrder(int position);
    Q_INVOKABLE void pushScreen(const QString& name) const;
    Q_INVOKABLE void popScreen() const;
    // The customer picker, opening upward after a delay; the one opened before is dropped.
    Q_INVOKABLE void openCustomerPicker();

    // "20" before a text of exactly two characters.
    static QString getFullCmpgnYear(const QString& year);

    QString selectedCampaignNumber = QStringLiteral("");
    QString selectedCampaignYear = QStringLiteral("");
    QString prodTyp = QStringLiteral("REG");
    QString prsnlInd = QStringLiteral("");
    int maxQnty = 99;
    bool validationPassed = false;

Q_SIGNALS:
    void wired();
    void productIDChanged();
    void quantityChanged();
    void brochureIndexChanged();
    void productDescChanged();
    void addBtnEnabledChanged();
    void isErrorChanged();
    void newOrderAccepted(int position);
    void newOrderDeclined();

private:
    // What a look-up found: the catalogue item and whether anything (catalogue or brochure)
    // holds the number.
    struct Found {
        std::optional<RepItemVO> item;
        std::optional<ProductVO> product;
        bool any() const { return item || product; }
    };

    void setError(bool error);
    const FullRepOrderingVO* ordering() const;
    std::optional<OrderTypeVO> chosenOrderType() const;
    bool hasChosenEntry() const;
    Found lookUp(bool forAdd);
    std::optional<RepItemVO> catalogueItem();
    void takeItem(const RepItemVO& item);
    // Visits the brochures of that campaign in list order and stops at the first that holds
    // the number; selectedBrochure and searchedProduct are cleared first.
    std::optional<ProductVO> scanCampaign(double campaignNumber, const QString& year);
    std::optional<ProductVO> lookInBrochure(const Brochure& brochure);
    std::optional<ProductVO> chosenBrochureProduct();
    void clearBrochureSelection();
    void fillLine(WishlistItemVO& line);
    void fillBrochureData(WishlistItemVO& line, const Brochure& brochure,
                          const ProductVO& product) const;
    QVariant lineCustomer();
    QVariantMap clickRecord() const;
    void onSearchSelectItem(const Event& event);
    void onCustomerChange();
    void tearDown() override;
    static QString itemDescription(const RepItemVO& item);

    QString m_productID = QStringLiteral("");
    int m_quantity = 0;
    int m_brochureIndex = 0;
    QString m_productDesc = QStringLiteral("");
    bool m_addBtnEnabled = false;
    bool m_isError = false;
    // A customer was picked on this screen's visit.
    bool m_customerPicked = false;

    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    QuickAddModel* m_quickAdd = nullptr;
    IQuickAddBrochures* m_brochures = nullptr;
    IRepItemQuickLookup* m_catalogue = nullptr;
    IRepProfileModel* m_profile = nullptr;
    ISelectedCustomer* m_customers = nullptr;
    IPendingOrderTypes* m_pendingOrders = nullptr;
    IProdTypeLimitModel* m_limits = nullptr;
    IWishlistModel* m_wishlist = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    BexaMobileApp* m_app = nullptr;
    GlobalViewManager* m_views = nullptr;
    QPointer<PopOverView> m_picker;
};
