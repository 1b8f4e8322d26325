#pragma once

#include "core/managers/LoadingManager.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoMarket.h"
#include "support/DemoMenu.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

// Tap-to-screen timing in the running demonstration app: from the tap (or the event it raises)
// to the first frame drawn with the screen complete, against a bare page pushed on the same
// stack with the same number of plain rows, plus the screen's own timed steps. Runs inside a
// QTest function, so the demonstration's sign-in steps can be reused.
namespace screen_tap {

constexpr int DEFAULT_REPETITIONS = 9;
constexpr int SCREEN_TIMEOUT_MS = 60000;
constexpr double GOAL = 1.2;
inline const QString BARE_PAGE = QStringLiteral("BenchBarePage");

// --benchmark_repetitions=N as the other benchmarks take it; every other argument is left to
// them and dropped here.
inline int repetitions(int argc, char** argv)
{
    const char* flag = "--benchmark_repetitions=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
            return std::max(1, std::atoi(argv[i] + std::strlen(flag)));
    }
    return DEFAULT_REPETITIONS;
}

// No image or loader below the screen still loading, no animation with an end running, no
// spinner, nothing waiting to be laid out, and the stack done with its transition.
inline bool drawnStill(QQuickWindow* window, ViewNavigator* navigator, const QString& viewClass)
{
    QQuickItem* view = navigator->activeView();
    return view && navigator->activeViewClass() == viewClass && !LoadingManager::isOpen() &&
           !QQuickTest::qIsPolishScheduled(window) &&
           !quick_settle::busyBelow(window->contentItem());
}

// The list view of that name below view holds at least rows rows and has made its first one.
inline bool listLaidOut(const QQuickItem* view, const QString& name, int rows)
{
    auto* list = const_cast<QQuickItem*>(findItemNamed(view, name));
    QQuickItem* first = nullptr;
    if (list)
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, first),
                                  Q_ARG(int, 0));
    return list && list->property("count").toInt() >= rows && first && first->height() > 0;
}

// The item of that name below view is absent or hidden.
inline bool hidden(const QQuickItem* view, const QString& name)
{
    const QQuickItem* item = findItemNamed(view, name);
    return !item || !item->isVisible();
}

// Milliseconds from act() to the first frame swapped with complete() true; below 0 when none
// came in time.
inline double timeToFrame(QQuickWindow* window, const std::function<void()>& act,
                          const std::function<bool()>& complete)
{
    QElapsedTimer clock;
    double at = -1;
    const QMetaObject::Connection watch =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            // The frame's time, not the check's: the check looks at what was just drawn.
            const double swapped = double(clock.nsecsElapsed()) / 1e6;
            if (at < 0 && complete())
                at = swapped;
        });
    clock.start();
    act();
    window->update();
    const bool drawn = QTest::qWaitFor([&] { return at >= 0; }, SCREEN_TIMEOUT_MS);
    QObject::disconnect(watch);
    return drawn ? at : -1;
}

// The rows of the bare page, each one plain text and a divider.
inline const QByteArray bareRow = R"(
        delegate: Item {
            required property int index
            width: parent ? parent.width : 0
            height: 60
            Text { x: 10; y: 20; text: "Row " + parent.index }
            Rectangle { y: 59; width: parent.width; height: 1; color: "#CCCCCC" }
        }
)";

// The bare page: a screen of that many plain rows (its push data's "rows"), in a list view (only
// the rows in sight made) or in a column (every row made), as the screen measured lays its rows
// out.
class BarePage {
public:
    enum Layout { List, Column };

    explicit BarePage(Layout layout)
        : m_layout(layout)
    {
        const QByteArray rows = layout == List ? R"(
    ListView {
        objectName: "bareRows"
        anchors.fill: parent
        model: view.navData ? view.navData.rows : 0
)" + bareRow + "    }\n"
                                               : R"(
    Flickable {
        anchors.fill: parent
        contentHeight: bareRows.height
        Column {
            id: bareRows
            objectName: "bareRows"
            width: parent.width
            Repeater {
                model: view.navData ? view.navData.rows : 0
)" + bareRow + "            }\n        }\n    }\n";
        const QByteArray page = R"(import QtQuick
import Bexa.Shell
MobileView {
    id: view
    Rectangle { anchors.fill: parent; color: "#FFFFFF" }
)" + rows + "}\n";
        QFile file(m_dir.filePath(QStringLiteral("BenchBarePage.qml")));
        m_ready = file.open(QIODevice::WriteOnly) && file.write(page) == page.size();
        file.close();
        ScreenRegistry::instance().add(BARE_PAGE, QUrl::fromLocalFile(file.fileName()));
    }

    bool ready() const { return m_ready; }

    // Its rows made and laid out: a list's count and first row in place, or a column's every
    // row.
    bool laidOut(ViewNavigator* navigator, int count) const
    {
        const QQuickItem* rows = findItemNamed(navigator->activeView(), QStringLiteral("bareRows"));
        if (!rows)
            return false;
        if (m_layout == List)
            return rows->property("count").toInt() == count &&
                   rows->property("contentHeight").toReal() > 0;
        return int(rows->childItems().size()) > count && rows->height() >= 60.0 * count;
    }

private:
    QTemporaryDir m_dir;
    Layout m_layout = List;
    bool m_ready = false;
};

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The screen's figures of one run, and the rows of its bare page.
struct Samples {
    std::vector<double> screen;
    std::vector<double> bare;
    int rows = 0;

    bool add(double screenMs, double bareMs)
    {
        if (screenMs < 0 || bareMs < 0)
            return false;
        screen.push_back(screenMs);
        bare.push_back(bareMs);
        return true;
    }

    // label: both medians, the baseline's parts (the screen's own timed steps named, none when
    // timedMs is 0) and the ratio with its goal; then the note, where given.
    bool print(const char* label, int timedMs, const char* timedSteps,
               const char* note = nullptr) const
    {
        if (screen.empty()) {
            std::printf("%s: no ratio, the screen or its bare page never showed complete\n", label);
            return false;
        }
        const double s = median(screen);
        const double b = median(bare) + timedMs;
        const QByteArray steps = timedMs > 0 ? QByteArray(" + ") + timedSteps + " of " +
                                                   QByteArray::number(timedMs) + " ms"
                                             : QByteArray("; ") + timedSteps;
        std::printf("%s: %.0f ms vs baseline %.0f ms (a bare page of %d plain rows %.0f ms%s), "
                    "ratio %.2f x (median of %zu; first open %.0f ms), goal <= %.1f: %s%s%s\n",
                    label, s, b, rows, median(bare), steps.constData(), s / b, screen.size(),
                    screen.front(), GOAL, s / b <= GOAL ? "met" : "missed", note ? "; " : "",
                    note ? note : "");
        std::fflush(stdout);
        return true;
    }
};

// The demonstration representative of UK signed in, on the order dashboard.
inline void signIn(RunningApp& app)
{
    chooseDemoMarket(app, QStringLiteral("UK"));
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(app, QTest::createTouchDevice(), false);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 60000);
}

// One screen's way in and out. tap does what the user's tap does; complete says whether the
// screen as drawn now is whole (beyond drawnStill); back returns to where tap is made, settled.
// prepare, where given, runs before each tap, untimed (the menu opened, say).
struct Screen {
    QString viewClass;
    BarePage::Layout layout = BarePage::List;
    ViewNavigator::Transition transition = ViewNavigator::Default;
    std::function<void()> prepare;
    std::function<void()> tap;
    std::function<bool(QQuickItem*)> complete;
    std::function<void()> back;
    // Where given, the number of rows the shown screen lays out, for its bare page.
    std::function<int(QQuickItem*)> rowsOf;
};

// Back to the screen below by the stack, without animation, once it has settled.
inline std::function<void()> popBack(RunningApp& app)
{
    return [&app] {
        ViewNavigator* navigator = app.navigator();
        const int depth = navigator->length();
        navigator->popView(ViewNavigator::Immediate);
        QTRY_VERIFY_WITH_TIMEOUT(navigator->length() < depth && navigator->activeView(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
        QVERIFY(waitUntilSettled(app.window));
    };
}

// The menu opened by the screen's menu button, for a pick of one of its rows.
inline std::function<void()> openMenu(RunningApp& app)
{
    return [&app] {
        auto* shell = app.context->get<GlobalViewManager>();
        QVERIFY(shell);
        demo_sign_in::tap(app, QStringLiteral("menuButton"));
        QTRY_VERIFY_WITH_TIMEOUT(shell->isMenuOpen(), 10000);
        QVERIFY(waitUntilSettled(app.window));
    };
}

// The open menu's row of that screen picked, as its tap does.
inline std::function<void()> pickMenuRow(RunningApp& app, const QString& viewClass)
{
    return [&app, viewClass] {
        MenuPanel* menu = app.app->menuPanel();
        menu->pick(menuRowOf(menu, viewClass));
    };
}

// repetitions of the screen and of a bare page of rows rows, interleaved and in turn the one or
// the other first, each from the same starting screen.
inline Samples measure(RunningApp& app, const Screen& screen, int rows, int repetitions)
{
    Samples samples;
    BarePage bare(screen.layout);
    ViewNavigator* navigator = app.navigator();
    if (!bare.ready() || !waitUntilSettled(app.window))
        return samples;
    const auto timeScreen = [&] {
        if (screen.prepare)
            screen.prepare();
        const double shown = timeToFrame(app.window, screen.tap, [&] {
            return drawnStill(app.window, navigator, screen.viewClass) &&
                   screen.complete(navigator->activeView());
        });
        if (shown < 0) {
            std::printf("%s never showed complete (on top: %s)\n", qPrintable(screen.viewClass),
                        qPrintable(navigator->activeViewClass()));
            return shown;
        }
        if (screen.rowsOf)
            rows = screen.rowsOf(navigator->activeView());
        screen.back();
        return shown;
    };
    const auto timeBarePage = [&] {
        const double shown = timeToFrame(
            app.window,
            [&] {
                navigator->pushView(BARE_PAGE, QVariantMap{{"rows", rows}}, screen.transition);
            },
            [&] {
                return drawnStill(app.window, navigator, BARE_PAGE) &&
                       bare.laidOut(navigator, rows);
            });
        if (shown < 0) {
            std::printf("the bare page never showed complete\n");
            return shown;
        }
        popBack(app)();
        return shown;
    };
    // The bare page goes first only once the screen has given its rows.
    for (int i = 0; i < repetitions && !QTest::currentTestFailed(); ++i) {
        const bool screenFirst = i % 2 == 0 || rows <= 0;
        const double first = screenFirst ? timeScreen() : timeBarePage();
        if (first < 0 || QTest::currentTestFailed())
            break;
        const double second = screenFirst ? timeBarePage() : timeScreen();
        if (second < 0)
            break;
        samples.rows = rows;
        samples.add(screenFirst ? first : second, screenFirst ? second : first);
    }
    return samples;
}

// The benchmark's main: offscreen with software drawing as the tests run, but at the shipped
// animation speed (the tests' environment runs every animation to its end at once, which would
// leave the screens' own pacing out), its one QTest function given the repetitions asked for.
template <class Bench>
int main(int argc, char** argv)
{
    qunsetenv("BEXA_ANIMATION_SPEED");
    for (const auto& [name, value] : {std::pair{"QT_QPA_PLATFORM", "offscreen"},
                                      {"QT_QUICK_BACKEND", "software"},
                                      {"QT_QUICK_CONTROLS_STYLE", "Basic"}}) {
        if (qEnvironmentVariableIsEmpty(name))
            qputenv(name, value);
    }
    QGuiApplication application(argc, argv);
    Bench bench(repetitions(argc, argv));
    return QTest::qExec(&bench, QStringList{QString::fromLocal8Bit(argv[0])});
}

} // namespace screen_tap
