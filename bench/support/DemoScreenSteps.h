#pragma once

#include "core/managers/LoadingManager.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "support/DemoMenu.h"
#include "support/DemoScreenBench.h"
#include "support/QuickSettle.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>

// The steps the screen benchmarks share beyond DemoScreenBench's: a screen shown whole, the way
// back down the stack, a list's rows and the menu's picks.
namespace demo_screen_steps {

// The screen on top is viewClass, its transition over, complete, and no busy overlay is up.
inline bool shown(const DemoScreenBench& bench, const QString& viewClass)
{
    return bench.activeViewIs(viewClass) && !LoadingManager::isOpen();
}

// Back to the screen below, without animation, once it is shown again and still.
inline bool popBack(DemoScreenBench& bench)
{
    ViewNavigator* navigator = bench.navigator();
    const int depth = navigator->length();
    navigator->popView(ViewNavigator::Immediate);
    return bench.waitFor([&] {
        return navigator->length() < depth && navigator->activeView() &&
               shown(bench, navigator->activeViewClass());
    }) && bench.settle();
}

// The list view of that name below view holds at least rows rows and has made its first one.
inline bool listLaidOut(const QQuickItem* view, const QString& name, int rows)
{
    QQuickItem* list = DemoScreenBench::named(view, name);
    QQuickItem* first = nullptr;
    if (list)
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, first),
                                  Q_ARG(int, 0));
    return list && list->property("count").toInt() >= rows && first && first->height() > 0;
}

// One opening from the menu: the menu opened by the screen's menu button (untimed), then from
// the pick of the row that opens viewClass, as the row's tap picks it, to the first frame with
// the screen shown and laidOut, then back (untimed). Below 0 when a step did not come.
inline double openFromMenu(DemoScreenBench& bench, const QString& row, const QString& viewClass,
                           const std::function<bool(QQuickItem*)>& laidOut)
{
    auto* shell = bench.app().context->get<GlobalViewManager>();
    MenuPanel* menu = bench.app().app->menuPanel();
    QQuickItem* button =
        DemoScreenBench::named(bench.navigator()->activeView(), QStringLiteral("menuButton"));
    if (!shell || !menu || !button || menuRowOf(menu, row) < 0 || !bench.settle())
        return -1;
    QTest::mouseClick(bench.window(), Qt::LeftButton, {}, sceneCentre(button));
    if (!bench.waitFor([&] { return shell->isMenuOpen(); }) || !bench.settle())
        return -1;
    const double ms = bench.measure(
        [&] { menu->pick(menuRowOf(menu, row)); },
        [&] { return shown(bench, viewClass) && laidOut(bench.navigator()->activeView()); });
    return ms >= 0 && popBack(bench) ? ms : -1;
}

// The baseline of a screen that lays every row out at once (a column, not a list that makes the
// rows in view): a bare page of rows plain rows in a column, each a text and a divider, pushed
// on the view stack with that transition and timed until every row is laid out, then popped
// (untimed).
inline void addBareColumn(DemoScreenBench& bench, const std::string& name, int rows,
                          ViewNavigator::Transition transition)
{
    static QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("BenchBareColumn.qml"));
    QFile file(page);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"(import QtQuick
import Bexa.Shell
MobileView {
    Flickable {
        anchors.fill: parent
        contentHeight: bareRows.height
        Column {
            id: bareRows
            objectName: "benchBareRows"
            width: parent.width
            Repeater {
                model: navData ? navData.rows : 0
                delegate: Item {
                    required property int index
                    width: bareRows.width
                    height: 48
                    Text { x: 15; y: 14; text: "Row " + (parent.index + 1) }
                    Rectangle { y: 47; width: parent.width; height: 1; color: "#CCCCCC" }
                }
            }
        }
    }
}
)");
    file.close();
    const QString screen = QStringLiteral("BenchBareColumn");
    ScreenRegistry::instance().add(screen, QUrl::fromLocalFile(page));
    bench.add(name, [&bench, rows, transition, screen] {
        ViewNavigator* navigator = bench.navigator();
        if (!bench.settle())
            return -1.0;
        const double ms = bench.measure(
            [&] {
                navigator->pushView(screen, QVariantMap{{"rows", rows}}, transition);
            },
            [&] {
                const QQuickItem* column = DemoScreenBench::named(navigator->activeView(),
                                                                  QStringLiteral("benchBareRows"));
                return bench.activeViewIs(screen) && column && column->height() >= 48.0 * rows;
            });
        return ms >= 0 && popBack(bench) ? ms : -1;
    });
}

} // namespace demo_screen_steps
