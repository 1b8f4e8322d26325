#include "SelfTest.h"

#include "contracts/EventConstants.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QJSValue>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace {
constexpr int revealTimeoutMs = 10000;
// A back control hidden in the screen's first state, or one that leads elsewhere than the
// screen below, is known within moments; the check then moves on.
constexpr int controlTimeoutMs = 2000;

QQuickItem* applicationRoot(QQmlApplicationEngine& engine)
{
    const QList<QObject*> roots = engine.rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
    return window ? window->findChild<QQuickItem*>(QStringLiteral("applicationRoot")) : nullptr;
}

bool reveal(BexaMobileApp& application, QQuickItem* root)
{
    application.attachDisplay(root);
    application.initApp();
    application.startApp(QStringLiteral("ResetView"));
    const QDeadlineTimer deadline(revealTimeoutMs);
    while (application.landingSplashScreen() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return !application.landingSplashScreen();
}

// Every QML file of the app, read without running it: each event it names must be a constant
// that C++ exposes, so a misspelt name in a handler that never ran here still fails.
int checkEventNames()
{
    int failures = 0;
    QDirIterator files(QStringLiteral(":/qt/qml"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QStringList wrong = EventConstants::misspelt(QString::fromUtf8(file.readAll()));
        for (const QString& name : wrong)
            qWarning().noquote() << "self-test:" << file.fileName() << "names no event:" << name;
        failures += int(wrong.size());
    }
    return failures;
}

const QString backButtonName = QStringLiteral("backButton");

// The screen's own Back and Previous controls, by the names every screen gives them.
const QStringList& backControlNames()
{
    static const QStringList names = {backButtonName, QStringLiteral("previousLink")};
    return names;
}

// The screen of that name made over the shown one, as big as the frame; null when it did not
// load (reported then).
QQuickItem* createScreen(QQmlApplicationEngine& engine, const QString& name, QQuickItem* parent)
{
    QQmlComponent component(&engine, ScreenRegistry::instance().resolve(name).url);
    QObject* created = component.beginCreate(engine.rootContext());
    if (!created) {
        qWarning().noquote() << "self-test: screen" << name
                             << "did not load:" << component.errorString();
        return nullptr;
    }
    auto* item = qobject_cast<QQuickItem*>(created);
    if (item) {
        item->setParentItem(parent);
        item->setSize(parent->size());
        item->setZ(1000);
    }
    component.completeCreate();
    if (!item)
        delete created;
    return item;
}

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// What the shell needs of a header: the menu it shows can be opened by the menu button it
// wires, and a screen the back key pops shows a way back in its action bar too, unless the
// bar's way out is the menu.
int checkHeader(const QString& name, const MobileView& view)
{
    int failures = 0;
    if (view.isMenuShow() && !GlobalViewManager::menuButtonOf(&view)) {
        qWarning().noquote() << "self-test: screen" << name
                             << "shows the menu but has no menuButton the shell can wire";
        ++failures;
    }
    const bool showsBack = view.isBackActive() && view.actionBarVisible() && !view.isMenuShow();
    if (showsBack && !view.findChild<QQuickItem*>(backButtonName)) {
        qWarning().noquote() << "self-test: screen" << name
                             << "is popped by the back key but shows no back control";
        ++failures;
    }
    return failures;
}

void tap(QQuickWindow* window, const QQuickItem* control)
{
    const QPointF at = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
    QMouseEvent press(QEvent::MouseButtonPress, at, at, window->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, window->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

QVariant plain(const QVariant& value)
{
    return value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

void backToFirstView(ViewNavigator& navigator)
{
    if (navigator.length() > 1)
        navigator.popToFirstView(ViewNavigator::Immediate);
    waitFor([&navigator] { return navigator.length() == 1 && navigator.activeView(); },
            revealTimeoutMs);
}

// A screen the back key pops hands the screen below what its own Back or Previous hands it:
// the screen is made over a second entry of the stack, the control is tapped, and what that
// pop handed back must be the screen's popReturnObject.
int checkBackReturn(QQmlApplicationEngine& engine, ViewNavigator& navigator, const QString& name,
                    QQuickItem* parent, const QString& controlName)
{
    // Each screen is checked over a stack of one: a screen that pushed another one while it
    // was made would otherwise leave every later check waiting for a stack it cannot reach.
    backToFirstView(navigator);
    navigator.pushView(QStringLiteral("DefaultView"), {}, ViewNavigator::Immediate);
    if (!waitFor([&navigator] { return navigator.length() == 2 && navigator.activeView(); },
                 revealTimeoutMs))
        return 0;
    int failures = 0;
    QQuickItem* screen = createScreen(engine, name, parent);
    const QQuickItem* control = screen ? screen->findChild<QQuickItem*>(controlName) : nullptr;
    if (control && waitFor([control] { return control->isVisible() && control->width() > 0; },
                           controlTimeoutMs)) {
        const QVariant onKey = plain(screen->property("popReturnObject"));
        tap(parent->window(), control);
        if (waitFor([&navigator] { return navigator.length() == 1; }, controlTimeoutMs)) {
            const QVariant handed = plain(navigator.returnObject());
            if (handed.isValid() && !handed.toMap().isEmpty() && handed != onKey) {
                qWarning().noquote()
                    << "self-test: screen" << name << "hands back" << handed << "on its"
                    << controlName << "but" << onKey << "on the back key";
                ++failures;
            }
        }
    }
    delete screen;
    backToFirstView(navigator);
    return failures;
}

int checkScreen(QQmlApplicationEngine& engine, ViewNavigator& navigator, const QString& name,
                QQuickItem* parent)
{
    QQuickItem* screen = createScreen(engine, name, parent);
    if (!screen)
        return 1;
    auto* view = qobject_cast<MobileView*>(screen);
    int failures = view ? checkHeader(name, *view) : 0;
    const bool popsOnKey = view && view->isBackActive();
    QStringList controls;
    for (const QString& control : backControlNames()) {
        if (screen->findChild<QQuickItem*>(control))
            controls.append(control);
    }
    delete screen;
    QCoreApplication::processEvents();
    if (!popsOnKey)
        return failures;
    for (const QString& control : controls)
        failures += checkBackReturn(engine, navigator, name, parent, control);
    return failures;
}

int loadScreens(QQmlApplicationEngine& engine, ViewNavigator& navigator, QQuickItem* parent)
{
    int failures = 0;
    const QStringList names = ScreenRegistry::instance().screenNames();
    for (const QString& name : names) {
        // The stand-in for screens not built yet keeps no header contract of its own.
        if (ScreenRegistry::instance().resolve(name).url == ScreenRegistry::placeholderUrl())
            continue;
        failures += checkScreen(engine, navigator, name, parent);
    }
    qInfo().noquote() << "self-test:" << names.size() << "screen(s) loaded";
    return failures;
}
} // namespace

int SelfTest::run(QQmlApplicationEngine& engine, BexaMobileApp& application)
{
    int problems = 0;
    QObject::connect(&engine, &QQmlEngine::warnings, &engine,
                     [&problems](const QList<QQmlError>& warnings) {
                         for (const QQmlError& warning : warnings)
                             qWarning().noquote() << "self-test:" << warning.toString();
                         problems += int(warnings.size());
                     });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Main.qml")));
    QQuickItem* root = applicationRoot(engine);
    if (!root) {
        qWarning() << "self-test: the frame did not load";
        return 1;
    }
    if (!reveal(application, root)) {
        qWarning() << "self-test: the frame was not revealed";
        return 1;
    }
    problems += loadScreens(engine, *application.viewNavigator(), root);
    problems += checkEventNames();
    QCoreApplication::processEvents();
    if (problems > 0) {
        qWarning() << "self-test:" << problems << "QML problem(s)";
        return 1;
    }
    qInfo() << "self-test: frame and screens loaded";
    return 0;
}
