#pragma once

#include "BaseService.h"
#include "EventKey.h"
#include "IItemCatalogueState.h"
#include "IOffersModel.h"
#include "ISyncStepProvider.h"
#include "OffersModelEvent.h"

#include <QStringList>

class EventBus;

// The offers, brochure packs and the representative item catalogue. Stands in until the offers
// feature is built: it holds the catalogue's state flags, records the catalogue loads asked of
// it and answers each one after a turn with `answer`, as the catalogue load ends. Takes the
// item catalogue step of a representative's sync, which runs beside the chain.
class OffersModel : public BaseService,
                    public ISyncStepProvider,
                    public IItemCatalogueState,
                    public IOffersModel {
    Q_OBJECT
    Q_PROPERTY(int isRepItemDataLoadAndParsed MEMBER isRepItemDataLoadAndParsed)
    Q_PROPERTY(int isRepItemLoadAndParseFail MEMBER isRepItemLoadAndParseFail)
    Q_PROPERTY(bool isRepItemRetryPopupOpened READ isRepItemRetryPopupOpened WRITE
                   setRepItemRetryPopupOpened)
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    Q_INVOKABLE void getItemData() override;
    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void resetModel() override;
    int itemDataLoaded() const override { return isRepItemDataLoadAndParsed; }
    void setItemDataLoaded(int loaded) override { isRepItemDataLoadAndParsed = loaded; }
    int itemLoadFailed() const override { return isRepItemLoadAndParseFail; }
    void setItemLoadFailed(int failed) override { isRepItemLoadAndParseFail = failed; }

    // The catalogue's retry alert is open; it holds back the sync.
    bool isRepItemRetryPopupOpened() const override { return m_retryPopupOpened; }
    void setRepItemRetryPopupOpened(bool opened) override { m_retryPopupOpened = opened; }
    QList<SyncStep> syncSteps() override;

    // 1 loaded (or failed), 0 under way, -1 neither.
    int isRepItemDataLoadAndParsed = -1;
    int isRepItemLoadAndParseFail = -1;
    // GET_ITEM_DATA_SUCCESS or GET_ITEM_DATA_FAILURE.
    EventKey answer = OffersModelEvent::GET_ITEM_DATA_SUCCESS;
    QStringList calls;

private:
    EventBus* m_bus = nullptr;
    bool m_retryPopupOpened = false;
};
