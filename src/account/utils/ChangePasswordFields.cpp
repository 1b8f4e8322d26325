/*
 * Builds the field records of the password change form and turns a refused change into errors for
 * those fields. Both halves share the name constants, because an error finds its field by name: a
 * name changed in one place only would leave the message without a field.
 */
#include "ChangePasswordFields.h"

namespace {
const QString NEW_PASSWORD = QStringLiteral("newPassword");
const QString PASSWORD_HINT = QStringLiteral("passwordHint");

FieldItemVO field(const QString& order, const QString& name, const QString& label,
                  const QString& required)
{
    // The flags are the strings "true" and "false", not booleans. The caller varies order, name,
    // label and required; the rest is the same for all three fields.
    FieldItemVO item;
    item.native_display_order = order;
    item.name = name;
    item.label = label;
    item.required = required;
    item.input_type = QStringLiteral("text");
    item.type = QStringLiteral("base");
    item.editable = QStringLiteral("true");
    item.visible = QStringLiteral("true");
    item.field_group = 0;
    item.list_group = 0;
    item.hierarchy_level = QStringLiteral("0");
    item.step_num = QStringLiteral("1");
    item.request_attribute = QStringLiteral("code");
    item.regex = QString();
    item.mbl_regex_error = QStringLiteral("Please enter valid input");
    item.admin_required = QString();
    item.attribute_name = QString();
    item.code = QString();
    return item;
}

QVariantMap error(const QString& name, const QString& message)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("message"), message}};
}
} // namespace

QList<FieldItemVO> ChangePasswordFields::build(const TextLookup& text)
{
    // The lookup is called once per field without a test, so it must hold a function.
    return {
        field(QStringLiteral("1"), NEW_PASSWORD, text(QStringLiteral("sa_prompt_newpassword")),
              QStringLiteral("true")),
        field(QStringLiteral("2"), QStringLiteral("reEnterNewPassword"),
              text(QStringLiteral("sa_prompt_reenternewpassword")), QStringLiteral("true")),
        field(QStringLiteral("3"), PASSWORD_HINT, text(QStringLiteral("sa_prompt_passwordhint")),
              QStringLiteral("false")),
    };
}

QVariantList ChangePasswordFields::refusalErrors(const QVariantMap& answer,
                                                 const QString& unexpectedText)
{
    // A missing key reads as an empty string, the same as an empty message. An answer with only
    // messagePwdHint thus gives one error, under the hint, and the fallback below is not used.
    const QString message = answer.value(QStringLiteral("message")).toString();
    const QString hintMessage = answer.value(QStringLiteral("messagePwdHint")).toString();
    QVariantList errors;
    if (!message.isEmpty())
        errors.append(error(NEW_PASSWORD, message));
    if (!hintMessage.isEmpty())
        errors.append(error(PASSWORD_HINT, hintMessage));
    if (errors.isEmpty())
        errors.append(error(NEW_PASSWORD, unexpectedText));
    return errors;
}
