/*
 * Builds sort keys for a run of texts so that ordering them later is plain byte comparison. The
 * constructor settles once whether keys come from ICU directly or from a QCollator, and every
 * method branches on m_collator being set. With ICU, append() writes each key into m_bytes and
 * notes its offset in m_starts, which prefix() and compare() read back by number. Key numbers
 * follow the order of the append() calls.
 */
#include "CollationKeys.h"

#include <QLocale>

#include <unicode/ucol.h>

#include <cstring>

namespace {
QCollator qtCollator(const QLocale& locale)
{
    QCollator collator{locale};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    collator.setNumericMode(false);
    collator.setIgnorePunctuation(false);
    return collator;
}

// The settings QCollator gives its ICU collator for the same choices.
UCollator* openCollator(const QLocale& locale)
{
    // The C locale opens no ICU collator here; null sends the constructor to the QCollator
    // fallback.
    if (locale == QLocale::c())
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = locale.bcp47Name().replace('-', '_').toLatin1();
    UCollator* collator = ucol_open(name.constData(), &status);
    if (U_FAILURE(status))
        return nullptr;
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_DEFAULT_STRENGTH, &status);
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    // ICU calls do nothing once status holds a failure, so this one check covers all four
    // attributes.
    if (U_SUCCESS(status))
        return collator;
    ucol_close(collator);
    return nullptr;
}
} // namespace

CollationKeys::CollationKeys(const QString& locale)
{
    const QLocale chosen(locale);
    m_collator = openCollator(chosen);
    if (!m_collator)
        m_fallback = std::make_unique<QCollator>(qtCollator(chosen));
}

CollationKeys::~CollationKeys()
{
    if (m_collator)
        ucol_close(m_collator);
}

void CollationKeys::reserve(size_t texts, size_t characters)
{
    if (!m_collator) {
        m_fallbackKeys.reserve(texts);
        return;
    }
    m_starts.reserve(texts);
    // Latin names take about three bytes a character over the three levels.
    m_bytes.reserve(characters * 3 + texts * 8);
}

void CollationKeys::append(QStringView text)
{
    if (!m_collator) {
        m_fallbackKeys.push_back(m_fallback->sortKey(text.toString()));
        return;
    }
    const size_t start = m_bytes.size();
    m_starts.push_back(start);
    const auto* chars = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = int32_t(text.size());
    // First guess at the key's size: a text of 10 characters gets 56 bytes.
    size_t room = size_t(text.size()) * 4 + 16;
    for (;;) {
        m_bytes.resize(start + room);
        const int32_t written =
            ucol_getSortKey(m_collator, chars, length, m_bytes.data() + start, int32_t(room));
        if (written <= 0) {
            // No key for this text: an empty one, before every other.
            m_bytes.resize(start);
            m_bytes.push_back(0);
            return;
        }
        // ICU returns the full size needed, the terminating zero included, even when the buffer
        // was too small. A second round with that size therefore fits.
        if (size_t(written) <= room) {
            m_bytes.resize(start + size_t(written));
            return;
        }
        room = size_t(written);
    }
}

// Equal prefixes do not prove equal keys, and the fallback gives 0 for every key, so a tie must be
// settled by compare().
uint64_t CollationKeys::prefix(size_t key) const
{
    if (!m_collator)
        return 0;
    // Up to eight bytes, the first the highest; a shorter key ends in its zero.
    const unsigned char* bytes = keyAt(key);
    uint64_t leading = 0;
    size_t taken = 0;
    for (; taken < sizeof(leading) && bytes[taken] != 0; ++taken)
        leading = (leading << 8) | bytes[taken];
    // Short keys are moved up to the high end: bytes 2A 30 give 0x2A30000000000000. An empty key
    // is handled apart because shifting by all 64 bits is undefined.
    return taken == 0 ? 0 : leading << (8 * (sizeof(leading) - taken));
}

int CollationKeys::compare(size_t left, size_t right) const
{
    if (!m_collator)
        return m_fallbackKeys[left].compare(m_fallbackKeys[right]);
    // A sort key holds a zero only at its end, and strcmp compares bytes as unsigned, which is the
    // order ICU defines.
    return std::strcmp(reinterpret_cast<const char*>(keyAt(left)),
                       reinterpret_cast<const char*>(keyAt(right)));
}
