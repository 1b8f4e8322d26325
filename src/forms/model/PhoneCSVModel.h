#pragma once

#include "core/events/EventKey.h"
#include "core/service/BaseService.h"
#include "forms/utils/ReferenceFile.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

class AppConfigModel;
class EventBus;

// The market's telephone area codes for markets whose area-code fields are picked from a list
// (market setting useProvidedPhoneData "1"): one comma-separated file per market and language
// (label, code), fetched at every load and kept in the key/value store ("csvPhoneCollection")
// as pairs {value: label, code} in ascending numeric order of the code. The file is fetched by
// a plain request outside the service client, so it never reaches the remote log.
//
//     model.loadPhoneCSVAddresses();   // → PhoneCSVEvent::PHONE_CSV_DATA_LOADED or _LOADED_ERROR
//     model.getLableByCode("020");     // "London"
class PhoneCSVModel : public BaseService {
    Q_OBJECT
public:
    static inline const QString CSV_PHONE_COLLECTION = QStringLiteral("csvPhoneCollection");
    static inline const QString FILE_PREFIX = QStringLiteral("phoneData_");
    static inline const QString VALUE = QStringLiteral("value");
    static inline const QString CODE = QStringLiteral("code");

    using BaseService::BaseService;

    void wire(Context& context) override;

    // Fetches and parses the file and replaces the stored list; a failed load keeps it.
    Q_INVOKABLE void loadPhoneCSVAddresses();
    // The stored pairs; an invalid value when none are stored.
    Q_INVOKABLE QVariant getPhoneData() const;
    // The label of the first pair with exactly that code; the code itself when none has it.
    Q_INVOKABLE QString getLableByCode(const QString& code) const;
    // The code of the first pair with exactly that label; the label itself when none has it.
    Q_INVOKABLE QString getCodeByLabel(const QString& label) const;
    Q_INVOKABLE QString getCodeByValue(const QString& label) const { return getCodeByLabel(label); }

    // The pairs of a file's text (line 0 a header), in ascending numeric order of the code.
    static QVariantList parsePhoneData(const QString& text);

protected:
    // The file comes by a plain request of the model's own (ReferenceFile), never through the
    // service client; nothing that arrives here is kept as the last answer or announced.
    void onResult(const ServiceResult&) override {}

private:
    void onFile(const QString* text);
    QString lookUp(const QString& wanted, const QString& byKey, const QString& answerKey) const;
    void raise(const EventKey& key);

    EventBus* m_bus = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    ReferenceFile m_file;
};
