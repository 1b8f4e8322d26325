/*
 * Sets the environment variables and graphics options that must be in place before the application
 * object and the web engine start.
 */
#include "WebEngineSetup.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QQuickWindow>
#include <QtGlobal>

#include <unistd.h>

namespace {
const char* const disableSandbox = "QTWEBENGINE_DISABLE_SANDBOX";
const char* const chromiumFlags = "QTWEBENGINE_CHROMIUM_FLAGS";
const QByteArray noSandbox = QByteArrayLiteral("--no-sandbox");

void switchSandboxOff()
{
    if (!qEnvironmentVariableIsSet(disableSandbox))
        qputenv(disableSandbox, QByteArrayLiteral("1"));
    const QByteArray flags = qgetenv(chromiumFlags);
    // Flags already present are kept and the switch is added once: "--a" becomes "--a
    // --no-sandbox", and a second run changes nothing.
    if (!flags.split(' ').contains(noSandbox))
        qputenv(chromiumFlags, flags.isEmpty() ? noSandbox : flags + ' ' + noSandbox);
}
} // namespace

void WebEngineSetup::prepareProcess()
{
    if (runsAsRoot())
        switchSandboxOff();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
}

bool WebEngineSetup::runsAsRoot()
{
    return geteuid() == 0;
}
