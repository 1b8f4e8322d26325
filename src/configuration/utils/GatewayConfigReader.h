#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// Reads the gateway configuration file: per version, the code lookups to ask the gateway for,
// the representative status codes that allow access, and the remote log's report levels, each
// with its per-market overrides. Element texts are taken trimmed, attributes as they stand;
// comments are not text.
class GatewayConfigReader {
public:
    // The remote log's levels after the market's override; a value the file does not give is
    // nullopt and leaves the setting as it was.
    struct CrashLevels {
        std::optional<QString> userType;
        std::optional<QString> reportLevel;
    };

    struct AccessRule {
        QStringList allowed;
        // Upper snake case as in the file ("REP_STUS_CD"); "" when none is named.
        QString attributeName;
    };

    // The root's qvsConfig blocks whose version attribute is exactly version.
    static QList<QDomElement> blocksOfVersion(const QDomDocument& file, const QString& version);

    // userType and reportLevel of crashReports, then those of the first market override whose
    // id is the market code (exact match).
    static CrashLevels crashLevels(const QDomElement& crashReports, const QString& marketCode);

    // The allowed codes and the status attribute of accessLocalCodes; the first market of its
    // first accessOverrides whose id is the market code (exact match) replaces the whole list
    // and, when it names one, the attribute.
    static AccessRule accessRule(const QDomElement& accessLocalCodes, const QString& marketCode);

    // One {attributePhysicalName, [entityDescTxt]} per codeLookup, in document order. The
    // entity is the last entityDescTxt that applies: one without overideMarkets applies to
    // every market, one with it when a part of its "#"-joined list is the market code in upper
    // case.
    static QVariantList lookupRequestList(const QDomElement& codeLookupDetails,
                                          const QString& marketCode);

    static QList<QDomElement> children(const QDomElement& parent, const QString& name);
    static QString textOf(const QDomElement& element);
};
