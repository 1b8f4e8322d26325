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
//         return bench.run(argc, argv, {{
//             .name = "open",
//             .open = [&](int* rows) {
//                 const double ms = bench.measure([&] { tap the control },
//                                                 [&] { return isComplete(screen()); });
//                 ...given rows, say there how many rows the screen laid out...
//                 ...close what opened, untimed, and wait until it is gone...
//                 return ms;
//             },
//             .baseline = "bare",
//             .label = "screen open",
//             .steps = {{"the screen's own timer", 1200}},
//             .notOpened = "the screen did not open",
//         }});
//     }
//
// measure() times from the tap to the first frame on which the screen is complete: the clock
// starts when tap() is called and again at the first press or touch the window receives, so
// the wait a tap helper spends before it presses is not counted; complete() is asked each time
// a frame is prepared (after its layout pass), and the time is taken when that frame has been
// drawn. isComplete() is the usual test: nothing below the item waits to be laid out, every
// picture is placed or has given up (its placeholder shows), and no spinner (BexaLoader) shows.
// The baseline is a bare page of as many plain rows, pushed on the app's own view stack and
// measured the same way; run() adds the screen's own timed steps to its median, named in
// the output. Each subject opening and each baseline push is one iteration (manual time), the
// repetitions interleaved by RatioReporter.
//
// Worth knowing when writing one (bench/brochure/bench_ProductsPanelOpen.cpp is a full example):
// - Leave a subject's rows at 0 where the screen's rows are not known beforehand: run() opens
//   it once before registering, untimed, which warms what a first opening pays once and tells
//   the number of rows for the bare page.
// - Give isComplete() the part that must be complete: it looks at every item below, those out
//   of view too (a pager's pages beside the one shown keep their spinners).
// - The bare page covers the screen below, which the stack tears down and builds again when the
//   page is popped: each subject iteration waits for its screen again before it taps.
// - Push the bare page with the transition the subject's screen comes with: Default for a
//   pushed screen (its slide counts on both sides), Immediate for an overlay or a panel, whose
//   own slides and delays are the named steps.
// - The timed steps are the screen's own designed waits on the way from the tap (a tap recogniser's
//   wait, a fill timer, a delayed search, a pop-over's delay and slide); name each as its code
//   names it and take the value from its constant where the code has one.
// - start() and signIn() use the tests' QTest helpers; outside a test function they print
//   nothing when a step fails, only the line start() or signIn() writes on stderr.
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

    // A screen a binary opens, timed against its bare page.
    struct Subject {
        std::string name{}; // the subject's benchmark
        // One opening: its milliseconds, below 0 for a failure (which ends the benchmark with an
        // error); given rows, it also says there how many rows the screen laid out.
        std::function<double(int* rows)> open{};
        // The bare page's rows; 0 has them told by one untimed opening first, which also warms
        // what a first opening pays once.
        int rows = 0;
        std::string baseline{}; // the bare page's benchmark
        ViewNavigator::Transition transition = ViewNavigator::Default;
        // The screen lays every row out at once: the bare page is a column
        // (demo_screen_steps::addBareColumn), not a list that makes the rows in view.
        bool column = false;
        const char* label = ""; // the ratio line's
        std::vector<Step> steps{};
        const char* notOpened = ""; // on stderr when the untimed opening shows no rows
    };

    // The rest of a binary's main(): each subject's rows told, the subjects and their bare pages
    // registered in that order and their repetitions run by RatioReporter, note printed (when
    // given), then each subject's ratio line. The binary's exit code: 1 when a subject's rows
    // could not be told or a ratio line could not be had, else 0.
    int run(int argc, char** argv, const std::vector<Subject>& subjects,
            const char* note = nullptr);

    // A benchmark whose every iteration is one opening: once() returns its milliseconds (below
    // 0 for a failure, which ends the benchmark with an error).
    void add(const std::string& name, std::function<double()> once);

private:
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

    double pushBarePage(int rows, ViewNavigator::Transition transition);

    std::unique_ptr<DemoAppRun> m_run;
    QTemporaryDir m_pages;
    QPointingDevice* m_touch = nullptr;
};
