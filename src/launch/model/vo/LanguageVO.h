#pragma once

#include "core/records/RecordMembers.h"

#include <QMetaType>
#include <QString>

// One language of a market in the market list. Kept only inside its market's row (column
// "languages"), never in a table of its own.
struct LanguageVO {
    Q_GADGET
    Q_PROPERTY(int langItemIndex MEMBER langItemIndex)
    Q_PROPERTY(QString druxMarketId MEMBER druxMarketId)
    Q_PROPERTY(QString langCd MEMBER langCd)
    Q_PROPERTY(QString marketCd MEMBER marketCd)
    Q_PROPERTY(QString languageDisplayName MEMBER languageDisplayName)
    Q_PROPERTY(QString languageImage MEMBER languageImage)
    Q_PROPERTY(QString isLive MEMBER isLive)
    Q_PROPERTY(int isSelected MEMBER isSelected)

public:
    // Position among the market's kept languages, from 0.
    int langItemIndex = 0;
    // The configuration service's id of the market and language, passed along unchanged.
    QString druxMarketId = QStringLiteral("");
    QString langCd = QStringLiteral("");
    QString marketCd = QStringLiteral("");
    QString languageDisplayName = QStringLiteral("");
    // Address of an image for the language.
    QString languageImage = QStringLiteral("");
    // "1" live, "0" not yet live.
    QString isLive = QStringLiteral("");
    // 1 preselected or chosen.
    int isSelected = 0;

    bool operator==(const LanguageVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool LANGUAGE_MEMBERS = RecordMembers::declare<LanguageVO>({
    {"langItemIndex", &LanguageVO::langItemIndex},
    {"druxMarketId", &LanguageVO::druxMarketId},
    {"langCd", &LanguageVO::langCd},
    {"marketCd", &LanguageVO::marketCd},
    {"languageDisplayName", &LanguageVO::languageDisplayName},
    {"languageImage", &LanguageVO::languageImage},
    {"isLive", &LanguageVO::isLive},
    {"isSelected", &LanguageVO::isSelected},
});
