/*
 * Ties the fake's registration with ANEController to its own lifetime, and answers lookups by
 * scanning the recorded calls without changing them.
 */
#include "FakeAnalyticsExtension.h"

#include "core/controllers/ANEController.h"

FakeAnalyticsExtension::FakeAnalyticsExtension()
{
    ANEController::install(this);
}

FakeAnalyticsExtension::~FakeAnalyticsExtension()
{
    // The typed null tells ANEController which kind of extension to clear.
    ANEController::install(static_cast<AnalyticsExtension*>(nullptr));
}

QStringList FakeAnalyticsExtension::names() const
{
    QStringList out;
    for (const Call& call : calls)
        out.append(call.name);
    return out;
}

QList<FakeAnalyticsExtension::Call> FakeAnalyticsExtension::callsOf(const QString& name) const
{
    QList<Call> out;
    for (const Call& call : calls) {
        if (call.name == name)
            out.append(call);
    }
    return out;
}
