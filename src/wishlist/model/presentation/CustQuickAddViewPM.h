#pragma once

#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "brochure/catalogue/model/vo/ProductVO.h"
#include "core/context/PresentationModel.h"

#include <QSharedPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class AppConfigModel;
class CustQuickAddModel;
class GlobalViewManager;
class Event;
struct EventKey;
class IPageLoadTracker;
class IQuickAddBrochures;
class LanguageModel;
class WishlistModel;
struct WishlistItemVO;

// The customer's quick add screen's model, one per screen: looks a typed product number up
// among the products of the chosen brochure, decides when Add may be pressed, runs the checks
// of Add in their order and hands the built bag line over with WishlistEvent.ADD_WISHLIST_ITEM.
// It stores nothing; every look-up is a synchronous query of the brochure model, so its
// events have reached the screen before a setter returns.
class CustQuickAddViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString productID READ productID WRITE setProductID NOTIFY productIDChanged)
    Q_PROPERTY(int quantity READ quantity WRITE setQuantity NOTIFY quantityChanged)
    Q_PROPERTY(
        int brochureIndex READ brochureIndex WRITE setBrochureIndex NOTIFY brochureIndexChanged)
    Q_PROPERTY(QString productDesc READ productDesc WRITE setProductDesc NOTIFY productDescChanged)
    Q_PROPERTY(bool addBtnEnabled READ addBtnEnabled NOTIFY addBtnEnabledChanged)
    Q_PROPERTY(bool isError READ isError NOTIFY isErrorChanged)
    Q_PROPERTY(bool allowSearch READ allowSearch NOTIFY wired)
public:
    using PresentationModel::PresentationModel;
    using Brochure = QSharedPointer<BrochureVO>;

    static inline const QString VIEW_PAGE_NAME = QStringLiteral("CustQuickAdd:Landing");

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    QString productID() const { return m_productID; }
    // Looks the number up in the brochure at brochureIndex; nothing while no brochure is held.
    void setProductID(const QString& text);
    int quantity() const { return m_quantity; }
    void setQuantity(int quantity);
    int brochureIndex() const { return m_brochureIndex; }
    void setBrochureIndex(int index);
    QString productDesc() const { return m_productDesc; }
    void setProductDesc(const QString& text);
    bool addBtnEnabled() const { return m_addBtnEnabled; }
    bool isError() const { return m_isError; }
    bool allowSearch() const;

    // The Add rule.
    Q_INVOKABLE void onFieldValidation();
    // The checks of Add, in their order; false stops the add.
    Q_INVOKABLE bool validateItems();
    Q_INVOKABLE void addProductToWishList();
    Q_INVOKABLE void resetView();

    // The drop-down's rows, {label}: one per held brochure.
    Q_INVOKABLE QVariantList brochureEntries() const;
    // The drop-down's pick: it becomes the chosen brochure here, for the product search and
    // in the brochure model. The entered number is not looked up again.
    Q_INVOKABLE void onBrochureSelection(int position);
    // The position preselected on activation: the market's default brochure when the screen
    // was opened with a whole number other than 0 and 1, else the brochure last opened from
    // the brochure list. Its brochure becomes the chosen one.
    Q_INVOKABLE int preselectBrochure(const QVariant& openedWith);
    // The analytics record of a tap on Add, made before any check.
    Q_INVOKABLE void trackAddClick();
    Q_INVOKABLE QVariantMap addClickRecord() const;
    Q_INVOKABLE void pushScreen(const QString& name) const;
    Q_INVOKABLE void popScreen() const;

Q_SIGNALS:
    void wired();
    void productIDChanged();
    void quantityChanged();
    void brochureIndexChanged();
    void productDescChanged();
    void addBtnEnabledChanged();
    void isErrorChanged();

private:
    QList<Brochure> brochures() const;
    Brochure brochureAt(int position) const;
    void chooseBrochure(int position);
    std::optional<ProductVO> lookUp(const BrochureVO& brochure, const QString& number) const;
    bool convertsNumbers() const;
    void setError(bool error);
    bool fail(const EventKey* message);
    WishlistItemVO buildLine(const BrochureVO& brochure, const ProductVO& product) const;
    void onSearchSelectItem(const Event& event);
    QString text(const QString& key) const;

    QString m_productID = QStringLiteral("");
    int m_quantity = 0;
    int m_brochureIndex = 0;
    QString m_productDesc = QStringLiteral("");
    bool m_addBtnEnabled = false;
    bool m_isError = false;
    // The product the last checks of Add found in the selected brochure.
    std::optional<ProductVO> m_checkedProduct;

    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    CustQuickAddModel* m_quickAdd = nullptr;
    IQuickAddBrochures* m_brochures = nullptr;
    WishlistModel* m_wishlist = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    GlobalViewManager* m_views = nullptr;
};
