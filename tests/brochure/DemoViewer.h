#pragma once

#include "brochure/catalogue/model/BrochureModel.h"
#include "brochure/catalogue/model/vo/SpreadVO.h"
#include "brochure/viewer/model/presentation/BrochureViewRule.h"
#include "core/model/RecordListModel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

// The demonstration app's brochure viewer, reached from the shelf as a customer does it.
namespace DemoViewer {

inline QQuickItem* named(const QQuickItem* root, const QString& name)
{
    return root ? const_cast<QQuickItem*>(findItemNamed(root, name)) : nullptr;
}

// A tap in the middle of a visible item once the window has settled.
inline void tap(RunningApp& running, QQuickItem* item)
{
    QVERIFY(item && item->isVisible());
    QVERIFY(waitUntilSettled(running.window));
    QTest::mouseClick(running.window, Qt::LeftButton, {}, sceneCentre(item));
}

// From the shelf: a tap on the selected cover, which slides up the download options sheet. The
// sheet once wholly in the window, or null. onShelf, where given, looks at the shelf once its
// covers are in.
inline QQuickItem* openDownloadSheet(RunningApp& running, const std::function<void()>& onShelf = {})
{
    ViewNavigator* navigator = running.navigator();
    navigator->setFirstView(QStringLiteral("BrochureListView"));
    auto* model = running.context->get<BrochureModel>();
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(model->isInitialLoadComplete && !model->isCoverDownloading, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(named(navigator->activeView(), "campaignRow_0"), 10000);
    }();
    if (onShelf)
        onShelf();
    QQuickItem* shelf = navigator->activeView();
    QQuickItem* list = named(shelf, "brochureList");
    if (!list)
        return nullptr;
    const int selected = list->property("selectedIndex").toInt();
    QQuickItem* cover =
        named(named(shelf, "campaignRow_" + QString::number(selected)), "coverPageContainer");
    [&] {
        QVERIFY(cover);
        // The selected cover stands in the middle, right to left as left to right.
        QTRY_COMPARE(qRound(cover->mapToScene(QPointF(cover->width() / 2, 0)).x()),
                     qRound(running.window->width() / 2.0));
    }();
    if (QTest::currentTestFailed())
        return nullptr;
    tap(running, cover);
    QQuickItem* holder = named(running.window->contentItem(), "contentHolder");
    [&] {
        QVERIFY(holder);
        QTRY_VERIFY_WITH_TIMEOUT(holder->y() + holder->height() <= running.window->height() + 0.5,
                                 5000);
    }();
    if (QTest::currentTestFailed())
        return nullptr;
    return named(running.window->contentItem(), "downloadOptions");
}

// From the shelf's selected cover: browse online. The open viewer screen, or null. onShelf, where
// given, looks at the shelf once its covers are in.
inline QQuickItem* open(RunningApp& running, const std::function<void()>& onShelf = {})
{
    if (!openDownloadSheet(running, onShelf))
        return nullptr;
    ViewNavigator* navigator = running.navigator();
    tap(running, named(running.window->contentItem(), "browseOnlineGroup"));
    [&] {
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("BrochureView"),
                                  10000);
        QTRY_VERIFY(navigator->activeView() &&
                    navigator->activeView()->property("initialized").toBool());
    }();
    return navigator->activeView();
}

// A product frame of the spread in view, tapped once; false, and no tap, while none is in view
// or the scene is still moving.
inline bool tapHotSpot(RunningApp& running, QQuickItem* screen)
{
    auto* rule = screen->findChild<BrochureViewRule*>();
    QQuickItem* strip = named(screen, "spreadsViewerList");
    const int index = strip->property("indexInView").toInt();
    QVariant answer;
    QMetaObject::invokeMethod(strip, "pageAt", Q_RETURN_ARG(QVariant, answer),
                              Q_ARG(QVariant, index));
    QQuickItem* page = answer.value<QQuickItem*>();
    const auto spread = rule->spreads()->recordAt<SpreadVO>(index);
    if (!page || !spread)
        return false;
    // Frames are measured on one page of a portrait spread, on the whole landscape spread.
    const bool portrait = strip->width() < strip->height();
    const double w = portrait ? page->width() / 2 : page->width();
    const double h = page->height();
    // Where the strip shows in the window: a right-to-left strip is drawn mirrored, so which
    // half of a spread is in view is known only in the window.
    const QRectF shown = strip->mapRectToScene(QRectF(0, 0, strip->width(), strip->height()));
    for (const ProductVO& product : spread->products) {
        // The frame's middle: its size is a whole number of its own units.
        const double x = product.productX / 850 * w + product.productWidth / 896.0 * w / 2;
        const double y = product.productY / 596 * h + product.productHeight / 449.0 * h / 2;
        const QPointF at = page->mapToScene({x, y});
        if (at.x() <= shown.left() || at.x() >= shown.right())
            continue;
        if (!waitUntilSettled(running.window))
            return false;
        QTest::mouseClick(running.window, Qt::LeftButton, {}, at.toPoint());
        return true;
    }
    return false;
}

} // namespace DemoViewer
