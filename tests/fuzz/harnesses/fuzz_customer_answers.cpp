// The customer services' answers ("GetCustomerDetails", "CustProfile", "deleteCustomer",
// "getCustomerAttribute"), as the customer list model and the customer model read them: each
// input is read as the list answer (parsed, grouped and stored), as the answer to each kind of
// profile save, to both forms of the delete and to the form field load.
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "customers/model/CustomerDetailsModel.h"
#include "customers/model/CustomerModel.h"
#include "fuzz/FuzzModelStage.h"

#include <QJsonDocument>

namespace {
// Turns one JSON object into nine answers: two go to the list model and seven to the customer
// model. stage() builds both models in one context on the first call and returns the same pair
// later, so state carries over between answers and inputs. answerOf() settles for each answer
// whether it is a fault. The calls at the end work on whatever the answers left.
struct ListProbe : CustomerDetailsModel {
    using CustomerDetailsModel::onAnswer;
    using CustomerDetailsModel::onRefused;
};

struct SaveProbe : CustomerModel {
    using CustomerModel::onAnswer;
    using CustomerModel::onRefused;
};

struct Stage {
    ListProbe* list = nullptr;
    SaveProbe* save = nullptr;
};

Stage& stage()
{
    static FuzzModelStage models;
    // Runs once, on the first input: the context is started, both stores are connected, and the
    // settings and the user's isRep flag are in place before an answer is read.
    static Stage probes = [] {
        auto* local = models.context->add<LocalDataModel>(QStringLiteral("localModel"));
        auto* encrypted =
            models.context->add<EncryptedLocalDataModel>(QStringLiteral("encryptLocalModel"));
        auto* config = models.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        models.context->add<LanguageModel>(QStringLiteral("languageModel"));
        Stage made;
        made.list = models.context->add<ListProbe>(QStringLiteral("customerDetailsModel"));
        made.save = models.context->add<SaveProbe>(QStringLiteral("customerModel"));
        models.context->start();
        local->connect();
        encrypted->connect();
        AppConfigVO settings;
        settings.outageErrorCode = {QStringLiteral("A510")};
        config->setSettings(settings);
        config->userVO().isRep = 1;
        return made;
    }();
    return probes;
}

// A fault is read under its own name but keeps the name the call asked for. With {"QVSFault":{}}
// and the root "custProfile", envelopeAnswer gets "QVSFault", envelopeName is then set to
// "custProfile", isFault is true and success is false. A QVSFault that is missing, null or plain
// text is no fault, and the root is used.
GatewayAnswer answerOf(const QJsonObject& body, const QString& action, const QString& root)
{
    const bool fault = body.value(QStringLiteral("QVSFault")).isObject();
    GatewayAnswer answer =
        FuzzModelStage::envelopeAnswer(body, action, fault ? QStringLiteral("QVSFault") : root);
    answer.call.envelopeName = root;
    answer.isFault = fault;
    answer.success = answer.success && !fault;
    return answer;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Stage& models = stage();
    const QJsonObject body = QJsonDocument::fromJson(FuzzSupport::bytes(data, size)).object();
    for (const QString& action :
         {CustomerDetailsModel::LOAD_CUSTOMER_LIST, CustomerDetailsModel::REFRESH_CUSTOMER_LIST})
        FuzzModelStage::deliverAnswer(models.list,
                                      answerOf(body, action, QStringLiteral("custProfile")));
    for (const QString& action :
         {CustomerModel::SAVE_CUSTOMER, CustomerModel::SAVE_REP_AS_CUSTOMER,
          CustomerModel::SEND_OFFLINE_CUSTOMER, CustomerModel::SEND_LOOKED_UP_CUSTOMER})
        FuzzModelStage::deliverAnswer(models.save, answerOf(body, action, QString()));
    // Both forms share one action, so the root name is all that differs between the two answers.
    for (const QString& root : {QStringLiteral("custProfile"), QStringLiteral("custProfileRemove")})
        FuzzModelStage::deliverAnswer(models.save,
                                      answerOf(body, CustomerModel::DELETE_CUSTOMER, root));
    GatewayAnswer fields = answerOf(body, CustomerModel::LOAD_CUSTOMER_ATTRIBUTE,
                                    QStringLiteral("getCustomerAttributesResp"));
    // Overrides the success worked out in answerOf: the form field answer counts as a success
    // whenever it is no fault, so even an empty object is delivered as one.
    fields.success = !fields.isFault;
    FuzzModelStage::deliverAnswer(models.save, fields);
    models.save->checkOutage();
    models.list->validateRepEmailInCustomerList(QStringLiteral("ann@example.com"));
    models.list->getData();
    return 0;
}
