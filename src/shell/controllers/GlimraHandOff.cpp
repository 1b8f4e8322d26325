/*
 * Both operations end in store(), which picks the device call by platform; a withdrawal is a write
 * over the record, not a separate delete call. Without settings the iOS call gets a null app
 * identifier.
 */
#include "GlimraHandOff.h"

#include "configuration/model/AppConfigModel.h"
#include "ControllerState.h"
#include "core/controllers/ANEController.h"
#include "core/utils/Utils.h"
#include "platform/device/DeviceFeatures.h"

void GlimraHandOff::updateGlimraInfo()
{
    store(state().config->getGlimraInfo());
}

void GlimraHandOff::withdrawGlimraInfo()
{
    store(QStringLiteral(""));
}

void GlimraHandOff::store(const QString& record)
{
    DeviceFeatures& device = ANEController::getInstance()->aneInstance();
    if (Utils::getDeviceType() != Utils::DEVICE_IOS) {
        device.storeInDB(record);
        return;
    }
    const AppConfigVO* settings = state().config->settings();
    device.insertOrUpdate(STORE_KEY, record, settings ? settings->appIdentifier : QString());
}
