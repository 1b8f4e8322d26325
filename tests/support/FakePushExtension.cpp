/*
 * Takes the push extension's place in ANEController and clears it with a typed null.
 */
#include "FakePushExtension.h"

#include "core/controllers/ANEController.h"

FakePushExtension::FakePushExtension()
{
    ANEController::install(this);
}

FakePushExtension::~FakePushExtension()
{
    ANEController::install(static_cast<PushExtension*>(nullptr));
}
