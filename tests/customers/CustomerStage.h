#pragma once

#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "CustomerFixture.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

// A phone-sized offscreen window over the customer models of a CustomerFixture: a root
// mirrored in right-to-left markets and the overlay host above it, so customer components and
// pop-overs run as in the app, on the fixture's virtual time.
class CustomerStage {
public:
    explicit CustomerStage(CustomerFixture& fixture)
        : m_context(*fixture.context)
    {}
    // Over any models: the stage serves the beans of this context.
    explicit CustomerStage(Context& context)
        : m_context(context)
    {}

    ~CustomerStage()
    {
        AlertManager::closeAlert();
        LoadingManager::hideBusyLoader();
        m_view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppConstants::setIS_RTL(false);
    }

    bool show(QSize size = {360, 640})
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_context.attach(m_view->engine());
        QQmlComponent component(m_view->engine());
        component.setData("import QtQuick\nimport Bexa.Core\nimport Bexa.Shell\n"
                          "Item {\nobjectName: \"stage\"\n"
                          "LayoutMirroring.enabled: AppConstants.isRtl\n"
                          "LayoutMirroring.childrenInherit: true\n"
                          "Rectangle { anchors.fill: parent; color: \"#F4F4F4\" }\n"
                          "Item { objectName: \"content\"; anchors.fill: parent }\n"
                          "OverlayHost { objectName: \"overlayHost\"; anchors.fill: parent }\n}\n",
                          QUrl(QStringLiteral("qrc:/tests/CustomerStage.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        if (!root) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        m_view->setContent(QUrl(), nullptr, root);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(size);
        m_view->show();
        return QTest::qWaitForWindowExposed(m_view.get());
    }

    // A new object of a customers' QML file (its path below the module), placed in the content
    // area and filling it.
    QQuickItem* create(const QString& file, const QVariantMap& properties = {})
    {
        return create(QUrl(QStringLiteral("qrc:/qt/qml/Bexa/Customers/") + file), properties);
    }
    QQuickItem* create(const QUrl& url, const QVariantMap& properties)
    {
        QQmlComponent component(m_view->engine(), url);
        QObject* made =
            component.createWithInitialProperties(properties, m_view->engine()->rootContext());
        auto* item = qobject_cast<QQuickItem*>(made);
        if (!item) {
            qWarning().noquote() << component.errorString();
            delete made;
            return nullptr;
        }
        item->setParentItem(content());
        item->setSize(content()->size());
        return item;
    }

    QQuickView* view() const { return m_view.get(); }
    QQuickItem* content() const
    {
        return m_view->rootObject()->findChild<QQuickItem*>(QStringLiteral("content"));
    }
    QQuickItem* find(const QString& name, QQuickItem* under = nullptr) const
    {
        return const_cast<QQuickItem*>(findItemNamed(under ? under : m_view->contentItem(), name));
    }
    void tap(const QQuickItem* item) const
    {
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
    }

private:
    Context& m_context;
    std::unique_ptr<QQuickView> m_view;
};
