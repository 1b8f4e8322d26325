#pragma once

#include <QString>
#include <QVariantMap>

// Another representative's public profile, as the find-a-representative screens load it into
// the profile model: by account number from the gateway (AppDataEvent::REP_PROFILE_LOADED once
// stored in memory), or from a record already at hand with the keys of a profile answer.
class IRepPublicProfile {
public:
    virtual ~IRepPublicProfile() = default;

    virtual void loadRepPublicProfile(const QString& acctNr) = 0;
    virtual void parseRepProfile(const QVariantMap& data) = 0;
};
