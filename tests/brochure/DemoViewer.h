#pragma once

#include "AppConstants.h"
#include "BrochureModel.h"
#include "QuickSettle.h"
#include "RunningApp.h"
#include "ViewNavigator.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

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

// From the shelf's selected cover: browse online. The open viewer screen, or null.
inline QQuickItem* open(RunningApp& running)
{
    ViewNavigator* navigator = running.navigator();
    navigator->setFirstView(QStringLiteral("BrochureListView"));
    auto* model = running.context->get<BrochureModel>();
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(model->isInitialLoadComplete && !model->isCoverDownloading, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(named(navigator->activeView(), "campaignRow_0"), 10000);
    }();
    QQuickItem* shelf = navigator->activeView();
    QQuickItem* list = named(shelf, "brochureList");
    if (!list)
        return nullptr;
    const int selected = list->property("selectedIndex").toInt();
    if (AppConstants::IS_RTL()) {
        // The mirrored shelf keeps its cover row beside the window: its model opens the
        // brochure as the browse-online choice does.
        const QVariant browseOnline = QVariantMap{{"progressiveDownload", true}};
        QMetaObject::invokeMethod(shelf->property("presentationModel").value<QObject*>(),
                                  "openBrochure", Q_ARG(int, selected),
                                  Q_ARG(QVariant, browseOnline), Q_ARG(bool, true));
    } else {
        QQuickItem* cover =
            named(named(shelf, "campaignRow_" + QString::number(selected)), "coverPageContainer");
        tap(running, cover);
        QQuickItem* holder = named(running.window->contentItem(), "contentHolder");
        [&] {
            QVERIFY(holder);
            QTRY_VERIFY_WITH_TIMEOUT(
                holder->y() + holder->height() <= running.window->height() + 0.5, 5000);
        }();
        tap(running, named(running.window->contentItem(), "browseOnlineGroup"));
    }
    [&] {
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("BrochureView"),
                                  10000);
        QTRY_VERIFY(navigator->activeView() &&
                    navigator->activeView()->property("initialized").toBool());
    }();
    return navigator->activeView();
}

} // namespace DemoViewer
