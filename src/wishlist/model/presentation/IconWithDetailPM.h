#pragma once

#include "PresentationModel.h"
#include "Scheduler.h"

#include <QtQml/qqmlregistration.h>

class IWishlistModel;

// The bag icon's model: the bag's item count, read again on every count change, with a swing
// announced each time; 450 ms later, when the icon has swung to its other side, the product
// rows collapse (ViewEvent.COLLAPSE_PRODUCT_LIST) and the new count shows.
class IconWithDetailPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    static constexpr int SWING_MS = 450;

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    int count() const;
    // WishlistEvent.SHOW_VIEW.
    Q_INVOKABLE void showView();

Q_SIGNALS:
    void countChanged();
    void swing();

private:
    void onRefreshCount();

    IWishlistModel* m_wishlist = nullptr;
    Scheduler::Handle m_settle = 0;
};
