/*
 * Downloads the phone code file for the user's market and language, parses it into a sorted list
 * of pairs and looks codes and labels up in both directions. The download answers through a
 * callback, which stores the list in PersistenceModel before it dispatches the loaded event, so a
 * listener can read the new list at once. Lookups read the stored list on each call, as the model
 * holds no copy of its own. wire() has to run before a load, because it supplies the event bus and
 * the settings that form the file's address.
 */
#include "PhoneCSVModel.h"

#include "configuration/model/AppConfigModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/PersistenceModel.h"
#include "forms/events/PhoneCSVEvent.h"
#include "forms/utils/ReferenceFile.h"

#include <algorithm>
#include <limits>

namespace {
QString withoutFirstCarriageReturn(QString value)
{
    const qsizetype at = value.indexOf(QLatin1Char('\r'));
    if (at >= 0)
        value.remove(at, 1);
    return value;
}

// The code's number; codes that are not numbers go after every number.
double numericOrder(const QVariant& pair)
{
    // Compared as numbers, so "020" counts as 20 and goes before "0113", which counts as 113.
    bool isNumber = false;
    const double number = pair.toMap().value(PhoneCSVModel::CODE).toString().toDouble(&isNumber);
    return isNumber ? number : std::numeric_limits<double>::infinity();
}
} // namespace

void PhoneCSVModel::wire(Context& context)
{
    m_bus = &context.bus();
    m_appConfig = context.get<AppConfigModel>();
}

void PhoneCSVModel::raise(const EventKey& key)
{
    if (m_bus)
        m_bus->dispatch(PhoneCSVEvent(key));
}

void PhoneCSVModel::loadPhoneCSVAddresses()
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const UserVO user = m_appConfig ? m_appConfig->userVO() : UserVO();
    m_file.download(ReferenceFile::address(settings ? settings->addressLoc : QString(), FILE_PREFIX,
                                           user.marketCode, user.langCode),
                    this, [this](const QString* text) { onFile(text); });
}

void PhoneCSVModel::onFile(const QString* text)
{
    if (!text) {
        raise(PhoneCSVEvent::PHONE_CSV_DATA_LOADED_ERROR);
        return;
    }
    PersistenceModel::setValue(CSV_PHONE_COLLECTION, parsePhoneData(*text));
    raise(PhoneCSVEvent::PHONE_CSV_DATA_LOADED);
}

// Line 0 is a header; every further line with both a label and a code gives a pair. The test
// for both comes before the CR is taken out, as the file format defines.
QVariantList PhoneCSVModel::parsePhoneData(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QVariantList pairs;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList values = lines.at(i).split(QLatin1Char(','));
        const QString label = values.value(0);
        const QString code = values.value(1);
        // A line without a comma has no second value and is skipped. "London,\r" still has the
        // code "\r" at this point, so it passes and is stored with an empty code, which then sorts
        // after the numbers.
        if (label.isEmpty() || code.isEmpty())
            continue;
        pairs.append(QVariantMap{{VALUE, withoutFirstCarriageReturn(label)},
                                 {CODE, withoutFirstCarriageReturn(code)}});
    }
    // The sort is stable: pairs with equal codes, and those whose codes are not numbers, keep
    // their order in the file. That order decides which pair lookUp() returns for a duplicate.
    std::stable_sort(pairs.begin(), pairs.end(), [](const QVariant& a, const QVariant& b) {
        return numericOrder(a) < numericOrder(b);
    });
    return pairs;
}

QVariant PhoneCSVModel::getPhoneData() const
{
    return PersistenceModel::getValue(CSV_PHONE_COLLECTION);
}

QString PhoneCSVModel::getLableByCode(const QString& code) const
{
    return lookUp(code, CODE, VALUE);
}

QString PhoneCSVModel::getCodeByLabel(const QString& label) const
{
    return lookUp(label, VALUE, CODE);
}

QString PhoneCSVModel::lookUp(const QString& wanted, const QString& byKey,
                              const QString& answerKey) const
{
    // With nothing stored, toList() gives an empty list, so the loop is passed over and the caller
    // gets its own input back.
    for (const QVariant& pair : getPhoneData().toList()) {
        const QVariantMap map = pair.toMap();
        if (map.value(byKey).toString() == wanted)
            return map.value(answerKey).toString();
    }
    return wanted;
}
