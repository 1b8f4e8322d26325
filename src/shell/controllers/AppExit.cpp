/*
 * Closes the alert and then asks for the exit, with an empty device type standing for a desktop
 * run.
 */
#include "AppExit.h"

#include "core/controllers/ANEController.h"
#include "core/managers/AlertManager.h"
#include "core/utils/Utils.h"
#include "platform/device/DeviceFeatures.h"

#include <QCoreApplication>

void AppExit::closeApp()
{
    AlertManager::closeAlert();
    if (Utils::getDeviceType().isEmpty())
        QCoreApplication::exit(0);
    else
        ANEController::getInstance()->aneInstance().exitApp();
}
