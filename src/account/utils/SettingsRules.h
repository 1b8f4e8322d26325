#pragma once

#include "push/model/vo/PushPreferencesVO.h"

#include <QString>
#include <QVariant>

#include <optional>

struct AppConfigVO;

// The rules the two settings screens show their controls by: push switches, the send-report
// button, the developer taps and the profile names.
class SettingsRules {
public:
    static constexpr int TAPS_TO_REVEAL = 10;

    // How a screen starts with the send-report button.
    enum class ReportButton { Hidden, Counting, Shown };

    // A stored push flag turns its switch on exactly when it is "y" in any case.
    static bool switchOn(const QString& flag);
    // The representative's screen: with logging on for "ALL" or "REP", "HIDDEN" counts the
    // taps on the reset label and "VISIBLE" shows the button.
    static ReportButton repReportButton(const AppConfigVO& settings);
    // The customer's screen: with logging on, "HIDDEN" for "ALL" or "VISIBLE" for "REP" counts
    // the taps on the login label, "VISIBLE" for "ALL" shows the button.
    static ReportButton customerReportButton(const AppConfigVO& settings);
    // The customer's push block needs the market's push, stored preferences and a campaign
    // value that is not empty (both are empty after an unregistration).
    static bool customerPushShown(int enablePushNotification,
                                  const std::optional<PushPreferencesVO>& preferences);
    // The representative's own name: the "US" market shows pwpNm, even when empty; the
    // others first and last name.
    static QString repProfileName(const QVariant& profile, const QString& marketCode);
    // First and last name of a profile, one blank between.
    static QString fullName(const QVariant& profile);
    // The picture address of a profile as the screen loads it: a web address or a file in app
    // storage as it is, a packaged picture of the demonstration data from the app's assets;
    // "" (the default picture) for none and for any other address.
    static QString photoOf(const QVariant& profile);
};

// Ten taps on one place reveal a control; the count then starts again.
class TenTapCounter {
public:
    // True on the tap that reveals.
    bool tap();
    void reset() { m_taps = 0; }
    int taps() const { return m_taps; }

private:
    int m_taps = 0;
};
