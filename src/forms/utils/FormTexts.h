#pragma once

#include <QString>

class LanguageModel;

// The text of a key in the user's language, its built-in default while no translation (or no
// language model) gives one.
class FormTexts {
public:
    static QString text(const LanguageModel* language, const QString& key);
};
