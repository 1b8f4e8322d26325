#pragma once

#include "profile/model/vo/SocialProfileAddressVO.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class AppConfigVO;

// The steps of the public profile editor's Save between the form and the gateway: the
// address parts that the geocoding query joins, where the position comes from, how it goes
// into the request, and how the gateway's field errors are read.
class ProfileSaveRule {
public:
    // For each text field of the address record, in its declared order: the collected value
    // (an empty one too); else the stored non-empty value when the form has an item of that
    // name; else no part.
    static QStringList addressParts(const QVariantMap& collected,
                                    const SocialProfileAddressVO& stored,
                                    const std::function<bool(const QString&)>& formHasItem);
    // The collected address's postal code, else "".
    static QString postalCode(const QVariantMap& collected);
    // The market gives positions with its address pick-list rows instead of geocoding.
    static bool usesPickList(const AppConfigVO& settings);
    // collected with addr.geoLoc = {latitude, longitude}; addr is made when missing.
    static QVariantMap withPosition(QVariantMap collected, const QString& latitude,
                                    const QString& longitude);
    // (field name with its first letter in lower case, message) per entry of "|"; the field
    // name is "" when an entry names none.
    static QList<QPair<QString, QString>> fieldErrors(const QString& text);
};
