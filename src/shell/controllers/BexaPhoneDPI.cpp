/*
 * Sorts a screen into a density class by operating system, density and, on devices, pixel width;
 * runtimeDPI feeds classify from the settings.
 */
#include "BexaPhoneDPI.h"

#include "core/config/Settings.h"
#include "core/utils/Utils.h"

bool BexaPhoneDPI::isDesktop(const QString& osText)
{
    // A text that also names Linux counts as a device.
    const bool desktopName =
        osText.contains(QLatin1String("Mac")) || osText.contains(QLatin1String("Window"));
    return desktopName && !osText.contains(QLatin1String("Linux"));
}

int BexaPhoneDPI::classify(const QString& osText, double dpi, int screenWidthPx)
{
    // Desktops use "below 200" and devices "up to 200": the two bounds differ on purpose.
    if (isDesktop(osText)) {
        if (dpi < 200)
            return 160;
        return dpi <= 280 ? 240 : 320;
    }
    // At low density the width decides: the defaults, 160 dpi and 360 px, give 160, while 520 px
    // gives 320.
    if (dpi <= 200) {
        if (screenWidthPx >= 520)
            return 320;
        return screenWidthPx >= 480 ? 240 : 160;
    }
    if (dpi <= 300)
        return screenWidthPx > 1000 ? 480 : 240;
    return dpi <= 400 ? 320 : 480;
}

int BexaPhoneDPI::runtimeDPI()
{
    const double dpi = Settings::value(QStringLiteral("screenDpi"), 160).toDouble();
    const int width = Settings::integer(QStringLiteral("screenWidthPx"), 360);
    return classify(Utils::getOSText(), dpi, width);
}
