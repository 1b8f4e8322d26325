// The app started again after the demonstration representative set a PIN in UK, to the lock
// complete: the splash gone, the PIN pad slid in, its keys laid out and no spinner. Against a
// bare page of one plain row per key pushed on the app's view stack, plus the start's own timed
// steps: the splash's minimum of 1200 ms, its 1000 ms fade and the lock's 1 s slide.

#include "shell/controllers/ApplicationController.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/controllers/ScreenLock.h"
#include "support/DemoScreenBench.h"
#include "support/DemoSignIn.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>

namespace {
const QString PIN = QStringLiteral("2580");

PopOverView* lockOf(DemoScreenBench& bench)
{
    return bench.app().context->get<ApplicationController>()->part<ScreenLock>().lockOverlay();
}

int keysOf(const QQuickItem* lock)
{
    int keys = 0;
    for (int digit = 0; digit <= 9; ++digit)
        keys += DemoScreenBench::named(lock, QStringLiteral("lockKey_%1").arg(digit)) ? 1 : 0;
    return keys;
}

// One start: from the new start to the complete lock; then the PIN typed (untimed), which
// leaves the app on the working screen for the bare page.
double startToLock(DemoScreenBench& bench, int* keys = nullptr)
{
    bench.closeApp();
    QPointer<PopOverView> lock;
    const double ms = bench.measure(
        [&] { bench.startAgain(); },
        [&] {
            lock = lockOf(bench);
            return lock && lock->isOpen() && lock->y() == 0 &&
                   !bench.window()->findChild<QQuickItem*>(QStringLiteral("launchSplash")) &&
                   keysOf(lock) == 10 && DemoScreenBench::isComplete(lock);
        });
    if (ms < 0 || !lock)
        return -1;
    if (keys)
        *keys = keysOf(lock);
    tapPinKeys(bench.window(), bench.touch(), lock, PIN);
    const bool unlocked = bench.waitFor([&] {
        return !lock && bench.navigator()->activeView() &&
               bench.navigator()->activeViewClass() == demoRepresentativeScreen();
    });
    return unlocked && bench.settle() ? ms : -1;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    DemoScreenBench bench;
    if (!bench.start(QStringLiteral("UK")) || !bench.signIn())
        return 1;
    return bench.run(argc, argv,
                     {{
                         .name = "RestartLockOpen",
                         .open = [&](int* keys) { return startToLock(bench, keys); },
                         .baseline = "BarePageOpen",
                         .transition = ViewNavigator::Immediate,
                         .label = "lock screen after a restart",
                         .steps = {{"splash minimum", BexaMobileApp::LAUNCH_SPLASH_MINIMUM_MS},
                                   {"splash fade", BexaMobileApp::SPLASH_FADE_MS},
                                   {"lock slide", ScreenLock::LOCK_SLIDE_S * 1000}},
                         .notOpened = "no lock came up at the next start",
                     }});
}
