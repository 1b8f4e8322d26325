#pragma once

#include "configuration/model/vo/AppConfigVO.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Reads the answer of "getAppConfig" ({"getAppConfigResp": {"appConfig": {...}}}) into the
// market settings record, with every key's read mode: some keys are taken on every load, some
// only when the answer has them (else the previous value stays), some fall back to a default.
//
// The answer is read into a copy of the current record, so a failed load changes nothing:
//
//     AppConfigParser::Result result = AppConfigParser::parse(body, current, isSyncing);
//     if (!result.ok())
//         return reportParseFailure(...); // the step's code and Retry, which also ends a sync
//     settings = result.settings;
//     userVO.maxSearchResults = result.settings.maxSearchResults;
//     AppConfigParser::publish(result);
//     AppConfigStore::save(localDataModel, settings);
class AppConfigParser {
public:
    enum class Failure {
        None,
        NotJson,          // the body is no JSON object
        GatewayFault,     // the body is a gateway fault (QVSFault)
        NoSettingsObject, // getAppConfigResp or appConfig missing, null or no object
        NoUpdatedAt,      // updatedAt missing or null
        NullBlock,        // fullRepOrdering or branchLocatorSettings is null
        NotAList,         // a list key holds something that is neither a list nor null
        NullEntry,        // a field list has a null entry
        InvalidJsonText,  // a value that must be JSON text is not
    };

    struct Result {
        Failure failure = Failure::None;
        // The key at fault, or the code of a gateway fault.
        QString key;
        // The record after the load; the previous record when the load failed.
        AppConfigVO settings;
        // The app-wide full-ordering switch after the load; nullopt leaves it as it is.
        std::optional<bool> supportFullRepOrd;

        bool ok() const { return failure == Failure::None; }
    };

    // Names the public profile form may hold ("findRepOptIn" joins them when the market
    // allows the listing opt-in), and names the customer form may hold.
    static const QStringList socialFormFields;
    static const QStringList customerFormFields;

    // current: the record held so far, or nullptr for none (a fresh record is filled then).
    // isSyncing: whether a sync runs; the full-ordering switch is only cleared outside one.
    static Result parse(const QByteArray& body, const AppConfigVO* current, bool isSyncing);
    // The two readings parse() chooses between, apart, so they can be held against each other:
    // the flat one, nullopt when it leaves the body to the other, and the full JSON document one,
    // which reads any body.
    static std::optional<Result> parseFlat(const QByteArray& body, const AppConfigVO* current,
                                           bool isSyncing);
    static Result parseDocument(const QByteArray& body, const AppConfigVO* current, bool isSyncing);

    // The market's price format, handed to the currency formatter.
    static void pushFormatting(const AppConfigVO& settings);
    // What a successful load hands to the rest of the app, the user record apart: the price
    // format and the full-ordering switch.
    static void publish(const Result& result);

    static QString failureName(Failure failure);
};
