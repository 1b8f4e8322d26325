#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariantMap>

// State that screens and models which do not know each other pass through the configuration
// holder. Memory only; flags and texts start false, empty or 0.
struct CrossScreenState {
    // ---- Where a screen was opened from ------------------------------------------------------
    // The menu opened the representative sign-in or a customer's settings.
    bool isRepLoginFromMenu = false;
    // The representative or public profile screen was opened from the menu.
    bool isRepViewFromMenu = false;
    // The web ordering view asked to show the customer's representative.
    bool isRepViewFromZant = false;
    bool isSearchFromMenu = false;
    bool isSearchFromQuikOrder = false;
    bool isFindRepViewFromMenu = false;
    // An order or pricing detail screen goes back to the order history, which keeps its list.
    bool isBackwardNavigation = false;
    // "wishlist_shop_with_me" when the wishlist opened the representative profile, else "".
    QString shopWithMeFrom = QStringLiteral("");
    // The account number of the representative shown on the profile screen.
    QString finaARepSelectedAccNr = QStringLiteral("");
    // The opt-in must be shown before the web ordering view opens.
    bool isOutagePending = false;

    // ---- PIN editing -------------------------------------------------------------------------
    // 1 while the PIN is being changed.
    int editPin = 0;
    // 1 while a PIN change was asked for.
    int editPinCliked = 0;

    // ---- The delivery step and the checkout --------------------------------------------------
    // The order type code chosen on the delivery step.
    QString spainOrderTyp = QStringLiteral("");
    // The payment method chosen on the delivery step ("CASH", "CRDTLMT").
    QString paymentType = QStringLiteral("");
    // The delivery step chose an address by itself for an order that had none.
    bool isSpainwithNoAddress = false;
    bool displayShippingTab = false;
    bool displayPickUpTab = false;
    bool displayBeautyCenterTab = false;
    bool displayEditIconOnShipping = false;
    // The delivery step's answers by name; "-1" marks an answer not given.
    QVariantMap shippingUserOptions;

    // ---- Address forms with an "other" choice ------------------------------------------------
    // The form's last pick-list choice as "<item name>_<value>".
    QString selfAppointmentOtherValue = QStringLiteral("");
    bool isOtherCitySelected = false;
    bool isOtherZipSelected = false;
    QString inPHOtherCityValue = QStringLiteral("");
    QString inPHOtherZipValue = QStringLiteral("");
    QString inPHOtherZipValue2 = QStringLiteral("");
    // The cropped photo of a self appointment; null until taken.
    QImage bitmapDataIn;

    // ---- Loads and locks ---------------------------------------------------------------------
    // The offers (brochure packs) have been fetched since the last sync.
    bool isOffersLoaded = false;
    bool isBrochurePacksLoaded = false;
    // A merge into the pending order is running; only one runs in the whole app.
    bool isMergeRepCalled = false;
    // Scratch values of the controller's lock-interval test on activation.
    QDateTime currentTime;
    qint64 _timeOnActivate = 0;
    // When the app last went to the background; invalid until then.
    QDateTime dormantTime;
};
