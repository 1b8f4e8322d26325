/*
 * Checks whether a vanity name is available and uploads the representative's photo, both through
 * the same gateway callbacks. onAnswer() tells the two apart by the call's action, after
 * awaitsOutageCheck() has had the chance to hold the answer back. Photo bytes wait in m_photos
 * under the tag of their upload until its outcome is known. An accepted upload is written to a
 * local file, and SocialProfileRepModel's record is pointed at it.
 */
#include "VanityNameModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/AppConfigVO.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/service/IErrorTexts.h"
#include "core/service/IUserSession.h"
#include "core/storage/AppStorage.h"
#include "core/time/Clock.h"
#include "core/utils/Utils.h"
#include "launch/events/OutageModelEvent.h"
#include "profile/events/VanityNameModelEvent.h"
#include "SocialProfileRepModel.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QSaveFile>
#include <QUrl>

#include <stdexcept>
#include <utility>

namespace {
const QString PARSE_VANITY_NAME = QStringLiteral("parseVanityName");
const QString PARSE_PHOTO_UPLOAD = QStringLiteral("parsrPhotoUpload");

QJsonObject firstError(const QJsonObject& answer)
{
    const QJsonArray errors = answer.value(u"errors").toArray();
    return errors.isEmpty() ? QJsonObject() : errors.first().toObject();
}

// A text is true just for "true" in any case, so "True" passes and the text "1" does not. Values
// that are not text go through JsConv.
bool isTrue(const QJsonValue& value)
{
    if (value.isString())
        return value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return JsConv::toFlag(value);
}
} // namespace

void VanityNameModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_errorTexts = context.get<IErrorTexts>();
    m_profile = context.get<SocialProfileRepModel>();
}

// ---- Requests ------------------------------------------------------------------------------

void VanityNameModel::checkVanityName(const QString& name)
{
    // A check requested while another is running is dropped, not queued, so its name is not sent.
    if (m_isRunning)
        return;
    m_isRunning = true;
    call(
        GatewayCall(CHECK_VANITY_NAME, QStringLiteral("checkVanityName"), QStringLiteral("profile"))
            .answeredAs(QStringLiteral("vanityNameResponse"))
            .asSignedIn()
            .keepingTokenInModel()
            .readingEveryAnswer()
            .withErrorCode(QStringLiteral("039"))
            .withFields({{QStringLiteral("vanityName"), name}}));
}

// Each upload gets a tag of its own that travels with the call. With uploads 4 and 5 under way,
// the answer to 4 finds its own bytes even if it comes last.
void VanityNameModel::updateRepPhoto(const QImage& bitmap)
{
    const QString attachment = Utils::encodeBase64(bitmap);
    // The upload's bytes are its own from here; the shared copy goes at once.
    m_photos.insert(++m_lastTag, std::exchange(Utils::repPhotoByteArray, QByteArray()));
    call(GatewayCall(UPDATE_REP_PHOTO, QStringLiteral("uploadPhoto"),
                     QStringLiteral("photoUploadReq"))
             .answeredAs(QStringLiteral("photoUploadRes"))
             .asSignedIn()
             .keepingTokenInModel()
             .readingEveryAnswer()
             .withErrorCode(QStringLiteral("041"))
             .withFields({{QStringLiteral("binaryAttachment"), attachment}})
             .taggedAs(m_lastTag));
}

// ---- Answers -------------------------------------------------------------------------------

void VanityNameModel::beforeAnswer(const GatewayCall& call)
{
    // Cleared before the answer is examined, so a new check is possible however this one turns
    // out.
    if (call.action == CHECK_VANITY_NAME)
        m_isRunning = false;
}

// An upload whose token renewal failed is never sent again: its bytes go.
void VanityNameModel::onDropped(const GatewayCall& call)
{
    m_photos.remove(call.tag);
}

void VanityNameModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    // A failed call brings no answer to read, so the running mark and the waiting bytes are
    // cleared here before the base class handles the failure.
    if (call.action == CHECK_VANITY_NAME)
        m_isRunning = false;
    m_photos.remove(call.tag);
    GatewayModel::onCallFailed(call, failure);
}

void VanityNameModel::onAnswer(const GatewayAnswer& answer)
{
    if (awaitsOutageCheck(answer))
        return;
    const QString token = answer.token;
    if (!token.isEmpty() && session())
        session()->storeToken(token);
    if (answer.call.action == CHECK_VANITY_NAME) {
        setLastAction(PARSE_VANITY_NAME);
        readVanityAnswer(answer.body, answer.envelope);
        return;
    }
    setLastAction(PARSE_PHOTO_UPLOAD);
    readPhotoAnswer(answer.envelope, answer.call.tag);
}

bool VanityNameModel::awaitsOutageCheck(const GatewayAnswer& answer)
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    if (answer.success || !settings)
        return false;
    const QStringList& listed = settings->outageErrorCode;
    const bool vanity = answer.call.action == CHECK_VANITY_NAME;
    bool outage = false;
    // The two calls show an outage in different places: a vanity check in the answer's code, an
    // upload in its first error's errCd. So "10102" can hold back an upload but not a vanity
    // check.
    if (vanity) {
        outage =
            (answer.code == QLatin1String("510") || answer.code == QLatin1String("512")) &&
            (listed.contains(QStringLiteral("A510")) || listed.contains(QStringLiteral("A512")));
    } else {
        static const QStringList codes{QStringLiteral("10102"), QStringLiteral("510"),
                                       QStringLiteral("512")};
        outage =
            codes.contains(JsConv::toText(firstError(answer.envelope).value(u"errCd"))) &&
            (listed.contains(QStringLiteral("A510")) || listed.contains(QStringLiteral("A512")) ||
             listed.contains(QStringLiteral("A10102")));
    }
    if (!outage)
        return false;
    // The answer is a refusal already, and checkOutage() can at most report it as failed, so the
    // bytes are no longer needed.
    m_photos.remove(answer.call.tag);
    m_answerAwaitingOutage = answer.envelope;
    // Answer and action are stored before the event is raised, for a checkOutage() call that comes
    // while it is handled.
    m_actionAwaitingOutage = answer.call.action;
    bus()->raise(OutageModelEvent::CHECK_OUTAGE,
                 QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)}});
    return true;
}

// An outage answer is a refusal: a vanity check raises nothing for it, an upload its failure.
void VanityNameModel::checkOutage()
{
    // The action is copied and then cleared, so a repeated call finds it empty and does not report
    // the same upload twice.
    const QString action = m_actionAwaitingOutage;
    m_actionAwaitingOutage.clear();
    if (action != UPDATE_REP_PHOTO)
        return;
    refusePhoto(m_answerAwaitingOutage);
}

// A refusal other than a renewal raises nothing.
void VanityNameModel::readVanityAnswer(const QJsonObject& body, const QJsonObject& answer)
{
    if (!isTrue(answer.value(u"success")))
        return;
    // A missing or false "available" both mean the name is taken. The event carries the whole
    // body, not just the flag.
    const EventKey& key = isTrue(answer.value(u"available"))
                              ? VanityNameModelEvent::VANITY_NAME_AVL
                              : VanityNameModelEvent::VANITY_NAME_NOT_AVL;
    bus()->raise(key, body.toVariantMap());
}

void VanityNameModel::readPhotoAnswer(const QJsonObject& answer, quint64 tag)
{
    // take() removes the bytes whatever the outcome. An unknown tag gives an empty array, which
    // keepPhoto() reports as a failed upload.
    const QByteArray jpeg = m_photos.take(tag);
    if (isTrue(answer.value(u"success"))) {
        keepPhoto(jpeg);
        return;
    }
    // An empty list passes this test and ends as a failure without a message; a missing one does
    // not.
    if (!answer.value(u"errors").isArray())
        throw std::invalid_argument("A refused upload without errors");
    refusePhoto(answer);
}

void VanityNameModel::refusePhoto(const QJsonObject& answer)
{
    const QJsonObject error = firstError(answer);
    // Stays an invalid QVariant if the error has no errMsg, so listeners can tell no message from
    // an empty one.
    QVariant message;
    if (error.contains(u"errMsg")) {
        const QString code = JsConv::toText(error.value(u"errCd"));
        const QString text = JsConv::toText(error.value(u"errMsg"));
        message = m_errorTexts ? m_errorTexts->getErrorMsgByCode(code, text, -1) : text;
    }
    bus()->raise(VanityNameModelEvent::PHOTO_UPLOADED_FAILED, message);
}

// The new file is written before the old ones go, so a failed write keeps the photo shown.
void VanityNameModel::keepPhoto(const QByteArray& jpeg)
{
    // The time in milliseconds makes the name differ from the photo before it, for example
    // "rep_1700000000000.jpg", so the old file is not overwritten and the record's photoUrl
    // changes.
    const QString name = QStringLiteral("rep_%1.jpg").arg(Clock::current().nowMs());
    const QString path = AppStorage::filePath(PHOTO_FOLDER + QLatin1Char('/') + name);
    if (jpeg.isEmpty() || !writePhoto(path, jpeg)) {
        bus()->raise(VanityNameModelEvent::PHOTO_UPLOADED_FAILED);
        return;
    }
    AppStorage::excludeFromBackup(path);
    QDir folder = QFileInfo(path).dir();
    for (const QString& other : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // QDir::remove() deletes files but not folders, so an entry it cannot remove is tried
        // again as a folder.
        if (other != name && !folder.remove(other))
            QDir(folder.filePath(other)).removeRecursively();
    }
    if (m_profile) {
        // A copy is changed and handed back, because setSocialProfileRepVO() is what notifies the
        // screens. saveItem() must follow it, as it stores the model's current record.
        SocialProfileRepVO record = m_profile->socialProfileRepVO();
        record.photoUrl = QUrl::fromLocalFile(path).toString();
        m_profile->setSocialProfileRepVO(record);
        m_profile->saveItem();
    }
    bus()->raise(VanityNameModelEvent::PHOTO_UPLOADED_SUCESSFULLY);
}

bool VanityNameModel::writePhoto(const QString& path, const QByteArray& jpeg) const
{
    // An empty path means no storage location was found. The folder is created first, since
    // QSaveFile does not do that.
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that takes the final name on commit(). A short write
    // stops before that, so no partial photo appears under the path.
    return file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size() && file.commit();
}
