// The representative search's answers ("findRepSocialProfile" as a search, as the
// account-number look-up and as the walk over a customer's representatives) and the two
// geocoding answers, as FindRepModel and FindMyRepProfileModel read them.
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "findrep/model/FindMyRepProfileModel.h"
#include "findrep/model/FindRepModel.h"
#include "forms/model/AddressCSVModel.h"
#include "fuzz/FuzzModelStage.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
struct SearchProbe : FindRepModel {
    using FindRepModel::onAnswer;
    using FindRepModel::onRefused;
    using FindRepModel::onText;
};

struct WalkProbe : FindMyRepProfileModel {
    using FindMyRepProfileModel::onText;
};

struct Models {
    AppConfigModel* config;
    SearchProbe* search;
    WalkProbe* walk;
};

Models stage()
{
    static FuzzModelStage stage;
    static Models models = [] {
        auto* config = stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        stage.context->add<LanguageModel>(QStringLiteral("languageModel"));
        stage.context->add<AddressCSVModel>(QStringLiteral("addressCSVModel"));
        auto* search = stage.context->add<SearchProbe>(QStringLiteral("findRepModel"));
        auto* walk = stage.context->add<WalkProbe>(QStringLiteral("findMyRepProfileModel"));
        stage.context->start();
        AppConfigVO settings;
        settings.showRecommendedReps = 1;
        settings.useProvidedAddressData = QStringLiteral("1");
        settings.outageErrorCode = {QStringLiteral("A510")};
        settings.findRepSettings = QVariantMap{{QStringLiteral("maxSearchResults"), 3},
                                               {QStringLiteral("minCircleRadiusToDisplay"), 5},
                                               {QStringLiteral("maxCirclesToDisplay"), 4}};
        config->setSettings(settings);
        config->userVO().selectedRepProfile =
            QVariantMap{{QStringLiteral("acctNr"), QStringLiteral("40512345")}};
        return Models{config, search, walk};
    }();
    return models;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Models models = stage();
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const ServiceResult result = FuzzModelStage::answer(bytes);

    const QJsonObject body = QJsonDocument::fromJson(bytes).object();
    for (const QString& action : {FindRepModel::SEARCH, FindRepModel::LOOKUP}) {
        GatewayAnswer answer = FuzzModelStage::envelopeAnswer(
            body, action, QStringLiteral("findRepSocialProfileResp"));
        answer.result = result;
        // The outage codes are read whatever the answer's success.
        answer.code = answer.envelope.value(QStringLiteral("code")).toString();
        FuzzModelStage::deliverAnswer(models.search, answer);
        FuzzModelStage::deliver([&] { models.search->checkOutage(); });
    }
    // The gateway's geocoding step is left out: a safe address in its answer would be fetched.
    for (const QString& action : {FindRepModel::GEO_CODE_FETCH, FindRepModel::ZIP_CODE}) {
        FuzzModelStage::deliver(
            [&] { models.search->onText(GatewayCall(action, QString(), QString()), result); });
    }
    // The walk reads only the answer it awaits; this one is for no request and is dropped.
    FuzzModelStage::deliver([&] {
        models.walk->onText(GatewayCall(FindMyRepProfileModel::LOAD, QString(), QString()), result);
    });
    return 0;
}
