// The in-box answers ("getMsgList", "updateMsg"), as the in-box model reads them: each input
// is read as a list answer, a read confirmation and a delete confirmation. The list then held
// must read back whole from the stored file.
#include "AppConfigModel.h"
#include "FuzzModelStage.h"
#include "LocalDataModel.h"
#include "MyMessagesModel.h"
#include "PersistenceModel.h"

#include <cstdlib>
#include <QJsonDocument>

namespace {
struct InboxProbe : MyMessagesModel {
    using MyMessagesModel::onAnswer;
    using MyMessagesModel::onRefused;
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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    InboxProbe* model = stage();
    const QJsonObject body = QJsonDocument::fromJson(FuzzSupport::bytes(data, size)).object();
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
