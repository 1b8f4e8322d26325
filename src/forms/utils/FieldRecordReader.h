#pragma once

#include "configuration/model/vo/FieldItemVO.h"

#include <QList>
#include <QVariant>

// Field records as the form engine is given them: the market settings' lists of FieldItemVO,
// or records a screen builds itself (plain objects from QML or C++) whose members carry the
// same names. Members are read by name; missing ones keep the record's defaults.
class FieldRecordReader {
public:
    static FieldItemVO toRecord(const QVariant& value);
    // nullopt for a value that is no list (nothing to build).
    static std::optional<QList<FieldItemVO>> toList(const QVariant& value);
};
