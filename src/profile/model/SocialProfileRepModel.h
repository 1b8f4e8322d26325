#pragma once

#include "configuration/model/IPublicProfileSource.h"
#include "core/service/GatewayModel.h"
#include "ISocialProfileRepModel.h"
#include "launch/model/ISyncStepProvider.h"
#include "profile/model/vo/SocialProfileRepVO.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

#include <limits>

class AddressCSVModel;
class AppConfigModel;
class EncryptedLocalDataModel;
class IRepProfileModel;
class ISyncState;
class ImageStoreEvent;
class ImageStoreLocally;
struct AppConfigVO;

// The signed-in representative's public profile ("getSocialProfile"): one record, the single
// row of "SocialProfileRepVO_Tbl" in the encrypted database, its photo copied into app storage
// so that screens show it offline. Every load ends in one SOCIAL_PROFILE_DATA_LOADED (a profile
// from the gateway was applied) or SOCIAL_PROFILE_DATA_FAILED (none came; the record was
// filled from the representative profile), or in ON_RESULT_ERROR, or waits for the token
// renewal or the outage check it started.
//
// Several entries in one answer are copied in list order and announced once, with one photo
// copy of the resulting record. The photo copy goes into a folder of its own, never the
// app-storage root, so a name taken from the photo's address cannot replace one of the app's
// files. Every replacement of the record notifies socialProfileRepVOChanged.
class SocialProfileRepModel : public GatewayModel,
                              public ISyncStepProvider,
                              public ISocialProfileRepModel,
                              public IPublicProfileSource {
    Q_OBJECT
    Q_PROPERTY(
        QVariant socialProfileRepVO READ socialProfileRepValue NOTIFY socialProfileRepVOChanged)
public:
    static inline const QString LOAD = QStringLiteral("load_social_profile");
    static inline const QString SERVICE_ID = QStringLiteral("getSocialProfile");
    // The folder of the downloaded photo copy, and the one of the uploaded photo.
    static inline const QString PHOTO_COPY_FOLDER = QStringLiteral("socialProfilePhoto");
    static inline const QString UPLOADED_PHOTO_FOLDER = QStringLiteral("photo");
    static constexpr int DEFAULT_REFRESH_MINUTES = 60;

    using GatewayModel::GatewayModel;
    ~SocialProfileRepModel() override;

    void wire(Context& context) override;

    Q_INVOKABLE void loadSocialProfileRep() override;
    // A load is due: never loaded since the start, or refreshDelayForSocialProfile minutes
    // (rounded to whole seconds) since the last applied profile.
    Q_INVOKABLE bool isAPICallReq() const;
    // The stored row becomes the record; SQL_DATA_GET_ERROR when the table cannot be read.
    Q_INVOKABLE void getData() override;
    // Forgets the profile: rows, record, both photo folders; the next check finds a load due.
    Q_INVOKABLE void resetModel() override;
    // Stores the record as the one row of its table; SQL_DATA_SET_ERROR on failure.
    Q_INVOKABLE void saveItem();
    // The record with the values copied in: every key it has, empty and null values included
    // ("addr", a list's first entry or an object, into the address, the state label derived
    // again). Throws std::invalid_argument for values of the wrong form.
    SocialProfileRepVO updateSocialProfileVO(const QJsonObject& values,
                                             SocialProfileRepVO record) const;
    // The state's label from the address reference data where the market provides them,
    // else the code.
    Q_INVOKABLE QString getLabelforState(const QString& code) const;
    // The outage check found no outage: an answer without profiles falls back now.
    void checkOutage() override;

    bool isSocialProfileCreated() const { return m_isSocialProfileCreated; }
    // Milliseconds since 1970 of the last applied profile; NaN before any, 0 after a reset.
    double lastUpdated() const override { return m_lastUpdated; }
    // NaN makes the next isAPICallReq() find a load due.
    void setLastUpdated(double time) override { m_lastUpdated = time; }

    const SocialProfileRepVO& socialProfileRepVO() const { return m_record; }
    void setSocialProfileRepVO(const SocialProfileRepVO& record);
    QVariant socialProfileRepValue() const { return QVariant::fromValue(m_record); }

    QVariantMap socialProfileRep() const override;
    // The record's opt-in; the record is always there, so a null one reads as "" (0).
    QString findRepOptIn() const override;

    QList<SyncStep> syncSteps() override;

Q_SIGNALS:
    void socialProfileRepVOChanged();

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    bool awaitsOutageCheck(const GatewayAnswer& answer);
    void readProfiles(const QJsonObject& answer);
    void applyEntries(const QJsonArray& entries);
    void copyPhoto(const QString& url);
    void onPhotoStored(ImageStoreLocally* loader, const ImageStoreEvent& event);
    void dropPhotoLoaders();
    void storeAndAnnounceLoaded();
    void fallBack();
    SocialProfileAddressVO fallbackAddress(const SocialProfileAddressVO& current) const;
    void replaceRecord(const SocialProfileRepVO& record);
    const AppConfigVO* settings() const;

    AppConfigModel* m_appConfig = nullptr;
    EncryptedLocalDataModel* m_encryptedModel = nullptr;
    IRepProfileModel* m_repProfile = nullptr;
    AddressCSVModel* m_addressCSV = nullptr;
    ISyncState* m_syncState = nullptr;

    SocialProfileRepVO m_record;
    double m_lastUpdated = std::numeric_limits<double>::quiet_NaN();
    bool m_isSocialProfileCreated = true;
    // The answer held back for the outage check.
    QJsonObject m_answerAwaitingOutage;
    bool m_awaitsOutage = false;
    // Photo copies under way, one per applied answer.
    QList<ImageStoreLocally*> m_photoLoaders;
};
