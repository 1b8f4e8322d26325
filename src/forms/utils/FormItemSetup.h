#pragma once

#include "configuration/model/vo/FieldItemVO.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

struct AppConfigVO;
class AddressCascade;
class AppConfigModel;
class ICameraManager;
class LanguageModel;
class EventBus;

// What the form engine hands the item factory for one field: the field's record (the form's
// own copy, which a kind may write into), its fill value and what the form knows around it.
struct FormItemSetup {
    explicit FormItemSetup(FieldItemVO& field)
        : record(field)
    {}

    FieldItemVO& record;
    // "" when the fill object has no value for the field.
    QString fillValue;
    // The form holds more than one field group.
    bool grouping = false;
    // The fill object (toggles with a label read their label from its top level).
    QVariantMap data;
    // The code lookup rows of a drop-down field.
    QVariantList lookupRows;
    // The separator's caption.
    QString separatorCaption;
    // The user's market (as stored) and language.
    QString marketCode;
    QString languageCode;
    // The market settings; nullptr before any were loaded.
    const AppConfigVO* settings = nullptr;
    // The text of a key in the user's language.
    std::function<QString(const QString&)> text;
    EventBus* bus = nullptr;
    // The form's address lists: makes and fills the list and area-code items.
    AddressCascade* cascade = nullptr;
    // The configuration model (the photo's shared slot) and the texts; nullptr without them.
    AppConfigModel* appConfig = nullptr;
    LanguageModel* language = nullptr;
    // Where the photo item asks for a picture; nullptr when the app has none.
    ICameraManager* camera = nullptr;
};
