#pragma once

#include "core/service/GatewayModel.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QString>

class AppConfigModel;
class IErrorTexts;
class SocialProfileRepModel;

// Whether a vanity name is still free ("checkVanityName", one check at a time) and the upload
// of a new profile photo ("uploadPhoto"), after which the photo is kept as the one file of
// "photo" in app storage and becomes the public profile's photo. Each answer is read under its
// own call: a photo upload sent during a check neither ends the check nor is read as one.
class VanityNameModel : public GatewayModel {
    Q_OBJECT
public:
    static inline const QString CHECK_VANITY_NAME = QStringLiteral("check_vanity_name");
    static inline const QString UPDATE_REP_PHOTO = QStringLiteral("update_rep_photo");
    static inline const QString PHOTO_FOLDER = QStringLiteral("photo");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    // Does nothing while a check is out.
    Q_INVOKABLE void checkVanityName(const QString& name);
    // Sends the picture as JPEG in Base64.
    Q_INVOKABLE void updateRepPhoto(const QImage& bitmap);
    // From the start of a vanity check until its answer or failure.
    bool isRunning() const { return m_isRunning; }
    // The outage check found no outage: the refusal it held back is reported now.
    void checkOutage() override;

protected:
    void beforeAnswer(const GatewayCall& call) override;
    void onAnswer(const GatewayAnswer& answer) override;
    void onDropped(const GatewayCall& call) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    bool awaitsOutageCheck(const GatewayAnswer& answer);
    void readVanityAnswer(const QJsonObject& body, const QJsonObject& answer);
    void readPhotoAnswer(const QJsonObject& answer, quint64 tag);
    void keepPhoto(const QByteArray& jpeg);
    void refusePhoto(const QJsonObject& answer);
    bool writePhoto(const QString& path, const QByteArray& jpeg) const;

    AppConfigModel* m_appConfig = nullptr;
    IErrorTexts* m_errorTexts = nullptr;
    SocialProfileRepModel* m_profile = nullptr;
    bool m_isRunning = false;
    // The JPEG bytes of each upload out, by its call's tag.
    QHash<quint64, QByteArray> m_photos;
    quint64 m_lastTag = 0;
    // The refusal held back for the outage check, and its call's action.
    QJsonObject m_answerAwaitingOutage;
    QString m_actionAwaitingOutage;
};
