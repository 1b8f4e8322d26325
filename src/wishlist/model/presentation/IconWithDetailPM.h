#pragma once

#include "core/context/PresentationModel.h"

#include <QtQml/qqmlregistration.h>

#include <array>

class IWishlistModel;
class Tween;

// The bag icon's model. The count shown is the bag's validated total, read when the icon is
// made and again at the end of each wobble's second step; never the count an event carries,
// which may include refused lines. A count change wobbles the picture: 20 degrees one way,
// 20 the other and back (0.15 s, 0.3 s, 0.15 s, quartic ease-out, through the app's
// animation speed). A change during a wobble starts a new one from the current angle, and the
// earlier wobble's steps never run.
class IconWithDetailPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(double rotation READ rotation WRITE setRotation NOTIFY rotationChanged)
public:
    static constexpr double SWING_DEGREES = 20;
    static constexpr int FIRST_STEP_MS = 150;
    static constexpr int SECOND_STEP_MS = 300;
    static constexpr int LAST_STEP_MS = 150;

    explicit IconWithDetailPM(QObject* parent = nullptr);

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    int count() const { return m_count; }
    double rotation() const { return m_rotation; }
    void setRotation(double degrees);

    // WishlistEvent.SHOW_VIEW.
    Q_INVOKABLE void showView();

Q_SIGNALS:
    void countChanged();
    void rotationChanged();

private:
    void onWishlistCountUpdate();
    void onSecondStepDone();
    void readCount();

    IWishlistModel* m_wishlist = nullptr;
    int m_count = 0;
    double m_rotation = 0;
    std::array<Tween*, 3> m_steps{};
};
