#pragma once

#include "configuration/model/vo/FieldItemVO.h"
#include "profile/model/vo/SocialProfileRepVO.h"

#include <QList>
#include <QString>
#include <QVariantList>

// What the public profile screen shows of a record. The switches come from the market's public
// profile field list and are only ever set. Each line keeps the last text it was given; a line
// whose switches are all off keeps its previous text. The optional lines start hidden and stay
// shown once they had a text; the phone line is shown exactly while it has one.
class SocialProfileDisplayRules {
public:
    struct Switches {
        bool showVanity = false;
        bool showEmail = false;
        bool showPhone = false;
        bool showAbtMe = false;
        bool showCity = false;
        bool showCounty = false;
        bool showZipCode = false;
        bool showStateCd = false;
        bool appendMobStdCode = false;
    };

    struct Line {
        QString text;
        bool shown = false;
    };

    // Sets the switch of every entry named in the list.
    void loadFields(const QList<FieldItemVO>& fields);
    const Switches& switches() const { return m_switches; }

    void apply(const SocialProfileRepVO& record);

    QString name() const { return m_name; }
    const Line& vanity() const { return m_vanity; }
    const Line& email() const { return m_email; }
    const Line& phone() const { return m_phone; }
    const Line& cityState() const { return m_cityState; }
    const Line& countyZip() const { return m_countyZip; }
    const Line& aboutMe() const { return m_aboutMe; }
    bool aboutMeHeaderShown() const { return m_aboutMeHeader; }

    // frstNm + " " + lastNm, or pwpNm when that is a single space and pwpNm is not empty.
    static QString nameOf(const SocialProfileRepVO& record);
    // Both parts trimmed: "first, second", the one non-empty part, or "".
    static QString joinedText(const QString& first, const QString& second);
    // The contact bar's entries {type, data}: call and message (when allowTextMessage is "1")
    // for a phone number, mail for an e-mail address, in that order.
    static QVariantList contactEntries(const SocialProfileRepVO& record);

private:
    static void setText(Line& line, const QString& text);
    QString phoneOf(const SocialProfileRepVO& record) const;
    void applyCityState(const SocialProfileAddressVO& address);
    void applyCountyZip(const SocialProfileAddressVO& address);

    Switches m_switches;
    QString m_name;
    Line m_vanity;
    Line m_email;
    Line m_phone;
    Line m_cityState;
    Line m_countyZip;
    Line m_aboutMe;
    bool m_aboutMeHeader = false;
};
