// Date texts from outside, read by the fixed-form reader where they are in its form. Whatever
// it reads must be what the general readers give: the service reader for the same text in its
// slashed form, Qt's ISO reader for a text with the zone mark. A stored date written back must
// read as the same instant.
#include "core/records/Records.h"
#include "core/utils/FixedDateText.h"
#include "core/utils/Utils.h"
#include "fuzz/FuzzSupport.h"

#include <QJsonValue>

#include <cstdlib>

namespace {
QString slashed(QString text)
{
    text.replace(u'-', u'/');
    const qsizetype t = text.indexOf(u'T');
    if (t >= 0)
        text[t] = u' ';
    return text;
}

QDateTime storedReading(const QString& text)
{
    return Records::fromJson(QJsonValue(text), QMetaType::fromType<QDateTime>()).toDateTime();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(FuzzSupport::bytes(data, size));
    const std::optional<FixedDateText::Reading> fixed = FixedDateText::read(text);
    const QDateTime service = Utils::getUtcDateTime(text);
    const QDateTime stored = storedReading(text);
    if (!fixed)
        return 0;
    if (!fixed->utcMark && service != Utils::getUtcDateTime(slashed(text)))
        std::abort();
    if (fixed->utcMark && stored != QDateTime::fromString(text, Qt::ISODateWithMs))
        std::abort();
    char written[FixedDateText::UTC_TEXT_SIZE];
    const QDateTime utc(fixed->date, fixed->time, Qt::UTC);
    if (!FixedDateText::writeUtc(utc, written) ||
        storedReading(QString::fromLatin1(written, FixedDateText::UTC_TEXT_SIZE)) != utc)
        std::abort();
    return 0;
}
