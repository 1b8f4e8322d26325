#include "FakeAnalyticsExtension.h"

#include "ANEController.h"

FakeAnalyticsExtension::FakeAnalyticsExtension()
{
    ANEController::install(this);
}

FakeAnalyticsExtension::~FakeAnalyticsExtension()
{
    ANEController::install(static_cast<AnalyticsExtension*>(nullptr));
}

void FakeAnalyticsExtension::trackOmnitureLifeCycle(const QString& suiteId,
                                                    const QString& trackingServer)
{
    calls.append({QStringLiteral("trackOmnitureLifeCycle"),
                  {{QStringLiteral("suiteId"), suiteId},
                   {QStringLiteral("trackingServer"), trackingServer}}});
}
