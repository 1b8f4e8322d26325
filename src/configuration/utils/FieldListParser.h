#pragma once

#include "configuration/model/vo/FieldItemVO.h"
#include "core/utils/JsonTreeValue.h"

#include <QJsonValue>
#include <QList>
#include <QStringList>

#include <optional>

// Turns a field list of the market settings (a JSON list of entry objects with snake_case
// keys) into form field descriptions, in the order of the list.
//
// An entry enters the result when its input_type is "label", or when it has the key visible
// with a value loosely equal to true (true, 1 or "1"; the text "true" is not enough) and,
// when allowed names are given, its name is one of them (exact match).
//
//     FieldListParser::Failure failure = FieldListParser::Failure::None;
//     const QList<FieldItemVO> form = FieldListParser::parse(answer.value("fields"),
//                                                            allowedNames, &failure);
class FieldListParser {
public:
    enum class Failure {
        None,
        NotAList,  // the value is neither a list nor null
        NullEntry, // an entry of the list is null
    };

    // A missing or null value gives an empty list; on a failure the result is empty too.
    static QList<FieldItemVO> parse(const QJsonValue& fields,
                                    const std::optional<QStringList>& allowedNames = std::nullopt,
                                    Failure* failure = nullptr);
    // The same from a JsonTree tree.
    static QList<FieldItemVO> parse(const JsonTreeValue& fields,
                                    const std::optional<QStringList>& allowedNames = std::nullopt,
                                    Failure* failure = nullptr);

    // The entry appended to the pick-up point search form of markets that search by geocode.
    static FieldItemVO distanceEntry();
};
