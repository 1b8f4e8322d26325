#pragma once

#include "PresentationModel.h"

#include <QtQml/qqmlregistration.h>

class IWishlistModel;

// The bag icon's model: the bag's item count, read again on every count change, with a swing
// announced each time.
class IconWithDetailPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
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
    IWishlistModel* m_wishlist = nullptr;
};
