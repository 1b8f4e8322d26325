#pragma once

#include "brochure/catalogue/events/NativeImageLoadEvent.h"
#include "core/context/Bean.h"

#include <optional>

class NativeImageLoader;

// Hands image saves of the spread downloader to the device's native image extension and turns
// each answer into NATIVE_DOWNLOAD_COMPLETE or NATIVE_DOWNLOAD_FAIL with the request's fields.
// The extension's answer names no image, so only one request is with it at a time: a request
// made while an older one is outstanding waits, and the older answer, whose job has been
// replaced, is dropped when it comes.
class ImageDownloadController : public Bean {
    Q_OBJECT
public:
    using Bean::Bean;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    void loadImageUsingNative(const Event& event);
    void onNativeImageHandler(const QString& status);

private:
    void send(const NativeImageLoadEvent& request);

    EventBus* m_bus = nullptr;
    NativeImageLoader* m_loader = nullptr;
    std::optional<NativeImageLoadEvent> m_currEvent;
    std::optional<NativeImageLoadEvent> m_waiting;
};
