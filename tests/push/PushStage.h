/*
 * Builds a small QML scene from a text snippet and shows it in a window, so that tests can find
 * items, click them and take pictures. The constructor makes only the bus, context and recorder;
 * show() creates the view and has to succeed before root(), item(), host() or click() is used,
 * since they read the view without a check. Tests move timers on through the public time member.
 */
#pragma once

#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "shell/ui/comp/OverlayHost.h"
#include "support/BusRecorder.h"
#include "support/FakeTime.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

// A phone-sized offscreen window on virtual time laid out as the app is: content standing for
// the app's screens, mirrored in right-to-left markets, and the overlay host above it.
class PushStage {
public:
    PushStage()
        : context(std::make_unique<Context>(bus))
        , recorder(bus)
    {}

    ~PushStage()
    {
        // The view goes while the context its engine is attached to still exists, and the deferred
        // deletions are then run at once instead of leaking into the next test.
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // This flag is static and outlives the stage; a mirrored test would otherwise mirror the
        // next one.
        AppConstants::setIS_RTL(false);
    }

    // False means that the QML did not compile or the window was not exposed in time.
    bool show(const QByteArray& content, QSize size = {360, 640})
    {
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        context->attach(view->engine());
        const QByteArray qml = "import QtQuick\nimport Bexa.Core\nimport Bexa.Shell\n"
                               "import Bexa.Push\nItem {\nobjectName: \"stage\"\n"
                               "LayoutMirroring.enabled: AppConstants.isRtl\n"
                               "LayoutMirroring.childrenInherit: true\n"
                               "Rectangle { anchors.fill: parent; color: \"#F4F4F4\" }\n" +
                               content +
                               "\nOverlayHost { objectName: \"overlayHost\"; anchors.fill: parent "
                               "}\n}\n";
        QQmlComponent component(view->engine());
        component.setData(qml, QUrl(QStringLiteral("qrc:/tests/PushStage.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        if (!root) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        view->setContent(QUrl(), nullptr, root);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(size);
        view->show();
        return QTest::qWaitForWindowExposed(view.get());
    }

    QQuickItem* root() const { return view->rootObject(); }
    QQuickItem* item(const QString& name) const
    {
        return const_cast<QQuickItem*>(findItemNamed(root(), name));
    }
    OverlayHost* host() const { return qobject_cast<OverlayHost*>(item("overlayHost")); }
    void click(const QQuickItem* target, QPointF local = {-1, -1})
    {
        // A negative x stands for the middle: on a 360 by 640 item that is (180, 320).
        const QPointF at =
            local.x() < 0 ? QPointF(target->width() / 2, target->height() / 2) : local;
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, target->mapToScene(at).toPoint());
    }
    bool saveScreenshot(const QString& name)
    {
        return grabSettled(view.get()).save(screenshotPath(name));
    }

    FakeTime time;
    // Declared before the context and the recorder, which are both constructed on it.
    EventBus bus;
    std::unique_ptr<Context> context;
    BusRecorder recorder;
    std::unique_ptr<QQuickView> view;
};
