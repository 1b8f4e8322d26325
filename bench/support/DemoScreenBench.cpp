/*
 * Times how long a screen of the running app takes from the press to the first swapped frame that
 * shows it complete, and sets that against a bare list of equally many rows. run() first learns
 * each subject's row count, then registers the subject and its baseline as benchmarks, runs them
 * and prints the ratios. Completeness is judged by walking the item tree for pending layout,
 * loading content and visible spinners. The app lives in m_run, so start() must come before
 * anything that touches the window or the navigator.
 */
#include "DemoScreenBench.h"

#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/model/PersistenceModel.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/utils/AnimationSpeed.h"
#include "support/DemoMarket.h"
#include "support/DemoScreenSteps.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"
#include "support/RatioReporter.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {
// One name in three roles: the QML file's base name, the key in the screen registry, and the view
// class that pushBarePage() waits for.
const QString BARE_PAGE = QStringLiteral("BenchBarePage");

// A screen of plain rows, each a text and a divider, in a list that makes the rows in view.
const QByteArray barePage = R"(
import QtQuick
import Bexa.Shell
MobileView {
    objectName: "benchBarePage"
    ListView {
        objectName: "benchBareRows"
        anchors.fill: parent
        model: navData ? navData.rows : 0
        delegate: Item {
            required property int index
            width: ListView.view.width
            height: 48
            Text { x: 15; y: 14; text: "Row " + (parent.index + 1) }
            Rectangle { y: 47; width: parent.width; height: 1; color: "#CCCCCC" }
        }
    }
}
)";

// Types declared in QML get generated class names, such as the type's name followed by _QMLTYPE_
// and a number, so an exact comparison would miss them. The walk up the superclasses also finds
// types derived from the one sought.
bool startsWith(const QMetaObject* meta, const char* prefix)
{
    for (; meta; meta = meta->superClass()) {
        if (qstrncmp(meta->className(), prefix, qstrlen(prefix)) == 0)
            return true;
    }
    return false;
}

// A picture of Qt's or the app's own (CachedImage), or a loader, whose status is Loading.
bool stillLoading(const QQuickItem* item)
{
    return quick_settle::propertyIs(item, "status", "Loading");
}

// isVisible() already takes hidden parents into account. A spinner that is still visible but has
// opacity 0 does not count as shown.
bool spinnerShown(const QQuickItem* item)
{
    return item->isVisible() && item->opacity() > 0 && startsWith(item->metaObject(), "BexaLoader");
}

// Searches depth first and returns the first item with a layout pass pending, content loading or a
// spinner showing. Null means that the whole tree is complete.
const QQuickItem* incompleteBelow(const QQuickItem* item)
{
    if (QQuickTest::qIsPolishScheduled(item) || stillLoading(item) || spinnerShown(item))
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (const QQuickItem* child : children) {
        if (const QQuickItem* found = incompleteBelow(child))
            return found;
    }
    return nullptr;
}

// The clock restarts at the first press or touch the window receives.
class PressClock : public QObject {
public:
    explicit PressClock(QElapsedTimer& clock)
        : m_clock(clock)
    {}

protected:
    // Only the first press restarts the clock, so a tap made of several events is timed from its
    // beginning. The event is passed on, and the window handles it as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!m_pressed && (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin)) {
            m_pressed = true;
            m_clock.start();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer& m_clock;
    bool m_pressed = false;
};
} // namespace

DemoScreenBench::DemoScreenBench()
{
    AnimationSpeed::setFactor(1.0);
    m_touch = QTest::createTouchDevice();
    // The page is written to a file because the registry takes a URL. The file has to stay in
    // m_pages for as long as the page may be pushed.
    QFile page(m_pages.filePath(BARE_PAGE + QStringLiteral(".qml")));
    if (page.open(QIODevice::WriteOnly))
        page.write(barePage);
    ScreenRegistry::instance().add(BARE_PAGE, QUrl::fromLocalFile(page.fileName()));
}

DemoScreenBench::~DemoScreenBench() = default;

bool DemoScreenBench::start(const QString& marketCode)
{
    m_run = std::make_unique<DemoAppRun>();
    if (!m_run->started()) {
        std::fprintf(stderr, "the app did not start\n");
        return false;
    }
    chooseDemoMarket(app(), marketCode);
    // The outcome of choosing the market is read from QTest's failure state, not from a return
    // value.
    if (QTest::currentTestFailed()) {
        std::fprintf(stderr, "market %s was not chosen\n", qPrintable(marketCode));
        return false;
    }
    return true;
}

bool DemoScreenBench::signIn(bool firstLogin)
{
    signInDemoRepresentative(app(), m_touch, firstLogin);
    if (QTest::currentTestFailed() || !settle()) {
        std::fprintf(stderr, "the representative did not sign in\n");
        return false;
    }
    return true;
}

// Only the running app is dropped; m_run stays, so startAgain() can place a new app in it. The
// static state is reset after the app is gone, so the next start does not inherit it.
void DemoScreenBench::closeApp()
{
    AlertManager::closeAlert();
    m_run->running.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
}

bool DemoScreenBench::startAgain()
{
    // The new app is constructed before the pointer releases the one it held, so closeApp() must
    // come first or two would exist at once.
    m_run->running = std::make_unique<RunningApp>();
    return window() != nullptr;
}

// Returns milliseconds, or -1 when no complete frame was swapped in time. A frame counts in two
// steps: complete() holds while the frame is prepared, then that frame is swapped. If the third
// frame is the first to pass and its swap is handled 212.4 ms after the press, the result is
// 212.4.
double DemoScreenBench::measure(const std::function<void()>& tap,
                                const std::function<bool()>& complete, int timeoutMs)
{
    QElapsedTimer clock;
    QEventLoop loop;
    bool prepared = false;
    double at = -1;
    QList<QMetaObject::Connection> connections;
    PressClock pressClock(clock);
    QQuickWindow* watched = nullptr;
    // Called before and after the tap, since the tap itself may create the window, as starting the
    // app does. A window that is already watched is not hooked a second time.
    const auto watch = [&] {
        if (!window() || window() == watched)
            return;
        watched = window();
        watched->installEventFilter(&pressClock);
        // The frame being prepared shows what complete() sees after its layout pass.
        connections << QObject::connect(watched, &QQuickWindow::afterAnimating, &loop, [&] {
            if (!prepared)
                prepared = complete();
        });
        connections << QObject::connect(watched, &QQuickWindow::frameSwapped, &loop, [&] {
            // Frames swapped before the screen was complete are ignored, and a time once taken is
            // not overwritten by later frames.
            if (!prepared || at >= 0)
                return;
            at = double(clock.nsecsElapsed()) / 1e6;
            loop.quit();
        });
    };
    watch();
    // Started before the tap so that actions without a press, such as pushing a view directly, are
    // timed from here; PressClock restarts it when a press arrives.
    clock.start();
    tap();
    watch();
    // A screen can become complete without a change that asks for a frame; then one is asked.
    QTimer poll;
    poll.setInterval(16);
    // This only asks for a frame. The time still comes from the swap, so the interval of the poll
    // is not itself taken as the result.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (at < 0 && window() && complete())
            window()->update();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // If the tap processes events, the frame may already have been swapped. Quitting a loop that
    // is not yet running has no effect, so entering it then would mean waiting for the deadline.
    if (at < 0) {
        poll.start();
        deadline.start(timeoutMs);
        loop.exec();
    }
    // The connected lambdas refer to local variables of this call, so they must not outlive it.
    for (const QMetaObject::Connection& connection : connections)
        QObject::disconnect(connection);
    // The window may have been replaced or closed meanwhile; the old pointer is used only if it is
    // still the current window.
    if (watched && window() == watched)
        watched->removeEventFilter(&pressClock);
    return at;
}

bool DemoScreenBench::activeViewIs(const QString& viewClass) const
{
    ViewNavigator* navigator = m_run->running->navigator();
    QQuickItem* view = navigator->activeView();
    return view && navigator->activeViewClass() == viewClass && isComplete(view);
}

bool DemoScreenBench::settle(int timeoutMs)
{
    return window() && waitUntilSettled(window(), timeoutMs);
}

bool DemoScreenBench::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

bool DemoScreenBench::isComplete(const QQuickItem* item)
{
    return item && !incompleteBelow(item);
}

// Names the item that keeps isComplete() from being true, for messages about a screen that did not
// finish.
QString DemoScreenBench::incompletePart(const QQuickItem* item)
{
    if (!item)
        return QStringLiteral("no item");
    const QQuickItem* found = incompleteBelow(item);
    return found ? quick_settle::describe(found) : QStringLiteral("nothing");
}

QQuickItem* DemoScreenBench::named(const QQuickItem* root, const QString& name)
{
    return const_cast<QQuickItem*>(findItemNamed(root, name));
}

int DemoScreenBench::run(int argc, char** argv, const std::vector<Subject>& subjects,
                         const char* note)
{
    std::vector<int> rows;
    for (const Subject& subject : subjects) {
        int told = subject.rows;
        // A given row count is used as it stands. Otherwise the subject is opened once to report
        // it: with rows 0, an opening that returns 350 ms and reports 1200 gives 1200. A negative
        // time or a count still at 0 ends the run before any benchmark is registered.
        if (told <= 0 && (subject.open(&told) < 0 || told <= 0)) {
            std::fprintf(stderr, "%s\n", subject.notOpened);
            return 1;
        }
        rows.push_back(told);
    }
    for (size_t i = 0; i < subjects.size(); ++i) {
        const Subject& subject = subjects[i];
        // The null argument tells open that the row count is not wanted this time.
        add(subject.name, [open = subject.open] { return open(nullptr); });
        // The baseline takes the row count and transition of its subject, so the two differ in
        // content and not in size or animation.
        if (subject.column)
            demo_screen_steps::addBareColumn(*this, subject.baseline, rows[i], subject.transition);
        else
            addBarePage(subject.baseline, rows[i], subject.transition);
    }
    RatioReporter reporter;
    reporter.run(argc, argv);
    if (note)
        std::printf("%s\n", note);
    bool printed = true;
    for (size_t i = 0; i < subjects.size(); ++i) {
        const Subject& subject = subjects[i];
        // printRatio() stands left of the && so that it is called for every subject, even after
        // one has failed.
        printed = printRatio(reporter, subject.label, subject.name, subject.baseline, rows[i],
                             subject.steps) &&
                  printed;
    }
    return printed ? 0 : 1;
}

// The time comes from once() and not from the benchmark's own clock, so preparing and going back
// are left out. One iteration per repetition makes each opening a sample of its own for the
// median. SetIterationTime() takes seconds: 250 ms is passed as 0.25.
void DemoScreenBench::add(const std::string& name, std::function<double()> once)
{
    benchmark::RegisterBenchmark(name.c_str(),
                                 [once = std::move(once)](benchmark::State& state) {
                                     for (auto _ : state) {
                                         const double ms = once();
                                         if (ms < 0) {
                                             state.SkipWithError("the screen never completed");
                                             return;
                                         }
                                         state.SetIterationTime(ms / 1000);
                                     }
                                 })
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

void DemoScreenBench::addBarePage(const std::string& name, int rows,
                                  ViewNavigator::Transition transition)
{
    add(name, [this, rows, transition] { return pushBarePage(rows, transition); });
}

// Leaves the navigator on the view it started from, so repetitions begin alike. Settling first
// keeps unfinished work of that view out of the figure.
double DemoScreenBench::pushBarePage(int rows, ViewNavigator::Transition transition)
{
    ViewNavigator* stack = navigator();
    const QString below = stack->activeViewClass();
    if (!settle())
        return -1;
    const double ms = measure(
        [&] {
            stack->pushView(BARE_PAGE, QVariantMap{{QStringLiteral("rows"), rows}}, transition);
        },
        [&] {
            // The list's count covers all rows, although only those in view have items, so this
            // checks that the row number reached the model.
            QQuickItem* list = named(stack->activeView(), QStringLiteral("benchBareRows"));
            return activeViewIs(BARE_PAGE) && list && list->property("count").toInt() == rows;
        });
    // Popped without a transition. If the former view does not return and settle, the result is -1
    // despite a valid time, because the next opening would start from a different state.
    stack->popView(ViewNavigator::Immediate);
    if (!waitFor([&] { return stack->activeView() && stack->activeViewClass() == below; }) ||
        !settle())
        return -1;
    return ms;
}

bool DemoScreenBench::printRatio(const RatioReporter& reporter, const char* label,
                                 const std::string& subject, const std::string& baseline, int rows,
                                 const std::vector<Step>& steps)
{
    const double s = reporter.median(subject);
    const double bare = reporter.median(baseline);
    // A median of 0 or less means there is no usable time, and the division below would have no
    // meaning.
    if (s <= 0 || bare <= 0) {
        std::printf("%s: no ratio, %s or %s did not run\n", label, subject.c_str(),
                    baseline.c_str());
        return false;
    }
    double b = bare;
    std::string parts;
    // The steps add fixed times to the measured bare page. With a bare page of 100 ms and steps of
    // 50 and 30 ms the baseline is 180 ms, so a subject at 270 ms gives a ratio of 1.50.
    for (const Step& step : steps) {
        b += step.second;
        char part[160];
        std::snprintf(part, sizeof part, " + %s %.0f ms", step.first.c_str(), step.second);
        parts += part;
    }
    std::printf("%s: %.1f ms vs baseline %.1f ms (bare page of %d rows %.1f ms%s), ratio %.2f x "
                "(median of %zu), goal <= %.1f: %s\n",
                label, s, b, rows, bare, parts.c_str(), s / b, reporter.repetitions(subject), GOAL,
                s / b <= GOAL ? "met" : "missed");
    // True says that a ratio was printed, not that the goal was met; a missed goal does not change
    // the exit code of run().
    return true;
}
