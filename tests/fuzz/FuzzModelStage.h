#pragma once

#include "AppStorage.h"
#include "Context.h"
#include "EventBus.h"
#include "FuzzSupport.h"
#include "GatewayAnswer.h"
#include "GatewayCall.h"
#include "ServiceResult.h"

#include <exception>
#include <memory>
#include <QCoreApplication>
#include <QEvent>
#include <QJsonObject>

// Models that read their answer inside the gateway layer, set up once per run in a scratch
// app storage: a harness adds its beans, starts the context and hands each input over as a
// complete answer.
class FuzzModelStage {
public:
    FuzzModelStage()
    {
        FuzzSupport::ensureApplication();
        AppStorage::setRoot(FuzzSupport::scratchRoot());
        context = std::make_unique<Context>(bus);
    }

    static ServiceResult answer(const QByteArray& body, int status = 200)
    {
        ServiceResult result;
        result.status = status;
        result.body = body;
        return result;
    }

    // An answer as the gateway layer hands it to the model of that action: the envelope is the
    // body's first member.
    static GatewayAnswer envelopeAnswer(const QJsonObject& body, const QString& action)
    {
        GatewayAnswer answer;
        answer.call = GatewayCall(action, QString(), QString());
        answer.body = body;
        answer.envelope = body.begin() != body.end() ? body.begin()->toObject() : QJsonObject();
        answer.success = answer.envelope.value(QStringLiteral("success")).toBool();
        answer.errors = answer.envelope.value(QStringLiteral("errors")).toArray();
        answer.token = answer.envelope.value(QStringLiteral("token")).toString();
        return answer;
    }

    // Runs a model's answer hook as the gateway layer does: a thrown error is reported there,
    // never passed on. Then the events it posted are delivered, so none pile up.
    template <class Hook>
    static void deliver(Hook&& hook)
    {
        try {
            hook();
        } catch (const std::exception&) {
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EventBus bus;
    std::unique_ptr<Context> context;
};
