/*
 * Takes the image loader's place in ANEController from construction to destruction.
 */
#include "FakeNativeImageLoader.h"

#include "core/controllers/ANEController.h"

FakeNativeImageLoader::FakeNativeImageLoader()
{
    ANEController::install(this);
}

FakeNativeImageLoader::~FakeNativeImageLoader()
{
    // The typed null tells install() which kind of extension to clear.
    ANEController::install(static_cast<NativeImageLoader*>(nullptr));
}

void FakeNativeImageLoader::saveImage(const QString& url, const QString& folderPath,
                                      const QString& fileName)
{
    requests.append({url, folderPath, fileName});
}
