#include "WebEngineSetup.h"

#include <QByteArray>
#include <QtGlobal>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>

void WebEngineSetup::prepareProcess()
{
    if (runsAsRoot() && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArrayLiteral("1"));
    QtWebEngineQuick::initialize();
}

bool WebEngineSetup::runsAsRoot()
{
    return geteuid() == 0;
}
