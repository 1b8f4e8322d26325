#pragma once

#include "shell/model/vo/MenuEntry.h"

#include <QList>
#include <QString>

#include <functional>

struct AppConfigVO;
struct UserVO;

// The rows of the two slide-out menus, built from the market settings and the user record at
// the moment of the call: the customer's and the representative's (the panel adds the profile
// rows). Screens select their row by position counting the representative's Messages row as
// present; indexForPosition corrects that for a market without an in-box.
class MenuContents {
public:
    // What decides which rows are shown; an integer setting counts as on when it is not 0.
    struct Inputs {
        int allowInbox = 0;
        int allowBranchLocator = 1;
        int enableBexaGlimra = 0;
        int showFavorites = 1;
        int supportAppShare = 0;
        int enableSelfAppointmentCustomer = 0;
        int allowDealsCentral = 0;
        int disableOfferFromMenu = 1;
        QString paymentProcessingURL;
        int allowQuickPay = 0;
        int enableFieldApptmt = 0;
        // AppConstants::supportFullRepOrd.
        bool fullOrdering = false;
        QString customerUserId;

        // The settings' values (their defaults while the market has sent none).
        static Inputs from(const AppConfigVO* settings, const UserVO& user, bool fullOrdering);
    };
    // The text of a key of the text table.
    using TextLookup = std::function<QString(const QString& key)>;

    static QList<MenuEntry> customerList(const Inputs& inputs, const TextLookup& text);
    static QList<MenuEntry> repList(const Inputs& inputs, const TextLookup& text);

    // The panel row of a position sent by a screen: a representative in a market without an
    // in-box has no Messages row, so positions above 0 move up by one.
    static int indexForPosition(int position, int isRep, int allowInbox);
};
