/*
 * Decides which lines of a social profile are shown and with what text. loadFields turns the
 * configured field names into switches, and apply then combines those switches with a record to
 * fill the lines, so the fields must be loaded before apply for the optional lines to appear. City
 * with state and county with postal code each share one line. The name and the contact entries
 * depend on the record alone and ignore the switches.
 */
#include "SocialProfileDisplayRules.h"

#include "core/utils/Utils.h"

#include <QVariantMap>

namespace {
const QString TYPE_PHONE = QStringLiteral("type_phone");
const QString TYPE_MSG = QStringLiteral("type_msg");
const QString TYPE_EMAIL = QStringLiteral("type_email");
const QString QUOTE = QStringLiteral("\"");
const QString SPACE = QStringLiteral(" ");

QVariantMap entry(const QString& type, const QString& data)
{
    return {{QStringLiteral("type"), type}, {QStringLiteral("data"), data}};
}
} // namespace

void SocialProfileDisplayRules::loadFields(const QList<FieldItemVO>& fields)
{
    // Pointers to members let one loop set any switch by field name; names not in this table are
    // ignored.
    const QHash<QString, bool Switches::*> byName{
        {QStringLiteral("vanityName"), &Switches::showVanity},
        {QStringLiteral("emailAddrTxt"), &Switches::showEmail},
        {QStringLiteral("phoneNr"), &Switches::showPhone},
        {QStringLiteral("aboutMe"), &Switches::showAbtMe},
        {QStringLiteral("addrCityNm"), &Switches::showCity},
        {QStringLiteral("addrStCd"), &Switches::showStateCd},
        {QStringLiteral("cntyNm"), &Switches::showCounty},
        {QStringLiteral("addrZipCd"), &Switches::showZipCode},
        {QStringLiteral("mobileSTDCode"), &Switches::appendMobStdCode},
    };
    for (const FieldItemVO& field : fields) {
        // Switches are only turned on here, so the order of the fields and repeats do not matter,
        // and a second call adds to the first.
        if (const auto found = byName.constFind(field.name); found != byName.cend())
            m_switches.*(*found) = true;
    }
}

QString SocialProfileDisplayRules::nameOf(const SocialProfileRepVO& record)
{
    const QString name = record.frstNm + SPACE + record.lastNm;
    // Two empty names leave just the separating space, which is the sign to use pwpNm. If that is
    // empty too, the single space is returned.
    if (name == SPACE && !record.pwpNm.isEmpty())
        return record.pwpNm;
    return name;
}

QString SocialProfileDisplayRules::joinedText(const QString& first, const QString& second)
{
    const QString a = Utils::trimSpaces(first);
    const QString b = Utils::trimSpaces(second);
    // The comma appears only between two non-empty texts: "Leeds" and "Kent" give "Leeds, Kent",
    // while "Leeds" and a blank give "Leeds".
    if (!a.isEmpty() && !b.isEmpty())
        return a + QStringLiteral(", ") + b;
    return a.isEmpty() ? b : a;
}

QVariantList SocialProfileDisplayRules::contactEntries(const SocialProfileRepVO& record)
{
    QVariantList entries;
    if (!record.phoneNr.isEmpty()) {
        entries << entry(TYPE_PHONE, record.phoneNr);
        // The message entry repeats the phone number under another type, so it can exist only
        // beside a phone entry. Both use the number as stored, without the code that phoneOf may
        // put in front.
        if (record.allowTextMessage == QLatin1String("1"))
            entries << entry(TYPE_MSG, record.phoneNr);
    }
    if (!record.emailAddrTxt.isEmpty())
        entries << entry(TYPE_EMAIL, record.emailAddrTxt);
    return entries;
}

void SocialProfileDisplayRules::setText(Line& line, const QString& text)
{
    line.text = text;
    // Raises the flag but does not lower it; an empty text replaces the old one and leaves shown
    // as it was.
    if (!text.isEmpty())
        line.shown = true;
}

QString SocialProfileDisplayRules::phoneOf(const SocialProfileRepVO& record) const
{
    // All three conditions are needed, so that a code is not shown without a number. Code "07" and
    // number "12345" give "0712345".
    if (m_switches.appendMobStdCode && !record.mobileSTDCode.isEmpty() && !record.phoneNr.isEmpty())
        return record.mobileSTDCode + record.phoneNr;
    return record.phoneNr;
}

void SocialProfileDisplayRules::apply(const SocialProfileRepVO& record)
{
    m_name = nameOf(record);
    // Emptiness is tested before the quotes are added, since the quoted text would never be empty.
    if (m_switches.showVanity && !record.vanityName.isEmpty())
        setText(m_vanity, QUOTE + record.vanityName + QUOTE);
    if (m_switches.showEmail)
        setText(m_email, record.emailAddrTxt);
    if (m_switches.showPhone) {
        m_phone.text = phoneOf(record);
        // Unlike the lines that go through setText, this one is recomputed both ways, so a record
        // without a number hides it.
        m_phone.shown = !m_phone.text.isEmpty();
    }
    applyCityState(record.addr);
    applyCountyZip(record.addr);
    if (m_switches.showAbtMe) {
        // The header depends on the switch alone and is on even when the text is empty.
        m_aboutMeHeader = true;
        setText(m_aboutMe, record.aboutMe);
    }
}

void SocialProfileDisplayRules::applyCityState(const SocialProfileAddressVO& address)
{
    // The joined form comes first because it needs both switches; the later branches then mean
    // exactly one is on. With neither, the line is left untouched. The state is shown by its
    // label, not its code.
    if (m_switches.showCity && m_switches.showStateCd)
        setText(m_cityState, joinedText(address.addrCityNm, address.addrStCdLbl));
    else if (m_switches.showCity)
        setText(m_cityState, address.addrCityNm);
    else if (m_switches.showStateCd)
        setText(m_cityState, address.addrStCdLbl);
}

void SocialProfileDisplayRules::applyCountyZip(const SocialProfileAddressVO& address)
{
    // Here too both switches are tested first. The county precedes the postal code, so "Kent" and
    // "1234" read "Kent, 1234".
    if (m_switches.showCounty && m_switches.showZipCode)
        setText(m_countyZip, joinedText(address.cntyNm, address.addrZipCd));
    else if (m_switches.showZipCode)
        setText(m_countyZip, address.addrZipCd);
    else if (m_switches.showCounty)
        setText(m_countyZip, address.cntyNm);
}
