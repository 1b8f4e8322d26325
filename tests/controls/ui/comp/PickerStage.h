#pragma once

#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "support/FakeTime.h"
#include "support/QuickSettle.h"
#include "support/TempAppStorage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

// A phone-sized offscreen window for the picker controls: the app's context (optionally with
// beans added before it starts), virtual time for the slides, and the overlay host on top of
// the content, as in the app.
class PickerStage {
public:
    PickerStage()
        : m_storage(std::make_unique<TempAppStorage>())
        , m_time(std::make_unique<FakeTime>())
        , m_bus(std::make_unique<EventBus>())
        , m_context(std::make_unique<Context>(*m_bus))
    {}

    ~PickerStage()
    {
        m_view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Context& context() { return *m_context; }
    FakeTime& time() { return *m_time; }
    // What the next show's engine fetches with; it must outlive the stage.
    void setNetworkAccess(QQmlNetworkAccessManagerFactory* factory) { m_networkAccess = factory; }

    // Shows content (QML items, imports included by the caller) under an overlay host.
    bool show(const QByteArray& imports, const QByteArray& content, QSize size = {360, 640})
    {
        if (!m_context->isStarted())
            m_context->start();
        m_view = std::make_unique<QQuickView>();
        if (m_networkAccess)
            m_view->engine()->setNetworkAccessManagerFactory(m_networkAccess);
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_context->attach(m_view->engine());
        const QByteArray qml = "import QtQuick\nimport Bexa.Core\nimport Bexa.Shell\n" + imports +
                               "\nItem {\nid: stage\nobjectName: \"stage\"\nwidth: " +
                               QByteArray::number(size.width()) +
                               "; height: " + QByteArray::number(size.height()) +
                               "\nLayoutMirroring.enabled: AppConstants.isRtl\n"
                               "LayoutMirroring.childrenInherit: true\n" +
                               content + "\nOverlayHost { anchors.fill: parent }\n}\n";
        QQmlComponent component(m_view->engine());
        component.setData(qml, QUrl(QStringLiteral("qrc:/tests/PickerStage.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        if (!root) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        m_view->setContent(QUrl(), nullptr, root);
        m_view->resize(size);
        m_view->show();
        return QTest::qWaitForWindowExposed(m_view.get());
    }

    QQuickView* view() const { return m_view.get(); }
    QQuickItem* root() const { return m_view ? m_view->rootObject() : nullptr; }

    template <class T = QQuickItem>
    T* find(const QString& name) const
    {
        return root() ? root()->findChild<T*>(name) : nullptr;
    }

    void tap(QQuickItem* item, QPointF at = {-1, -1}) const
    {
        // Positioners place their children at the next polish.
        QVERIFY(waitUntilSettled(m_view.get()));
        const QPointF local = at.x() < 0 ? QPointF(item->width() / 2, item->height() / 2) : at;
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, item->mapToScene(local).toPoint());
    }

    // Lets the deferred property passes and the scene run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Ends every running slide: the app's animations run on the scheduler.
    void finishAnimations()
    {
        settle();
        m_time->advance(1000);
        settle();
    }

    QImage grab() const { return grabSettled(m_view.get()); }

private:
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQuickView> m_view;
    QQmlNetworkAccessManagerFactory* m_networkAccess = nullptr;
};
