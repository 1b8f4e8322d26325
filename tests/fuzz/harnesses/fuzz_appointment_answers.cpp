// The appointment services' answers ("selfAppointment", "selfApptGetRepInfo",
// "getDeliveryMode", "fieldAppointment"), as the two appointment models read them.
#include "appointments/model/FieldAppointmentModel.h"
#include "appointments/model/SelfAppointmentModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "fuzz/FuzzModelStage.h"

#include <QJsonDocument>

namespace {
// The using declaration makes the text hook public, so the harness can hand it a result without
// sending a call.
struct SelfProbe : SelfAppointmentModel {
    using SelfAppointmentModel::onText;
};

struct FieldProbe : FieldAppointmentModel {
    using FieldAppointmentModel::onAnswer;
    using FieldAppointmentModel::onRefused;
};

// Plain pointers to the two probes, cheap enough for stage() to return by value.
struct Models {
    SelfProbe* self;
    FieldProbe* field;
};

// The first call adds the configuration and language models and both probes, then starts the
// context; later calls only copy the two pointers.
Models stage()
{
    static FuzzModelStage stage;
    static Models models = [] {
        stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        stage.context->add<LanguageModel>(QStringLiteral("languageModel"));
        auto* self = stage.context->add<SelfProbe>(QStringLiteral("selfAppointmentModel"));
        auto* field = stage.context->add<FieldProbe>(QStringLiteral("fieldAppointmentModel"));
        stage.context->start();
        return Models{self, field};
    }();
    return models;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Models models = stage();
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const ServiceResult result = FuzzModelStage::answer(bytes);
    // The same bytes are read once under each of the four actions, so one input reaches every
    // branch that the action selects.
    for (const QString& action :
         {SelfAppointmentModel::VALIDATE, SelfAppointmentModel::SUBMIT,
          SelfAppointmentModel::SALES_LEADER, SelfAppointmentModel::DELIVERY_MODE}) {
        FuzzModelStage::deliver(
            [&] { models.self->onText(GatewayCall(action, QString(), QString()), result); });
    }

    // Filled by hand, not through envelopeAnswer, since both hooks run whatever the answer says
    // about success; that flag is left unset.
    GatewayAnswer answer;
    answer.result = result;
    // Bytes that are no JSON object give an empty body, and with it an empty envelope and no
    // errors. The hooks are still called with that.
    answer.body = QJsonDocument::fromJson(bytes).object();
    answer.envelope = answer.body.value(FieldAppointmentModel::APPT_RESPONSE).toObject();
    answer.errors = answer.envelope.value(QStringLiteral("errors")).toArray();
    for (const QString& action : {FieldAppointmentModel::VALIDATE, FieldAppointmentModel::SUBMIT}) {
        answer.call = GatewayCall(action, QString(), QString());
        // Both hooks share one guarded step: if onRefused throws, onAnswer is skipped for this
        // action, and the loop goes on with the next one.
        FuzzModelStage::deliver([&] {
            models.field->onRefused(answer);
            models.field->onAnswer(answer);
        });
    }
    return 0;
}
