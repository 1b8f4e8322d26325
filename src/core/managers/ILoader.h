#pragma once

#include <QString>

// What every busy overlay offers its shower: a header and a body text, which only the sync
// overlay shows.
class ILoader {
public:
    virtual ~ILoader() = default;
    virtual void setHeaderText(const QString& text) = 0;
    virtual void setBodyText(const QString& text) = 0;
};
