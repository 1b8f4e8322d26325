#pragma once

#include "app/Beans.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LogModel.h"
#include "QmlMessageGuard.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

// The whole app as its composition root starts it, in the window of Main.qml (offscreen in
// the tests); window is null when the frame failed to load.
class RunningApp {
public:
    RunningApp()
        : context(std::make_unique<Context>(bus))
    {
        Beans::populate(*context);
        app = context->add<BexaMobileApp>(QStringLiteral("bexaMobileApp"));
        context->start();
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        context->attach(engine.get());
        engine->load(QUrl::fromLocalFile(QStringLiteral(BEXA_SOURCE_DIR "/src/app/Main.qml")));
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
        if (!window)
            return;
        app->attachDisplay(window->findChild<QQuickItem*>(QStringLiteral("applicationRoot")));
        app->start();
    }

    ~RunningApp()
    {
        engine.reset();
        LogModel::dispatcher = nullptr;
        context.reset();
        // What the screens printed while the app closed belongs to the test that ran it.
        QmlMessageGuard::check();
    }

    RunningApp(const RunningApp&) = delete;
    RunningApp& operator=(const RunningApp&) = delete;

    ViewNavigator* navigator() const { return app->viewNavigator(); }

    EventBus bus;
    std::unique_ptr<Context> context;
    BexaMobileApp* app = nullptr;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
};
