// The in-box answers ("getMsgList", "updateMsg"), as the in-box model reads them: each input
// is read as a list answer off the wire (through the gateway, which reads the list by the
// quick tree where it takes the bytes), and must give the same list as when read from
// QJsonDocument's objects; then as a list answer, a read confirmation and a delete
// confirmation. The list then held must read back whole from the stored file.
#include "configuration/model/AppConfigModel.h"
#include "content/model/MyMessagesModel.h"
#include "content/model/vo/MyMessageJsonText.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/JsonTextWriter.h"
#include "fuzz/FuzzModelStage.h"

#include <QJsonDocument>

#include <cstdlib>

namespace {
struct InboxProbe : MyMessagesModel {
    using MyMessagesModel::onAnswer;
    using MyMessagesModel::onRefused;
    using MyMessagesModel::onResult;
};

InboxProbe* stage()
{
    static FuzzModelStage stage;
    static InboxProbe* model = [] {
        stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
        auto* config = stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        auto* probe = stage.context->add<InboxProbe>(QStringLiteral("myMessagesModel"));
        stage.context->start();
        AppConfigVO settings;
        settings.outageErrorCode = {QStringLiteral("A10102"), QStringLiteral("A11102")};
        config->setSettings(settings);
        return probe;
    }();
    return model;
}

// The held list as it would be stored.
QByteArray heldText(const InboxProbe* model)
{
    JsonTextWriter json;
    MyMessageJsonText::write(json, model->messageCollection());
    return json.bytes();
}

// The list answer read off the wire, then the same answer read from QJsonDocument's objects
// as the gateway would have read them: the two lists must be the same.
void readBothWays(InboxProbe* model, const QByteArray& bytes, const QJsonObject& body)
{
    model->resetModel();
    model->getMessageList();
    ServiceResult result = FuzzModelStage::answer(bytes);
    result.request = model->currentRequest();
    FuzzModelStage::deliver([&] { model->onResult(result); });
    const QByteArray wire = heldText(model);

    model->resetModel();
    GatewayAnswer answer = FuzzModelStage::envelopeAnswer(body, MyMessagesModel::LIST_CALL,
                                                          QStringLiteral("messageResp"));
    answer.success = !body.value(QStringLiteral("QVSFault")).isObject() &&
                     GatewayModel::isSuccess(answer.envelope.value(QStringLiteral("success")));
    FuzzModelStage::deliverAnswer(model, answer);
    if (heldText(model) != wire)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    InboxProbe* model = stage();
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const QJsonObject body = QJsonDocument::fromJson(bytes).object();
    readBothWays(model, bytes, body);
    for (const QString& action :
         {MyMessagesModel::LIST_CALL, MyMessagesModel::READ_CALL, MyMessagesModel::DELETE_CALL})
        FuzzModelStage::deliverAnswer(model, FuzzModelStage::envelopeAnswer(body, action));
    model->updateUnreadMessages();
    model->checkOutage();
    model->saveData();
    PersistenceModel::unload();
    const QVariantList stored = PersistenceModel::getValue(MyMessagesModel::STORAGE_KEY).toList();
    if (stored.size() != model->messageCollection().size())
        std::abort();
    return 0;
}
