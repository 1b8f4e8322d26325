/*
 * Carries one form field as a plain copyable value whose names appear three times: as a Qt
 * property, as a data member and as a key in the member list. Initializing FIELD_ITEM_MEMBERS
 * hands that list to RecordMembers::declare, and because the constant is inline this runs once in
 * the program however many sources include the header. The struct has no StoredRecord base and so
 * no id; FullRepOrderingVO holds such fields as elements of its two address lists.
 */
#pragma once

#include "core/records/RecordMembers.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// One field of a configurable form, as a field list of the market settings describes it. Every
// value stays text as sent ("true", "3"), because the forms compare them as text.
struct FieldItemVO {
    // Q_GADGET gives a value type a static meta-object without making it a QObject, so the struct
    // has no signals and can be copied into a QList. The macro leaves the access level private,
    // which is why "public:" must come again before the members.
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString regex MEMBER regex)
    Q_PROPERTY(QString required MEMBER required)
    Q_PROPERTY(QString visible MEMBER visible)
    Q_PROPERTY(QString editable MEMBER editable)
    Q_PROPERTY(QString admin_required MEMBER admin_required)
    Q_PROPERTY(QString input_type MEMBER input_type)
    Q_PROPERTY(QString native_display_order MEMBER native_display_order)
    Q_PROPERTY(QString hierarchy_level MEMBER hierarchy_level)
    Q_PROPERTY(QString request_attribute MEMBER request_attribute)
    Q_PROPERTY(QString attribute_name MEMBER attribute_name)
    Q_PROPERTY(QString full_attribute_name MEMBER full_attribute_name)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(int list_group MEMBER list_group)
    Q_PROPERTY(QString step_num MEMBER step_num)
    Q_PROPERTY(QString min_year_diff MEMBER min_year_diff)
    Q_PROPERTY(QString max_year_diff MEMBER max_year_diff)
    Q_PROPERTY(int field_group MEMBER field_group)
    Q_PROPERTY(QString mbl_regex MEMBER mbl_regex)
    Q_PROPERTY(QString mbl_regex_error MEMBER mbl_regex_error)
    Q_PROPERTY(QString field_list_values MEMBER field_list_values)

public:
    QString name = QStringLiteral("");
    QString type = QStringLiteral("");
    QString regex = QStringLiteral("");
    QString required = QStringLiteral("");
    QString visible = QStringLiteral("");
    QString editable = QStringLiteral("");
    QString admin_required = QStringLiteral("");
    QString input_type = QStringLiteral("");
    // Starts at "0", so toInt() succeeds on a field that was never filled. The value is text:
    // sorting it without conversion would put "10" before "2".
    QString native_display_order = QStringLiteral("0");
    QString hierarchy_level = QStringLiteral("");
    QString request_attribute = QStringLiteral("");
    QString attribute_name = QStringLiteral("");
    QString full_attribute_name = QStringLiteral("");
    QString label = QStringLiteral("");
    QString code = QStringLiteral("");
    // A number, like field_group below and unlike the other members, so 0 can mean either a sent 0
    // or a value never set.
    int list_group = 0;
    QString step_num = QStringLiteral("");
    QString min_year_diff = QStringLiteral("");
    QString max_year_diff = QStringLiteral("");
    int field_group = 0;
    QString mbl_regex = QStringLiteral("");
    // The default is a fixed literal that does not pass through tr(), so it stays English until
    // another text replaces it.
    QString mbl_regex_error = QStringLiteral("Please enter valid input");
    QString field_list_values = QStringLiteral("");

    // FullRepOrderingVO relies on this operator: comparing its QList members compares their
    // elements.
    bool operator==(const FieldItemVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool FIELD_ITEM_MEMBERS = RecordMembers::declare<FieldItemVO>({
    {"name", &FieldItemVO::name},
    {"type", &FieldItemVO::type},
    {"regex", &FieldItemVO::regex},
    {"required", &FieldItemVO::required},
    {"visible", &FieldItemVO::visible},
    {"editable", &FieldItemVO::editable},
    {"admin_required", &FieldItemVO::admin_required},
    {"input_type", &FieldItemVO::input_type},
    {"native_display_order", &FieldItemVO::native_display_order},
    {"hierarchy_level", &FieldItemVO::hierarchy_level},
    {"request_attribute", &FieldItemVO::request_attribute},
    {"attribute_name", &FieldItemVO::attribute_name},
    {"full_attribute_name", &FieldItemVO::full_attribute_name},
    {"label", &FieldItemVO::label},
    {"code", &FieldItemVO::code},
    {"list_group", &FieldItemVO::list_group},
    {"step_num", &FieldItemVO::step_num},
    {"min_year_diff", &FieldItemVO::min_year_diff},
    {"max_year_diff", &FieldItemVO::max_year_diff},
    {"field_group", &FieldItemVO::field_group},
    {"mbl_regex", &FieldItemVO::mbl_regex},
    {"mbl_regex_error", &FieldItemVO::mbl_regex_error},
    {"field_list_values", &FieldItemVO::field_list_values},
});
