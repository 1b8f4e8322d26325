/*
 * Decides what a result screen shows for an outcome record: header, body and the buttons to offer.
 * A record without errCd is a confirmation, a code found in the table follows its row, and
 * anything else becomes a general error. For a known code the body is first turned into restricted
 * markup, and only then are the placeholders its row allows filled with escaped values. Nothing is
 * kept between calls except constant tables and patterns.
 */
#include "AppointmentOutcome.h"

#include <QHash>
#include <QJsonValue>
#include <QRegularExpression>

namespace {
// Bits to be combined in one row: Balance | Contact is 3. A further one needs the next free bit,
// 8.
enum Placeholder { Contact = 1, Balance = 2, Manager = 4 };

struct Row {
    const char* header;
    int placeholders;
    // Counts in the self flow alone; of() ignores it for the field flow.
    bool home;
    // Offered by the field appointment's screen too.
    bool field;
};

const char* const CURRENT_REP = "header_current_rep";
const char* const CONTACT = "header_contact_bexa";

const QHash<int, Row>& rows()
{
    // Each row gives header, placeholders, home and field in that order. Code 10633 may fill the
    // balance and the contact number and offers Home in the self flow; 10151 has field false, so
    // the field flow answers it with the general error.
    static const QHash<int, Row> table{
        {10631, {CURRENT_REP, Contact, false, true}},
        {10632, {CURRENT_REP, Contact, false, true}},
        {10633, {CURRENT_REP, Balance | Contact, true, true}},
        {10634, {CONTACT, Manager | Contact, true, true}},
        {10636, {CURRENT_REP, Contact, false, true}},
        {10637, {CURRENT_REP, Contact, false, true}},
        {10638, {"header_personal_id", Contact, false, true}},
        {10639, {CURRENT_REP, Contact, false, true}},
        {10640, {CURRENT_REP, Contact, false, true}},
        {10642, {"header_sales_leader_id", 0, false, true}},
        {10151, {CURRENT_REP, Contact, false, false}},
        {10152, {CURRENT_REP, Contact, false, false}},
        {10153, {CURRENT_REP, Contact, false, false}},
        {10550, {CURRENT_REP, Contact, false, false}},
        {10652, {CURRENT_REP, Contact, false, false}},
        {10653, {CURRENT_REP, Contact, false, false}},
        {11002, {CURRENT_REP, Contact, false, false}},
    };
    return table;
}

QString defaultHeader(const QString& key)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("header_current_rep"), QStringLiteral("[Current Representative]")},
        {QStringLiteral("header_contact_bexa"), QStringLiteral("[Contact Bexa]")},
        {QStringLiteral("header_personal_id"), QStringLiteral("[Incorrect Personal ID]")},
        {QStringLiteral("header_sales_leader_id"), QStringLiteral("[Incorrect Sales Leader ID]")},
        {QStringLiteral("header_confirmation"), QStringLiteral("[Confirmation]")}};
    // An unlisted key gives an empty text, so a new header in rows() needs its default here too.
    return texts.value(key);
}

void fill(QString* body, const QString& placeholder, const QString& value)
{
    // Fills the first occurrence only. An empty value leaves the body as it is, placeholder
    // included.
    const qsizetype at = body->indexOf(placeholder);
    if (at < 0 || value.isEmpty())
        return;
    // The body is already markup at this point, so the value is escaped on its own: "A & B" goes
    // in as "A &amp; B".
    body->replace(at, placeholder.size(), value.toHtmlEscaped());
}

QString text(const QVariantMap& record, const char* key)
{
    return record.value(QLatin1String(key)).toString();
}

QString managerNumber(const QVariantMap& record)
{
    QString number;
    // Codes "52" and "5551234" give "52 5551234"; without the first the number stands alone, and
    // without both the result is empty and fill() changes nothing.
    if (record.contains(QStringLiteral("zoneMgrPhonCd")))
        number = text(record, "zoneMgrPhonCd") + u' ';
    if (record.contains(QStringLiteral("zoneMgrPhoneNr")))
        number += text(record, "zoneMgrPhoneNr");
    return number;
}

// Sets neither isError nor showBack; of() adds the default header.
AppointmentOutcome confirmation(const AppointmentOutcome::Inputs& inputs)
{
    AppointmentOutcome outcome;
    outcome.headerKey = QStringLiteral("header_confirmation");
    outcome.body = AppointmentOutcome::keepSimpleMarkup(inputs.confirmationBody);
    outcome.showHome = true;
    return outcome;
}
} // namespace

AppointmentOutcome AppointmentOutcome::of(Flow flow, const QVariantMap& record,
                                          const Inputs& inputs)
{
    // The key's presence decides, not its value: an empty errCd is still an error and ends in the
    // general one.
    if (!record.contains(QStringLiteral("errCd"))) {
        AppointmentOutcome outcome = confirmation(inputs);
        outcome.headerDefault = defaultHeader(outcome.headerKey);
        return outcome;
    }
    AppointmentOutcome outcome;
    outcome.isError = true;
    bool isNumber = false;
    // A failed conversion yields 0, so isNumber is what tells a bad code from a number.
    const int code = text(record, "errCd").trimmed().toInt(&isNumber);
    const auto row = rows().constFind(code);
    // The end test has to come before row->field, which must not be read through the end iterator.
    const bool known = isNumber && row != rows().cend() && (flow == Flow::Self || row->field);
    if (!known) {
        outcome.headerKey = QString::fromLatin1(CONTACT);
        outcome.headerDefault = defaultHeader(outcome.headerKey);
        // Neither the translated text nor errMsg is used for an unknown code, and Home is offered
        // in both flows.
        outcome.body = SOME_ERROR;
        outcome.showHome = true;
        return outcome;
    }
    outcome.headerKey = QString::fromLatin1(row->header);
    outcome.headerDefault = defaultHeader(outcome.headerKey);
    outcome.showBack = true;
    outcome.showHome = row->home && flow == Flow::Self;
    // The market's text may keep its simple tags, while the record's errMsg is shown as plain text
    // with every tag escaped.
    outcome.body = inputs.translatedError.isEmpty() ? text(record, "errMsg").toHtmlEscaped()
                                                    : keepSimpleMarkup(inputs.translatedError);
    // Money::fromJson takes a JSON value, hence the detour from the variant. Without an amount or
    // a formatter the placeholder stays.
    if (row->placeholders & Balance && record.contains(QStringLiteral("duebalance")) &&
        inputs.formatMoney)
        fill(&outcome.body, QStringLiteral("{balance}"),
             inputs.formatMoney(Money::fromJson(
                 QJsonValue::fromVariant(record.value(QStringLiteral("duebalance"))))));
    if (row->placeholders & Manager) {
        // The name needs both parts; with only one of them its placeholder is left, while the
        // number below is handled independently.
        if (record.contains(QStringLiteral("zoneMgrFrstNm")) &&
            record.contains(QStringLiteral("zoneMgrLastNm")))
            fill(&outcome.body, QStringLiteral("{managerName}"),
                 text(record, "zoneMgrFrstNm") + u' ' + text(record, "zoneMgrLastNm"));
        fill(&outcome.body, QStringLiteral("{managerNumber}"), managerNumber(record));
    }
    if (row->placeholders & Contact)
        fill(&outcome.body, QStringLiteral("{contactNumber}"), inputs.contactNumber);
    return outcome;
}

QString AppointmentOutcome::pageNameOf(const QVariantMap& record)
{
    // A missing key converts to false and gives the ordinary page name.
    return record.value(QStringLiteral("isSubmited")).toBool() ? CONFIRMATION_PAGE_NAME : PAGE_NAME;
}

QString AppointmentOutcome::keepSimpleMarkup(const QString& html)
{
    // Matches tags in their escaped form and keeps only slash and name, so a p tag with a class
    // comes back as a bare p. The word boundary stops b from matching the start of body.
    static const QRegularExpression allowed(
        QStringLiteral("&lt;(/?)(p|b|i|br)\\b(?:(?!&gt;).)*&gt;"),
        QRegularExpression::CaseInsensitiveOption);
    // Character references the text wrote itself stay as they were.
    static const QRegularExpression reference(QStringLiteral("&amp;(#?[A-Za-z0-9]+;)"));
    // Everything is escaped first and only the listed forms are restored, so an unlisted tag stays
    // visible as text.
    QString kept = html.toHtmlEscaped();
    kept.replace(allowed, QStringLiteral("<\\1\\2>"));
    // Has to follow the tag step. A text that spells out &lt;b&gt; is meant to show a literal tag;
    // restored earlier, it would match the pattern above and become a real one.
    kept.replace(reference, QStringLiteral("&\\1"));
    // A default text marks itself with brackets around its paragraphs; outside them each bracket
    // would be drawn as a paragraph of its own, so it moves into the first and the last one.
    static const QRegularExpression openingMark(QStringLiteral("^\\s*\\[\\s*(<p>)"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression closingMark(QStringLiteral("(</p>)\\s*\\]\\s*$"),
                                                QRegularExpression::CaseInsensitiveOption);
    // Both marks must be present, or a lone bracket would be moved without its partner.
    // "[<p>A</p><p>B</p>]" becomes "<p>[A</p><p>B]</p>".
    if (kept.contains(openingMark) && kept.contains(closingMark)) {
        kept.replace(openingMark, QStringLiteral("\\1["));
        kept.replace(closingMark, QStringLiteral("]\\1"));
    }
    return kept;
}
