/*
 * Looks a key up in the language model first and in the built-in defaults second.
 */
#include "FormTexts.h"

#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/LanguageResourceVO.h"

QString FormTexts::text(const LanguageModel* language, const QString& key)
{
    if (language) {
        const QString translated = language->languageResourceVO().text(key);
        // Only a null string falls back to the default; a translation that is empty but not null
        // is returned.
        if (!translated.isNull())
            return translated;
    }
    return LanguageResourceVO::defaultText(key);
}
