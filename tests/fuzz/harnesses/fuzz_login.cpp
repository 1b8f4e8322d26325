// The answers of the sign-in service "login" and of "changePassword", as the login model reads
// them for each of its four calls.
#include "account/model/LoginModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "fuzz/FuzzModelStage.h"

namespace {
// Feeds one fuzz input to the login model as the reply to four sign-in calls. The probe makes the
// model's onText callable, stage() builds the models and scratch databases on the first input, and
// callOf() supplies the matching request. Later inputs meet the same models, so state left by one
// carries into the next.
struct LoginProbe : LoginModel {
    using LoginModel::onText;
};

LoginProbe* stage()
{
    static FuzzModelStage stage;
    static LoginProbe* model = [] {
        auto* encrypted =
            stage.context->add<EncryptedLocalDataModel>(QStringLiteral("encryptLocalModel"));
        auto* local = stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
        auto* config = stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        stage.context->add<LanguageModel>(QStringLiteral("languageModel"));
        auto* probe = stage.context->add<LoginProbe>(QStringLiteral("loginModel"));
        stage.context->start();
        // Both databases must open before an answer is delivered; a failed open stops here, at
        // setup, and is not blamed on an input.
        FuzzSupport::require(encrypted->connect(), "the scratch encrypted database opens");
        FuzzSupport::require(local->connect(), "the scratch database opens");
        config->setSettings(AppConfigVO());
        // Same id as callOf() puts in each request, so the signed-in user and the caller agree.
        config->userVO().userId = QStringLiteral("rep7");
        return probe;
    }();
    return model;
}

GatewayCall callOf(const QString& action)
{
    return GatewayCall(action, QString(), QString())
        .withFields({{QStringLiteral("userId"), QStringLiteral("rep7")},
                     {QStringLiteral("password"), QStringLiteral("typed")},
                     {QStringLiteral("newPassword"), QStringLiteral("new")}});
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LoginProbe* model = stage();
    const ServiceResult result = FuzzModelStage::answer(FuzzSupport::bytes(data, size));
    // One result serves all four actions in this order, on one model.
    for (const QString& action : {LoginModel::VALIDATE_REP_USER, LoginModel::VALIDATE_PASSWORD,
                                  LoginModel::GET_NEW_TOKEN, LoginModel::CHANGE_PASSWORD})
        FuzzModelStage::deliver([&] { model->onText(callOf(action), result); });
    model->loginResponseVO();
    return 0;
}
