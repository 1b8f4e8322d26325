#pragma once

#include "launch/model/vo/OutageVO.h"

#include <QVariantMap>

#include <optional>

class BaseService;

// The outage notice, as the application controller asks for and reads it.
class IOutageModel {
public:
    virtual ~IOutageModel() = default;

    // model: the service whose call met the outage, called again after it; message: a notice
    // already in hand, shown without a call.
    virtual void getSystemOutage(BaseService* model = nullptr, const QVariantMap& message = {}) = 0;
    virtual void replaceOutageVO(const QVariantMap& fields) = 0;
    // None until a notice came.
    virtual const std::optional<OutageVO>& outageVO() const = 0;
};
