#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class EventBus;
class Tween;

// The landing splash's behaviour (its look is LandingSplashScreen.qml): shown from device
// preparation until the frame is revealed, it spins a wait indicator; closeSplash stops it and
// slides the logo up to its resting top over the scale factor rounded up to whole seconds,
// then raises AppEvent.LAUNCH_FINISH.
class LandingSplash : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double slideProgress READ slideProgress NOTIFY slideProgressChanged)
    Q_PROPERTY(bool spinning READ isSpinning NOTIFY spinningChanged)
    Q_PROPERTY(double restingTop READ restingTop CONSTANT)
public:
    explicit LandingSplash(QQuickItem* parent = nullptr);

    void setBus(EventBus* bus);
    // 0 while the logo rests where the launch splash showed it, 1 at its resting top.
    double slideProgress() const { return m_slideProgress; }
    bool isSpinning() const { return m_spinning; }
    double restingTop() const;
    // The slide time for a scale factor: 1 s at 1, 2 s above 1 up to 2, 3 s at 3.
    static int slideMs(double scaleFactor);

    Q_INVOKABLE void closeSplash();

Q_SIGNALS:
    void slideProgressChanged();
    void spinningChanged();

private:
    double m_slideProgress = 0;
    bool m_spinning = true;
    QPointer<EventBus> m_bus;
    Tween* m_slide = nullptr;
};
