#pragma once

#include "core/model/vo/ErrorCodeVO.h"
#include "core/service/BaseService.h"

#include <QString>

#include <optional>

class EventBus;
class LocalDataModel;

// A dictionary of messages by error code, stored as one row of the plain database. It sends no
// request. The controller reads it at start and clears it at a full reset; the texts shown for
// service error codes come from the translations instead.
class ErrorModel : public BaseService {
    Q_OBJECT
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    // In memory only; replaces an earlier message of the code.
    void setErrorCodeMessage(const QString& code, const QString& message);
    // nullopt for a code never set.
    std::optional<QString> getErrorCodeMessage(const QString& code) const;

    // The first stored row becomes the record; an empty table leaves it as it is. A failed
    // read raises SQL_DATA_GET_ERROR.
    void getData();
    // Stores the record as the one row; a failure raises SQL_DATA_SET_ERROR.
    void saveData();
    // Deletes the stored rows and starts a new, empty record.
    void resetModel();

    ErrorCodeVO errorCodeVO;

private:
    EventBus* m_bus = nullptr;
    LocalDataModel* m_localModel = nullptr;
};
