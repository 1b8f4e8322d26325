#include "AppExit.h"

#include "AlertManager.h"
#include "ANEController.h"
#include "DeviceFeatures.h"
#include "Utils.h"

#include <QCoreApplication>

void AppExit::closeApp()
{
    AlertManager::closeAlert();
    if (Utils::getDeviceType().isEmpty())
        QCoreApplication::exit(0);
    else
        ANEController::getInstance()->aneInstance().exitApp();
}
