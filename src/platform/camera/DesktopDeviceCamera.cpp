/*
 * Answers both kinds of picture request with the same QML file dialog, which differs only in its
 * title. A request finds a window with a QML engine, creates the dialog over it and returns at
 * once. The dialog's chosen or rejected signal later reaches a slot here, which emits the answer.
 */
#include "DesktopDeviceCamera.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

namespace {
const QUrl pickerUrl(QStringLiteral("qrc:/qt/qml/Bexa/Platform/camera/DesktopPhotoPicker.qml"));

// The window the app's screens are drawn in, and the QML engine that made them.
QQuickWindow* appWindow(QQmlEngine** engine)
{
    // The focused window comes first so that the dialog opens where the user is. It is null when
    // no window has focus, and the cast below then skips it.
    QList<QWindow*> windows{QGuiApplication::focusWindow()};
    windows += QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (!quick)
            continue;
        *engine = qmlEngine(quick);
        // A window made from C++ may belong to no engine although the QML items in it do, so its
        // direct children are asked next.
        for (QQuickItem* child : quick->contentItem()->childItems()) {
            if (*engine)
                break;
            *engine = qmlEngine(child);
        }
        if (*engine)
            return quick;
    }
    return nullptr;
}
} // namespace

void DesktopDeviceCamera::takePicture()
{
    openPicker(QStringLiteral("Take a Photo"));
}

void DesktopDeviceCamera::pickPicture()
{
    openPicker(QStringLiteral("Use Photo"));
}

void DesktopDeviceCamera::openPicker(const QString& title)
{
    if (m_picker)
        m_picker->deleteLater();
    QQmlEngine* engine = nullptr;
    QQuickWindow* window = appWindow(&engine);
    if (!window) {
        Q_EMIT failed(QStringLiteral("no window to show the file dialog in"));
        return;
    }
    QQmlComponent component(engine, pickerUrl);
    QObject* picker = component.createWithInitialProperties(
        {{QStringLiteral("title"), title},
         {QStringLiteral("parentWindow"), QVariant::fromValue<QWindow*>(window)}});
    if (!picker) {
        Q_EMIT failed(component.errorString());
        return;
    }
    // The caller owns an object that a component creates, so the parent ties the dialog's life to
    // this camera.
    picker->setParent(this);
    m_picker = picker;
    // The dialog's type exists only in QML, so the connections go by signature text. A mismatch
    // shows up only at run time, as a warning.
    connect(picker, SIGNAL(chosen(QString)), this, SLOT(onChosen(QString)));
    connect(picker, SIGNAL(rejected()), this, SLOT(onRejected()));
    QMetaObject::invokeMethod(picker, "open");
}

void DesktopDeviceCamera::onChosen(const QString& address)
{
    const QUrl url(address);
    if (!url.isLocalFile()) {
        Q_EMIT failed(QStringLiteral("not a local file: ") + address);
        return;
    }
    Q_EMIT pictureTaken(url.toLocalFile());
}

void DesktopDeviceCamera::onRejected()
{
    Q_EMIT cancelled();
}
