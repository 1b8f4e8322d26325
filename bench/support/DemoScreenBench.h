#pragma once

#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoAppRun.h"

#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class RatioReporter;

// Tap-to-screen timing in the running demonstration app, for the benchmarks that open a screen.
// The app runs in this process as it ships (the composition root, Main.qml, the app's own log
// set-up and dispatcher, fresh storage, offscreen with the software renderer) and at the app's
// own animation speed, whatever BEXA_ANIMATION_SPEED says, so every slide and timer of the
// screen counts.
//
// A benchmark binary (bench/<feature>/bench_<Screen>Open.cpp, linking bexa_bench_screens):
//
//     int main(int argc, char** argv)
//     {
//         QGuiApplication application(argc, argv);
//         DemoScreenBench bench;
//         if (!bench.start(QStringLiteral("UK")) || !bench.signIn())
//             return 1;
//         // ...reach the screen that holds the control to tap...
//         bench.add("open", [&] {
//             const double ms = bench.measure([&] { tap the control },
//                                             [&] { return DemoScreenBench::isComplete(screen());
//                                             });
//             ...close what opened, untimed, and wait until it is gone...
//             return ms;
//         });
//         bench.addBarePage("bare", rows, ViewNavigator::Default);
//         RatioReporter reporter;
//         reporter.run(argc, argv);
//         return bench.printRatio(reporter, "screen open", "open", "bare", rows,
//                                 {{"the screen's own timer", 1200}}) ? 0 : 1;
//     }
//
// measure() times from the tap to the first frame on which the screen is complete: the clock
// starts when tap() is called and again at the first press or touch the window receives, so
// the wait a tap helper spends before it presses is not counted; complete() is asked each time
// a frame is prepared (after its layout pass), and the time is taken when that frame has been
// drawn. isComplete() is the usual test: nothing below the item waits to be laid out, every
// picture is placed or has given up (its placeholder shows), and no spinner (BexaLoader) shows.
// The baseline is a bare page of as many plain rows, pushed on the app's own view stack and
// measured the same way; printRatio() adds the screen's own timed steps to its median, named in
// the output. Each subject opening and each baseline push is one iteration (manual time), the
// repetitions interleaved by RatioReporter.
class DemoScreenBench {
public:
    using Step = std::pair<std::string, double>; // a timed step of the screen: name, ms

    static constexpr double GOAL = 1.2;
    static constexpr int TIMEOUT_MS = 60000;

    DemoScreenBench();
    ~DemoScreenBench();
    DemoScreenBench(const DemoScreenBench&) = delete;
    DemoScreenBench& operator=(const DemoScreenBench&) = delete;

    // From the first start on fresh storage to the market's user-type screen; false (with a
    // message on stderr) when the app did not get there.
    bool start(const QString& marketCode);
    // The demonstration representative signs in (the PIN 2580) to the screen the market's
    // representatives work on; firstLogin for a market whose sign-in asks for a new password.
    bool signIn(bool firstLogin = false);
    // The app closed, as a user leaves it; startAgain() then starts it on the same storage, as
    // the user's next start (the tap of a measure() of what a start shows). False when no
    // window came up.
    void closeApp();
    bool startAgain();

    RunningApp& app() { return *m_run->running; }
    QQuickWindow* window() const { return m_run->running ? m_run->running->window : nullptr; }
    ViewNavigator* navigator() { return app().navigator(); }
    QPointingDevice* touch() const { return m_touch; }

    // Milliseconds from tap() to the first frame drawn with complete() true; below 0 when that
    // did not come within timeoutMs.
    double measure(const std::function<void()>& tap, const std::function<bool()>& complete,
                   int timeoutMs = TIMEOUT_MS);
    // The app's active screen once it is shown, its transition over and complete.
    bool activeViewIs(const QString& viewClass) const;
    // Waits until the window's scene is still (no layout, loading or animation); false on time-out.
    bool settle(int timeoutMs = TIMEOUT_MS);
    // Waits until condition holds, events running; false on time-out.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = TIMEOUT_MS);

    // Nothing below item waits to be laid out, no picture is still loading and no spinner shows.
    static bool isComplete(const QQuickItem* item);
    // What keeps item from being complete, for a message.
    static QString incompletePart(const QQuickItem* item);
    // The item of that object name below root, repeater rows included; null when there is none.
    static QQuickItem* named(const QQuickItem* root, const QString& name);

    // A benchmark whose every iteration is one opening: once() returns its milliseconds (below
    // 0 for a failure, which ends the benchmark with an error).
    void add(const std::string& name, std::function<double()> once);
    // The baseline benchmark: a bare page of rows plain rows pushed on the view stack with that
    // transition, timed until its rows are laid out, then popped (untimed) back to the screen
    // that was active, which is waited for.
    void addBarePage(const std::string& name, int rows,
                     ViewNavigator::Transition transition = ViewNavigator::Default);

    // The ratio line of subject against baseline + steps, goal GOAL; false when either did not
    // run.
    static bool printRatio(const RatioReporter& reporter, const char* label,
                           const std::string& subject, const std::string& baseline, int rows,
                           const std::vector<Step>& steps);

private:
    double pushBarePage(int rows, ViewNavigator::Transition transition);

    std::unique_ptr<DemoAppRun> m_run;
    QTemporaryDir m_pages;
    QPointingDevice* m_touch = nullptr;
};
