#pragma once

#include "controls/managers/OverlayPresenter.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "shell/ui/comp/OverlayHost.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

// A phone-sized offscreen window laid out as the app is: some content standing for the app,
// the overlay host above it, mirrored in right-to-left markets, and the presenter drawing the
// alert and loading managers' views in that host. Screenshots go to the build's "screenshots".
class OverlayStage {
public:
    OverlayStage()
        : m_storage(std::make_unique<TempAppStorage>())
        , m_context(std::make_unique<Context>(m_bus))
    {
        resetManagers();
    }

    ~OverlayStage()
    {
        resetManagers();
        m_presenter.reset();
        m_view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppConstants::setIS_RTL(false);
    }

    static void resetManagers()
    {
        AlertManager::closeAlert();
        LoadingManager::setIsSyncingRunning(false);
        LoadingManager::hideBusyLoader();
        LoadingManager::removeTestPopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EventBus& bus() { return m_bus; }
    OverlayPresenter& presenter() { return *m_presenter; }

    // giveHost false lets the presenter find the host in the window, as in the app.
    bool show(const QByteArray& imports = {}, const QByteArray& content = {},
              QSize size = {360, 640}, bool giveHost = true)
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_context->attach(m_view->engine());
        const QByteArray qml = "import QtQuick\nimport Bexa.Core\nimport Bexa.Shell\n" + imports +
                               "\nItem {\nobjectName: \"stage\"\n"
                               "LayoutMirroring.enabled: AppConstants.isRtl\n"
                               "LayoutMirroring.childrenInherit: true\n"
                               "Rectangle { anchors.fill: parent; color: \"#F4F4F4\" }\n" +
                               content +
                               "\nOverlayHost { objectName: \"overlayHost\"; anchors.fill: parent "
                               "}\n}\n";
        QQmlComponent component(m_view->engine());
        component.setData(qml, QUrl(QStringLiteral("qrc:/tests/OverlayStage.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        if (!root) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        m_view->setContent(QUrl(), nullptr, root);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(size);
        m_presenter = std::make_unique<OverlayPresenter>();
        if (giveHost)
            m_presenter->setHost(root->findChild<OverlayHost*>());
        m_presenter->setUp();
        m_view->show();
        return QTest::qWaitForWindowExposed(m_view.get());
    }

    QQuickView* view() const { return m_view.get(); }
    QQuickItem* root() const { return m_view ? m_view->rootObject() : nullptr; }
    OverlayHost* host() const { return root() ? root()->findChild<OverlayHost*>() : nullptr; }

    // The item of that object name below under (the whole window by default), searched in
    // the visual tree, since views made by repeaters and loaders have no object parent.
    QQuickItem* find(const QString& name, QQuickItem* under = nullptr) const
    {
        QQuickItem* from = under ? under : m_view->contentItem();
        const QList<QQuickItem*> children = from->childItems();
        for (QQuickItem* child : children) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = find(name, child))
                return found;
        }
        return nullptr;
    }

    void tap(QQuickItem* item, QPointF at = {-1, -1}) const
    {
        // Positioners place their children at the next polish.
        settle();
        QVERIFY(waitUntilSettled(m_view.get()));
        const QPointF local = at.x() < 0 ? QPointF(item->width() / 2, item->height() / 2) : at;
        tapAt(item->mapToScene(local).toPoint());
    }
    void tapAt(QPoint point) const { QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, point); }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Writes the window's picture for review; returns it too.
    QImage screenshot(const QString& name) const
    {
        settle();
        const QImage shot = grabSettled(m_view.get());
        shot.save(screenshotPath(name));
        return shot;
    }

private:
    std::unique_ptr<TempAppStorage> m_storage;
    EventBus m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<OverlayPresenter> m_presenter;
};
