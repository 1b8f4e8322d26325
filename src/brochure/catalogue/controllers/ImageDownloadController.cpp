/*
 * Runs native image saves one at a time and pairs each bare status string from the loader with the
 * request held in m_currEvent. A request arriving while that slot is empty is sent at once;
 * otherwise it is parked in m_waiting, where a newer one replaces an older parked one. The status
 * then either releases the parked request or becomes an event on the bus.
 */
#include "ImageDownloadController.h"

#include "core/context/Context.h"
#include "core/controllers/ANEController.h"
#include "core/events/EventBus.h"
#include "platform/images/NativeImageLoader.h"

void ImageDownloadController::wire(Context& context)
{
    m_bus = &context.bus();
}

void ImageDownloadController::subscribe(EventBus& bus)
{
    bus.on(NativeImageLoadEvent::NATIVE_DOWNLOAD_STARTED, this,
           &ImageDownloadController::loadImageUsingNative);
    m_loader = &ANEController::getInstance()->nativeLoaderInstance();
    connect(m_loader, &NativeImageLoader::imageSaved, this,
            &ImageDownloadController::onNativeImageHandler);
}

void ImageDownloadController::loadImageUsingNative(const Event& event)
{
    const NativeImageLoadEvent request(event);
    if (m_currEvent) {
        m_waiting = request;
        return;
    }
    send(request);
}

void ImageDownloadController::send(const NativeImageLoadEvent& request)
{
    m_currEvent = request;
    m_loader->saveImage(request.imageURL(), request.localPath(), request.imageName());
}

void ImageDownloadController::onNativeImageHandler(const QString& status)
{
    if (!m_currEvent)
        return;
    const NativeImageLoadEvent answered = *m_currEvent;
    // Emptied before the dispatch, so a handler that starts another save from it is sent on
    // instead of parked.
    m_currEvent.reset();
    if (m_waiting) {
        const NativeImageLoadEvent next = *m_waiting;
        m_waiting.reset();
        send(next);
        return;
    }
    const bool saved = status == NativeImageLoader::ACTION_SUCCESS;
    m_bus->dispatch(answered.withType(saved ? NativeImageLoadEvent::NATIVE_DOWNLOAD_COMPLETE
                                            : NativeImageLoadEvent::NATIVE_DOWNLOAD_FAIL));
}
