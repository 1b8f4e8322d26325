/*
 * Fills a customer record from a representative's own profile, guided by the list of form fields.
 * For each required field, build() first tries a property of the same name on profile and
 * customer, then the plain address table, then the coded one; a name found in none is skipped.
 * Properties are reached by name through Qt's meta-object system, so the strings in the tables
 * must match the declared properties exactly.
 */
#include "OwnCustomerRecord.h"

#include <QHash>
#include <QMetaProperty>

namespace {
const QString REQUIRED = QStringLiteral("true");
const QString HOME = QStringLiteral("HOME");

// Customer address fields filled from the profile address as they stand.
const QHash<QString, QString>& plainFields()
{
    // Keys are members of AddressVO and values the RepProfileAddressVO members that fill them:
    // cityNm takes addrCityNm. Being static, the hash is the same one for both constFind() and
    // cend() in build().
    static const QHash<QString, QString> fields{
        {QStringLiteral("custAddrTxt"), QStringLiteral("addrLine1Txt")},
        {QStringLiteral("custAddr2Txt"), QStringLiteral("addrLine2Txt")},
        {QStringLiteral("custAddr3Txt"), QStringLiteral("addrLine3Txt")},
        {QStringLiteral("custAddr5Txt"), QStringLiteral("addrLine5Txt")},
        {QStringLiteral("custAddr7Txt"), QStringLiteral("addrLine7Txt")},
        {QStringLiteral("custAddr8Txt"), QStringLiteral("addrLine8Txt")},
        {QStringLiteral("cityNm"), QStringLiteral("addrCityNm")},
        {QStringLiteral("cntyNm"), QStringLiteral("cntyNm")},
        {QStringLiteral("pstlCd"), QStringLiteral("addrZipCd")},
        {QStringLiteral("stCd"), QStringLiteral("addrStCd")},
    };
    return fields;
}

// Customer address fields that hold a code of the address reference data.
const QHash<QString, QString>& codedFields()
{
    static const QHash<QString, QString> fields{
        {QStringLiteral("prvncNm"), QStringLiteral("addrPrvncNm")},
        {QStringLiteral("custAddr6Txt"), QStringLiteral("addrLine6Txt")},
        {QStringLiteral("custAddr4Txt"), QStringLiteral("addrLine4Txt")},
    };
    return fields;
}

template <class Gadget>
QMetaProperty propertyOf(const QString& name)
{
    const QMetaObject& meta = Gadget::staticMetaObject;
    const int index = meta.indexOfProperty(name.toLatin1().constData());
    // An unknown name gives an invalid property, which build() tests before copying.
    return index < 0 ? QMetaProperty() : meta.property(index);
}

QString addressValue(const RepProfileAddressVO& address, const QString& member)
{
    return propertyOf<RepProfileAddressVO>(member).readOnGadget(&address).toString();
}

void setAddressValue(AddressVO& address, const QString& member, const QString& value)
{
    propertyOf<AddressVO>(member).writeOnGadget(&address, value);
}

bool looksUpCode(const FieldItemVO& field)
{
    // All three must hold; a free text field, or one without an attribute name, keeps the
    // profile's value as it is.
    return field.input_type == QLatin1String("list") &&
           field.request_attribute == QLatin1String("code") && !field.attribute_name.isEmpty();
}
} // namespace

const RepProfileAddressVO* OwnCustomerRecord::sourceAddress(const RepProfileVO& profile)
{
    // The first HOME address wins, in any letter case; otherwise the first of the list, and
    // nullptr for an empty one. The pointer leads into profile, so it is valid only while that
    // list stays unchanged.
    for (const RepProfileAddressVO& address : profile.addresses) {
        if (address.addrLocTyp.toUpper() == HOME)
            return &address;
    }
    return profile.addresses.isEmpty() ? nullptr : &profile.addresses.first();
}

CustomerVO OwnCustomerRecord::build(const RepProfileVO& profile, const QList<FieldItemVO>& fields,
                                    QVariantList& codedValues, const CodeLookup& codeByLabel)
{
    CustomerVO record;
    record.repAcctNr = profile.acctNr;
    record.custTyp = QStringLiteral("AN");
    record.emailAddrTxt = profile.emailAddrTxt;
    // Set whatever the source: an address taken as the fallback is also marked HOME.
    record.addr.setAddrLocTyp(HOME);
    const RepProfileAddressVO* source = sourceAddress(profile);
    for (const FieldItemVO& field : fields) {
        if (field.required != REQUIRED)
            continue;
        const QMetaProperty fromProfile = propertyOf<RepProfileVO>(field.name);
        const QMetaProperty toCustomer = propertyOf<CustomerVO>(field.name);
        if (fromProfile.isValid() && toCustomer.isValid()) {
            toCustomer.writeOnGadget(&record, fromProfile.readOnGadget(&profile));
            continue;
        }
        // Without a source address the loop goes on, since later fields may still be filled
        // straight from the profile.
        if (!source)
            continue;
        if (const auto plain = plainFields().constFind(field.name); plain != plainFields().cend()) {
            setAddressValue(record.addr, field.name, addressValue(*source, *plain));
            continue;
        }
        const auto coded = codedFields().constFind(field.name);
        if (coded == codedFields().cend())
            continue;
        const QString value = addressValue(*source, *coded);
        // Appended before the lookup, which therefore sees this value and those of the coded
        // fields before it. With an empty list at the start, the second coded field is looked up
        // with two entries, so the order of fields matters.
        codedValues.append(QVariantMap{{QStringLiteral("value"), value},
                                       {QStringLiteral("field"), field.attribute_name}});
        const QString code =
            looksUpCode(field) && codeByLabel ? codeByLabel(codedValues) : QString();
        // When no code is found, or none is looked up, the profile's own value is kept rather than
        // an empty one.
        setAddressValue(record.addr, field.name, code.isEmpty() ? value : code);
    }
    return record;
}
