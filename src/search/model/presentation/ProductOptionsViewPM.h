#pragma once

#include "core/context/PresentationModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantMap>

class AppConfigModel;
class Event;
class GlobalViewManager;
class IItemAvailabilityDetailModel;
class IPendingOrderMergeState;
class IPricingDetailModel;
class LanguageModel;

// The product options screen's model, one per screen: sends the choice for one out-of-stock
// line as a merge and turns the merge's outcome into the screen's next step: back to the list
// while lines are left to decide, on to the pricing or the review when none is, an alert for
// a refused merge, and the saved orders after the merge emptied the order.
class ProductOptionsViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline const QString OPENED_FROM_OPTIONS = QStringLiteral("ProductOptionView");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // choice: {selectionMethod, item, [substituteItemQty]}.
    Q_INVOKABLE void mergeOrderForSubstitution(const QVariantMap& choice);
    // "PricingDetailsView" when the step was entered from the pricing, else "ReviewOrderView".
    Q_INVOKABLE QString nextScreen() const;
    // Pushes the next screen of the checkout with {openFrom: "ProductOptionView"}.
    Q_INVOKABLE void moveOn() const;
    // The alert of an emptied order; its button opens the saved orders.
    Q_INVOKABLE void showOrderEmptied(const QString& message);
    Q_INVOKABLE void back() const;
    Q_INVOKABLE QString text(const QString& key) const;
    // What the line's rule reads; the options screen shows the line's availability always.
    Q_INVOKABLE QVariantMap rowProperties() const;

private:
    void onMergeDone();
    void onNothingLeft();
    void onMergeFailed(const Event& event);
    void onOrderEmptied(const Event& event);
    void openSavedOrders() const;
    void push(const QString& screen, const QVariant& data) const;

    IItemAvailabilityDetailModel* m_model = nullptr;
    AppConfigModel* m_config = nullptr;
    IPendingOrderMergeState* m_orders = nullptr;
    IPricingDetailModel* m_pricing = nullptr;
    LanguageModel* m_language = nullptr;
    GlobalViewManager* m_views = nullptr;
};
