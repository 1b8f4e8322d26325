#pragma once

#include "configuration/model/vo/FieldItemVO.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// The three fields of the first-login password change form (new password, the same again,
// an optional hint) and where the form shows a refusal.
class ChangePasswordFields {
public:
    using TextLookup = std::function<QString(const QString& key)>;

    static QList<FieldItemVO> build(const TextLookup& text);

    // The errors of a refused change as {name, message} pairs: the service's message under the
    // new password and its hint message under the hint; with neither, unexpectedText under the
    // new password, so a refusal never looks like nothing happened.
    static QVariantList refusalErrors(const QVariantMap& answer, const QString& unexpectedText);
};
