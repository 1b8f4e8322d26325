#pragma once

#include "configuration/model/LanguageModel.h"
#include "RunningApp.h"

// The text the running app's market gives a key, as its screens show it.
inline QString marketText(const RunningApp& app, const QString& key)
{
    const LanguageModel* language = app.context->get<LanguageModel>();
    return language ? language->languageResourceVO().text(key) : QString();
}
