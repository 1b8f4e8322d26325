/*
 * Keeps one animation factor for the whole process, read from the environment on first use, and
 * scales durations by it; the single instance lets QML bind to the factor.
 */
#include "AnimationSpeed.h"

#include <QJSEngine>

#include <cmath>

namespace {
double readEnvironment()
{
    bool ok = false;
    const double value = qEnvironmentVariable("BEXA_ANIMATION_SPEED").toDouble(&ok);
    return ok && value >= 0 ? value : 1.0;
}

double& current()
{
    static double factor = readEnvironment();
    return factor;
}
} // namespace

double AnimationSpeed::factor()
{
    return current();
}

void AnimationSpeed::setFactor(double factor)
{
    // An infinite, NaN or negative factor counts as 1.
    const double sane = std::isfinite(factor) && factor >= 0 ? factor : 1.0;
    if (current() == sane)
        return;
    current() = sane;
    Q_EMIT instance()->factorChanged();
}

int AnimationSpeed::scaled(int ms)
{
    // At factor 0.5, 250 ms become 125.
    return ms <= 0 ? 0 : int(std::lround(ms * current()));
}

AnimationSpeed* AnimationSpeed::instance()
{
    static AnimationSpeed* const theInstance = new AnimationSpeed;
    return theInstance;
}

AnimationSpeed* AnimationSpeed::create(QQmlEngine*, QJSEngine*)
{
    // Otherwise the QML engine would own the object and delete it while the static pointer lives
    // on.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}
