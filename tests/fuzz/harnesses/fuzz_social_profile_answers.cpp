// The public profile's answers ("getSocialProfile", "mergeSocialProfile", "checkVanityName",
// "uploadPhoto"), as its three models read them: each input is read as the load's answer, as
// the save's answer (its profile entry also as the values the save sent) and as the answer to a
// vanity check and to a photo upload. After each input the model forgets the profile, so no
// photo copy stays under way.
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "fuzz/FuzzModelStage.h"
#include "profile/model/RepProfileModel.h"
#include "profile/model/SocialProfileRepEditModel.h"
#include "profile/model/SocialProfileRepModel.h"
#include "profile/model/VanityNameModel.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
struct LoadProbe : SocialProfileRepModel {
    using SocialProfileRepModel::onAnswer;
    using SocialProfileRepModel::onRefused;
};
struct SaveProbe : SocialProfileRepEditModel {
    using SocialProfileRepEditModel::onAnswer;
    using SocialProfileRepEditModel::onRefused;
};
struct VanityProbe : VanityNameModel {
    using VanityNameModel::onAnswer;
    using VanityNameModel::onRefused;
};

struct Stage {
    FuzzModelStage stage;
    LoadProbe* load = nullptr;
    SaveProbe* save = nullptr;
    VanityProbe* vanity = nullptr;

    Stage()
    {
        Context& c = *stage.context;
        auto* local = c.add<LocalDataModel>(QStringLiteral("localModel"));
        auto* encrypted = c.add<EncryptedLocalDataModel>(QStringLiteral("encryptLocalModel"));
        auto* config = c.add<AppConfigModel>(QStringLiteral("appConfigModel"));
        c.add<LanguageModel>(QStringLiteral("languageModel"));
        c.add<RepProfileModel>(QStringLiteral("repProfileModel"));
        load = c.add<LoadProbe>(QStringLiteral("socialProfileRepModel"));
        save = c.add<SaveProbe>(QStringLiteral("socialProfileRepEditModel"));
        vanity = c.add<VanityProbe>(QStringLiteral("vanityNameModel"));
        c.start();
        // Fuzzed records are stored and read back as the app does.
        local->connect();
        encrypted->connect();
        AppConfigVO settings;
        settings.outageErrorCode = {QStringLiteral("A510"), QStringLiteral("A10102")};
        settings.allowToMergerRepAddrToSocialAddr = 1;
        config->setSettings(settings);
    }
};

Stage& stage()
{
    static Stage stage;
    return stage;
}

// Models that read every answer take all but faults in onAnswer, as the gateway layer hands
// them over.
template <class Probe>
void readEveryAnswer(Probe* model, const GatewayAnswer& answer)
{
    FuzzModelStage::deliver([&] {
        if (answer.isFault)
            model->onRefused(answer);
        else
            model->onAnswer(answer);
    });
}

GatewayAnswer answerOf(const QJsonObject& body, const QString& action, const QString& name)
{
    const bool fault = body.value(QStringLiteral("QVSFault")).isObject();
    GatewayAnswer answer =
        FuzzModelStage::envelopeAnswer(body, action, fault ? QStringLiteral("QVSFault") : name);
    answer.isFault = fault;
    answer.success = answer.success && !fault;
    answer.code = answer.envelope.value(QStringLiteral("code")).toString();
    return answer;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Stage& s = stage();
    const QJsonObject body = QJsonDocument::fromJson(FuzzSupport::bytes(data, size)).object();

    GatewayAnswer loaded =
        answerOf(body, SocialProfileRepModel::LOAD, QStringLiteral("getSocialProfileResp"));
    readEveryAnswer(s.load, loaded);
    s.load->checkOutage();

    GatewayAnswer saved =
        answerOf(body, SocialProfileRepEditModel::EDIT, QStringLiteral("mergeSocialProfileResp"));
    const QJsonArray entries = loaded.envelope.value(QStringLiteral("socialProfile")).toArray();
    saved.call.fields.insert(QStringLiteral("socialProfile"),
                             entries.isEmpty() ? QVariantMap()
                                               : entries.first().toObject().toVariantMap());
    FuzzModelStage::deliverAnswer(s.save, saved);
    s.save->checkOutage();

    for (const QString& action :
         {VanityNameModel::CHECK_VANITY_NAME, VanityNameModel::UPDATE_REP_PHOTO}) {
        const QString name = action == VanityNameModel::CHECK_VANITY_NAME
                                 ? QStringLiteral("vanityNameResponse")
                                 : QStringLiteral("photoUploadRes");
        readEveryAnswer(s.vanity, answerOf(body, action, name));
        s.vanity->checkOutage();
    }
    s.load->getData();
    FuzzModelStage::deliver([&] { s.load->resetModel(); });
    return 0;
}
