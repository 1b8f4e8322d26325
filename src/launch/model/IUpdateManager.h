#pragma once

// The local databases' schema, as the set-up sequence upgrades or wipes it.
class IUpdateManager {
public:
    virtual ~IUpdateManager() = default;

    virtual void loadDataBaseSchema(double scaleFactor = 1) = 0;
    virtual void deleteDB() = 0;
    // Ends a running migration as failed.
    virtual void appLocalDataUpdateFail() = 0;
};
