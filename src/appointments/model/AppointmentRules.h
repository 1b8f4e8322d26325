#pragma once

#include "configuration/model/vo/FieldItemVO.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class IErrorTexts;

// What the self and the field appointment share in building a step's request and reading its
// answer.
class AppointmentRules {
public:
    static inline const QString ADDR = QStringLiteral("addr");
    static inline const QString RQST_ADDR = QStringLiteral("rqstAddr");
    static inline const QString VALIDATE_FIELDS = QStringLiteral("validateFields");
    static inline const QString STEP = QStringLiteral("step");
    static inline const QString ACTION = QStringLiteral("action");
    static inline const QString EMAIL = QStringLiteral("emailAddrTxt");
    static inline const QString EMAIL_CONFIRMATION = QStringLiteral("emailAddrTxt1");
    static inline const QString SYS_ERRORS = QStringLiteral("sysErrors");
    static inline const QString ERRORS = QStringLiteral("errors");
    static inline const QString MESSAGE = QStringLiteral("message");
    static inline const QString RESPONSE_DATA_ERROR = QStringLiteral("On Response data error");
    static inline const QString RESPONSE_DATA_ERROR_CODE = QStringLiteral("000");

    // The distinct step numbers of the fields, in order of first appearance.
    static QStringList stepNumbers(const QList<FieldItemVO>& fields);
    // Copies of the fields of one step, in list order.
    static QList<FieldItemVO> fieldsOfStep(const QList<FieldItemVO>& fields, int step);

    // "rqstAddr." and each key of the address group under groupKey, then every other top-level
    // key but the two address keys, joined by ",".
    static QString validateFieldsOf(const QVariantMap& record, const QString& groupKey);
    // prvcyAgrmntInd and agrmntInd: "1" becomes "Y", anything else stays.
    static void markAgreements(QVariantMap* record);
    // The address group moves from addr to rqstAddr (replacing any there); addr goes.
    static void moveAddressGroup(QVariantMap* record);

    // Each errors entry as its text (translated by its code, its errMsg as fallback, "" without
    // one), ":" and the last part of its fieldName when it has one; joined by "|".
    static QString fieldErrorText(const QJsonArray& errors, const IErrorTexts* texts);

    static bool holds(const QJsonObject& object, const QString& key);
    // The answer flag success, true also as the text "true".
    static bool isSuccess(const QJsonObject& answer);
    // The first sysErrors record, invalid for an empty list.
    static QVariant firstSysError(const QJsonObject& answer);
};
