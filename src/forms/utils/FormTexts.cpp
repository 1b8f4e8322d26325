#include "FormTexts.h"

#include "LanguageModel.h"
#include "LanguageResourceVO.h"

QString FormTexts::text(const LanguageModel* language, const QString& key)
{
    if (language) {
        const QString translated = language->languageResourceVO().text(key);
        if (!translated.isNull())
            return translated;
    }
    return LanguageResourceVO::defaultText(key);
}
