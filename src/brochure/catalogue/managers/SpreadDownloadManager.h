#pragma once

#include "brochure/catalogue/model/ISpreadDownloadManager.h"
#include "brochure/catalogue/model/vo/SpreadDMVO.h"
#include "BrochureImageFetch.h"
#include "core/context/Bean.h"

#include <QList>
#include <QPointer>

class AppConfigModel;

// Fetches the two images of one spread at a time, on demand, for the screens that must show a
// spread picture not stored yet. Jobs wait in one queue and run one after another; files that
// are stored are not fetched again. Each job ends in one SpreadDownloadEvent::DOWNLOAD_COMPLETE
// that says which images are stored and where, with the caller's own values handed back.
// While that event is handled the manager still counts as running, so a job added by a
// handler starts after it, in queue order.
class SpreadDownloadManager : public Bean, public ISpreadDownloadManager {
    Q_OBJECT
public:
    using Bean::Bean;

    void wire(Context& context) override;

    // Appends a job (a SpreadDMVO) to the queue; anything else is ignored. Starts nothing.
    void setSpreadDMVO(const QVariant& job) override;
    Q_INVOKABLE void startDownload() override;
    Q_INVOKABLE void resetManager();

private:
    using Outcome = BrochureImageFetch::Outcome;

    void startJob();
    void downloadLarge();
    void downloadSmall();
    void fetch(const QString& url, const QString& relative, std::function<void(bool)> done);
    void finishJob();

    EventBus* m_bus = nullptr;
    const AppConfigModel* m_appConfig = nullptr;
    QList<SpreadDMVO> m_queue;
    bool m_running = false;
    SpreadDMVO m_job;
    QString m_largeName;
    QString m_smallName;
    bool m_largeStored = false;
    bool m_smallStored = false;
    QPointer<BrochureImageFetch> m_fetch;
};
