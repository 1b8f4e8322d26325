#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// One factor for every animation of the app: durations are multiplied by it, and 0 makes every
// animation end at once. Read from the environment variable BEXA_ANIMATION_SPEED (default 1),
// so test runs and screenshots never wait for slides and fades.
// QML: NumberAnimation { duration: AnimationSpeed.scaled(500) }
class AnimationSpeed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double factor READ factor WRITE setFactor NOTIFY factorChanged)
public:
    static double factor();
    static void setFactor(double factor);
    // The duration to run for an animation of ms milliseconds; never negative.
    Q_INVOKABLE static int scaled(int ms);

    static AnimationSpeed* instance();
    static AnimationSpeed* create(QQmlEngine*, QJSEngine*);

Q_SIGNALS:
    void factorChanged();

private:
    AnimationSpeed() = default;
};
