#pragma once

#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/service/GatewayAnswer.h"
#include "core/service/GatewayCall.h"
#include "core/service/ServiceResult.h"
#include "core/storage/AppStorage.h"
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QEvent>

#include <exception>
#include <memory>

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

    // An answer of the envelope convention under action: its envelope the object named
    // answerName, or the answer's first object when that is empty.
    static GatewayAnswer envelopeAnswer(const QJsonObject& body, const QString& action,
                                        const QString& answerName = {})
    {
        GatewayAnswer answer;
        answer.call = GatewayCall(action, QString(), QString());
        answer.body = body;
        if (!answerName.isEmpty())
            answer.envelope = body.value(answerName).toObject();
        else if (body.begin() != body.end())
            answer.envelope = body.begin()->toObject();
        answer.success = answer.envelope.value(QStringLiteral("success")).toBool();
        answer.errors = answer.envelope.value(QStringLiteral("errors")).toArray();
        answer.token = answer.envelope.value(QStringLiteral("token")).toString();
        return answer;
    }

    // Hands the answer to the model's success or refusal hook, as the gateway layer does.
    template <class Probe>
    static void deliverAnswer(Probe* model, const GatewayAnswer& answer)
    {
        deliver([&] {
            if (answer.success)
                model->onAnswer(answer);
            else
                model->onRefused(answer);
        });
    }

    EventBus bus;
    std::unique_ptr<Context> context;
};
