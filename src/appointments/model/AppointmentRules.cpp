/*
 * Builds the parts of a step request that both appointment models need and reads the parts of the
 * answer they have in common. A step's field names are listed by validateFieldsOf first and its
 * address group is moved afterwards, because the list is taken from the group where it still
 * stands. The functions keep no state; those that change a record work in place on the caller's
 * map.
 */
#include "AppointmentRules.h"

#include "core/records/JsConv.h"
#include "core/service/IErrorTexts.h"

namespace {
const QStringList AGREEMENT_KEYS{QStringLiteral("prvcyAgrmntInd"), QStringLiteral("agrmntInd")};
} // namespace

QStringList AppointmentRules::stepNumbers(const QList<FieldItemVO>& fields)
{
    QStringList steps;
    for (const FieldItemVO& field : fields) {
        if (!steps.contains(field.step_num))
            steps << field.step_num;
    }
    return steps;
}

QList<FieldItemVO> AppointmentRules::fieldsOfStep(const QList<FieldItemVO>& fields, int step)
{
    const QString wanted = QString::number(step);
    QList<FieldItemVO> picked;
    for (const FieldItemVO& field : fields) {
        if (field.step_num == wanted)
            picked << field;
    }
    return picked;
}

QString AppointmentRules::validateFieldsOf(const QVariantMap& record, const QString& groupKey)
{
    QStringList names;
    const QVariantMap group = record.value(groupKey).toMap();
    // The prefix is rqstAddr even when the group still sits under addr, as it is sent under the
    // new name: addr {postCd} with frstNm gives "rqstAddr.postCd,frstNm".
    for (auto it = group.cbegin(); it != group.cend(); ++it)
        names << RQST_ADDR + u'.' + it.key();
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        if (it.key() != ADDR && it.key() != RQST_ADDR)
            names << it.key();
    }
    return names.join(u',');
}

void AppointmentRules::markAgreements(QVariantMap* record)
{
    for (const QString& key : AGREEMENT_KEYS) {
        if (record->contains(key) && record->value(key).toString() == QLatin1String("1"))
            record->insert(key, QStringLiteral("Y"));
    }
}

void AppointmentRules::moveAddressGroup(QVariantMap* record)
{
    if (!record->contains(ADDR))
        return;
    record->insert(RQST_ADDR, record->take(ADDR));
}

QString AppointmentRules::fieldErrorText(const QJsonArray& errors, const IErrorTexts* texts)
{
    QStringList pieces;
    for (const QJsonValue& value : errors) {
        const QJsonObject entry = value.toObject();
        QString field = JsConv::toText(entry.value(QLatin1String("fieldName")));
        // A missing or null name leaves just the text, whatever the conversion made of it.
        if (!holds(entry, QStringLiteral("fieldName")))
            field.clear();
        // Cuts "rqstAddr.postCd" to "postCd"; without a dot lastIndexOf gives -1 and the whole
        // name stays.
        field = field.mid(field.lastIndexOf(u'.') + 1);
        QString text;
        if (holds(entry, QStringLiteral("errMsg"))) {
            const QString code = JsConv::toText(entry.value(QLatin1String("errCd")));
            const QString fallback = JsConv::toText(entry.value(QLatin1String("errMsg")));
            text = texts ? texts->getErrorMsgByCode(code, fallback, -1, field) : fallback;
        }
        pieces << (field.isEmpty() ? text : text + u':' + field);
    }
    return pieces.join(u'|');
}

bool AppointmentRules::holds(const QJsonObject& object, const QString& key)
{
    // An empty list or empty text still counts as held.
    const QJsonValue value = object.value(key);
    return !value.isUndefined() && !value.isNull();
}

bool AppointmentRules::isSuccess(const QJsonObject& answer)
{
    const QJsonValue value = answer.value(QLatin1String("success"));
    if (value.isString())
        return value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return JsConv::toFlag(value);
}

QVariant AppointmentRules::firstSysError(const QJsonObject& answer)
{
    // An absent value or one that is no list also reads as an empty array, so it gives the invalid
    // variant too.
    const QJsonArray records = answer.value(SYS_ERRORS).toArray();
    return records.isEmpty() ? QVariant() : QVariant(records.first().toObject().toVariantMap());
}
