/*
 * Compares each listed event constant with the event class and type string written out by hand.
 * The data function fills one row per constant, and the test function runs once for each row and
 * compares both halves of the key. The expected texts are literals and are not derived from the
 * constants, so a change to a constant shows up as a failed row. This matters because the bus
 * matches class and string exactly, letter case included: a handler registered under the old text
 * would simply stop hearing the event.
 */
#include "core/events/AlertPopupEvent.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/LogEvent.h"
#include "core/events/NetworkEvent.h"

#include <QTest>

// Lets QTest carry an EventKey in a data column. Without it addColumn<EventKey>() and the matching
// QFETCH would not compile. The macro has to stand outside any namespace and ahead of the first
// use of the type.
Q_DECLARE_METATYPE(EventKey)

// Every core event constant against the class and string its handlers and peers rely on.
class tst_CoreEvents : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void constantHasItsString_data();
    void constantHasItsString();
};

// Nothing here collects the constants by itself, so a new constant is checked only once it has a
// row. The row name is the class and constant joined by a dot, which makes a failure easy to place
// and lets a single row be picked on the command line, as in
// constantHasItsString:AppDataEvent.LOGIN_SUCCESS.
void tst_CoreEvents::constantHasItsString_data()
{
    // The order of the columns is the order in which each row streams its values: key, class,
    // string. The last two are both QString, so swapping them would compile and then fail in the
    // comparison.
    QTest::addColumn<EventKey>("key");
    QTest::addColumn<QString>("eventClass");
    QTest::addColumn<QString>("type");
    // Most strings in this group are the constant's name in lower case, so APP_XML_LOADED becomes
    // "app_xml_loaded". The rule is no more than a habit, as later rows show, so copy a string
    // from the constant's definition and do not work it out from the name.
    QTest::newRow("AppDataEvent.APP_XML_LOADED")
        << AppDataEvent::APP_XML_LOADED << QStringLiteral("AppDataEvent")
        << QStringLiteral("app_xml_loaded");
    QTest::newRow("AppDataEvent.APP_CONFIG_LOADED")
        << AppDataEvent::APP_CONFIG_LOADED << QStringLiteral("AppDataEvent")
        << QStringLiteral("app_config_loaded");
    QTest::newRow("AppDataEvent.LOGIN_SUCCESS")
        << AppDataEvent::LOGIN_SUCCESS << QStringLiteral("AppDataEvent")
        << QStringLiteral("login_success");
    // Begins with the whole string of the row before. The two are still separate events, because
    // strings are compared in full and not by prefix.
    QTest::newRow("AppDataEvent.LOGIN_SUCCESS_CHANGE_PWD")
        << AppDataEvent::LOGIN_SUCCESS_CHANGE_PWD << QStringLiteral("AppDataEvent")
        << QStringLiteral("login_success_change_pwd");
    QTest::newRow("AppDataEvent.LOGIN_FAILURE")
        << AppDataEvent::LOGIN_FAILURE << QStringLiteral("AppDataEvent")
        << QStringLiteral("login_failure");
    QTest::newRow("AppDataEvent.PASSWORD_VALIDATION_SUCCESS")
        << AppDataEvent::PASSWORD_VALIDATION_SUCCESS << QStringLiteral("AppDataEvent")
        << QStringLiteral("password_validation_success");
    QTest::newRow("AppDataEvent.PASSWORD_VALIDATION_FAILURE")
        << AppDataEvent::PASSWORD_VALIDATION_FAILURE << QStringLiteral("AppDataEvent")
        << QStringLiteral("password_validation_failure");
    QTest::newRow("AppDataEvent.CHANGE_PASSWORD_SUCCESS")
        << AppDataEvent::CHANGE_PASSWORD_SUCCESS << QStringLiteral("AppDataEvent")
        << QStringLiteral("change_password_success");
    QTest::newRow("AppDataEvent.CHANGE_PASSWORD_FAILURE")
        << AppDataEvent::CHANGE_PASSWORD_FAILURE << QStringLiteral("AppDataEvent")
        << QStringLiteral("change_password_failure");
    QTest::newRow("AppDataEvent.REP_PROFILE_LOADED")
        << AppDataEvent::REP_PROFILE_LOADED << QStringLiteral("AppDataEvent")
        << QStringLiteral("rep_profile_loaded");
    QTest::newRow("AppDataEvent.REP_PROFILE_LOAD_FAILURE")
        << AppDataEvent::REP_PROFILE_LOAD_FAILURE << QStringLiteral("AppDataEvent")
        << QStringLiteral("rep_profile_load_failure");
    QTest::newRow("AppDataEvent.CUSTOMER_LIST_LOADED")
        << AppDataEvent::CUSTOMER_LIST_LOADED << QStringLiteral("AppDataEvent")
        << QStringLiteral("customer_list_loaded");
    QTest::newRow("AppDataEvent.CUSTOMER_LIST_LOAD_FAILURE")
        << AppDataEvent::CUSTOMER_LIST_LOAD_FAILURE << QStringLiteral("AppDataEvent")
        << QStringLiteral("customer_list_load_failure");
    QTest::newRow("AppDataEvent.CUSTOMER_LOGIN_SUCCESS")
        << AppDataEvent::CUSTOMER_LOGIN_SUCCESS << QStringLiteral("AppDataEvent")
        << QStringLiteral("customer_login_success");
    QTest::newRow("AppDataEvent.CUSTOMER_LOGIN_FAILURE")
        << AppDataEvent::CUSTOMER_LOGIN_FAILURE << QStringLiteral("AppDataEvent")
        << QStringLiteral("customer_login_failure");
    QTest::newRow("AppDataEvent.CLUSTER_DATA_LOADED")
        << AppDataEvent::CLUSTER_DATA_LOADED << QStringLiteral("AppDataEvent")
        << QStringLiteral("cluster_data_loaded");
    QTest::newRow("AppDataEvent.LAUNCH_DATA_LOADED")
        << AppDataEvent::LAUNCH_DATA_LOADED << QStringLiteral("AppDataEvent")
        << QStringLiteral("launch_data_loaded");
    QTest::newRow("AppDataEvent.BROCHURE_DATA_LOADED")
        << AppDataEvent::BROCHURE_DATA_LOADED << QStringLiteral("AppDataEvent")
        << QStringLiteral("brochure_data_loaded");
    QTest::newRow("AppDataEvent.SETTINGS_DATA_LOADED")
        << AppDataEvent::SETTINGS_DATA_LOADED << QStringLiteral("AppDataEvent")
        << QStringLiteral("settings_data_loaded");
    QTest::newRow("AppDataEvent.ADD_CUSTOMER_LOADED")
        << AppDataEvent::ADD_CUSTOMER_LOADED << QStringLiteral("AppDataEvent")
        << QStringLiteral("add_customer_loaded");
    QTest::newRow("AppDataEvent.DEFAULT_LOADED")
        << AppDataEvent::DEFAULT_LOADED << QStringLiteral("AppDataEvent")
        << QStringLiteral("default_loaded");
    QTest::newRow("AppDataEvent.ADD_REPRESENTATIVE_LOGIN")
        << AppDataEvent::ADD_REPRESENTATIVE_LOGIN << QStringLiteral("AppDataEvent")
        << QStringLiteral("add_representative_login");
    QTest::newRow("AppDataEvent.INITIATE_BROCHURE_DATA_LOAD")
        << AppDataEvent::INITIATE_BROCHURE_DATA_LOAD << QStringLiteral("AppDataEvent")
        << QStringLiteral("initiate_brochure_data_load");
    // The string ends in "load" although the name ends in LOADED, so it can't be derived from the
    // name.
    QTest::newRow("AppDataEvent.LANGUAGE_LOADED")
        << AppDataEvent::LANGUAGE_LOADED << QStringLiteral("AppDataEvent")
        << QStringLiteral("language_load");
    QTest::newRow("AppDataEvent.SOCIAL_PROFILE_REP")
        << AppDataEvent::SOCIAL_PROFILE_REP << QStringLiteral("AppDataEvent")
        << QStringLiteral("social_profile_rep");
    QTest::newRow("AppDataEvent.TOKEN_UPDATED")
        << AppDataEvent::TOKEN_UPDATED << QStringLiteral("AppDataEvent")
        << QStringLiteral("token_updated");
    QTest::newRow("AppDataEvent.APP_CONFIG_LOADED_FOR_ZANT")
        << AppDataEvent::APP_CONFIG_LOADED_FOR_ZANT << QStringLiteral("AppDataEvent")
        << QStringLiteral("app_config_loaded_for_zant");
    // From here the expected class is AppErrorEvent, and the strings mix styles: this one is
    // "networkFailure" in camel case, while the retry event below is "network_failure_retry".
    // Bringing them into one style would change the keys that handlers match on.
    QTest::newRow("AppErrorEvent.NETWORK_FAILURE")
        << AppErrorEvent::NETWORK_FAILURE << QStringLiteral("AppErrorEvent")
        << QStringLiteral("networkFailure");
    QTest::newRow("AppErrorEvent.NETWORK_FAILURE_RETRY")
        << AppErrorEvent::NETWORK_FAILURE_RETRY << QStringLiteral("AppErrorEvent")
        << QStringLiteral("network_failure_retry");
    QTest::newRow("AppErrorEvent.ON_RESULT_ERROR")
        << AppErrorEvent::ON_RESULT_ERROR << QStringLiteral("AppErrorEvent")
        << QStringLiteral("on_result_error");
    QTest::newRow("AppErrorEvent.INVALID_DATA_FORMAT")
        << AppErrorEvent::INVALID_DATA_FORMAT << QStringLiteral("AppErrorEvent")
        << QStringLiteral("invalidDataFormat");
    QTest::newRow("AppErrorEvent.DATA_NOT_FOUND")
        << AppErrorEvent::DATA_NOT_FOUND << QStringLiteral("AppErrorEvent")
        << QStringLiteral("data_not_found");
    QTest::newRow("AppErrorEvent.SQL_DATA_GET_ERROR")
        << AppErrorEvent::SQL_DATA_GET_ERROR << QStringLiteral("AppErrorEvent")
        << QStringLiteral("sql_data_get_error");
    QTest::newRow("AppErrorEvent.SQL_DATA_SET_ERROR")
        << AppErrorEvent::SQL_DATA_SET_ERROR << QStringLiteral("AppErrorEvent")
        << QStringLiteral("sql_data_set_error");
    QTest::newRow("AppErrorEvent.APP_NOT_SUPPORTED")
        << AppErrorEvent::APP_NOT_SUPPORTED << QStringLiteral("AppErrorEvent")
        << QStringLiteral("app_not_supported");
    QTest::newRow("AppErrorEvent.APP_NOT_SUPPORTED_FOR_MARKET")
        << AppErrorEvent::APP_NOT_SUPPORTED_FOR_MARKET << QStringLiteral("AppErrorEvent")
        << QStringLiteral("app_not_supported_for_market");
    // The event the bus raises when a handler throws, as tst_EventBus checks.
    QTest::newRow("AppErrorEvent.APP_WARN")
        << AppErrorEvent::APP_WARN << QStringLiteral("AppErrorEvent") << QStringLiteral("appWarn");
    QTest::newRow("AppErrorEvent.KVE_ERROR")
        << AppErrorEvent::KVE_ERROR << QStringLiteral("AppErrorEvent")
        << QStringLiteral("kve_error");
    QTest::newRow("AppErrorEvent.CVS_DATA_LOAD_ERROR")
        << AppErrorEvent::CVS_DATA_LOAD_ERROR << QStringLiteral("AppErrorEvent")
        << QStringLiteral("cvs_data_load_error");
    QTest::newRow("AppErrorEvent.ERROR_CONNECTING_SERVICE")
        << AppErrorEvent::ERROR_CONNECTING_SERVICE << QStringLiteral("AppErrorEvent")
        << QStringLiteral("errorConnectingService");
    QTest::newRow("AppErrorEvent.INVALID_VIDEO_URL")
        << AppErrorEvent::INVALID_VIDEO_URL << QStringLiteral("AppErrorEvent")
        << QStringLiteral("invalidVideoUrl");
    // Written with a capital B inside "CallBack". Since case counts, "retryCallback" would be a
    // different event.
    QTest::newRow("AppErrorEvent.RETRY_CALLBACK")
        << AppErrorEvent::RETRY_CALLBACK << QStringLiteral("AppErrorEvent")
        << QStringLiteral("retryCallBack");
    QTest::newRow("AppErrorEvent.SQLITE_ERROR")
        << AppErrorEvent::SQLITE_ERROR << QStringLiteral("AppErrorEvent")
        << QStringLiteral("sqliteError");
    QTest::newRow("AppErrorEvent.ERROR_CLOSED")
        << AppErrorEvent::ERROR_CLOSED << QStringLiteral("AppErrorEvent")
        << QStringLiteral("errorClosed");
    // Constant and string share the same spelling, letter for letter, and code that names the
    // event by its text has to use it too.
    QTest::newRow("AppErrorEvent.CONNECTION_FALIURE")
        << AppErrorEvent::CONNECTION_FALIURE << QStringLiteral("AppErrorEvent")
        << QStringLiteral("connection_faliure");
    // This string and the next one equal the constant's name in upper case, so a lower-cased text
    // would not match them.
    QTest::newRow("AppErrorEvent.DATA_ACCESS_ERROR")
        << AppErrorEvent::DATA_ACCESS_ERROR << QStringLiteral("AppErrorEvent")
        << QStringLiteral("DATA_ACCESS_ERROR");
    QTest::newRow("AppErrorEvent.PR_GE_NOT_SUPPORTED")
        << AppErrorEvent::PR_GE_NOT_SUPPORTED << QStringLiteral("AppErrorEvent")
        << QStringLiteral("PR_GE_NOT_SUPPORTED");
    QTest::newRow("LogEvent.SAVE_REQUEST_LOG")
        << LogEvent::SAVE_REQUEST_LOG << QStringLiteral("LogEvent")
        << QStringLiteral("save_request_log");
    QTest::newRow("LogEvent.SAVE_RESPONSE_LOG")
        << LogEvent::SAVE_RESPONSE_LOG << QStringLiteral("LogEvent")
        << QStringLiteral("save_response_log");
    QTest::newRow("NetworkEvent.NETWORK_CONNECTION_STATUS")
        << NetworkEvent::NETWORK_CONNECTION_STATUS << QStringLiteral("NetworkEvent")
        << QStringLiteral("network_connection_status");
    QTest::newRow("NetworkEvent.NETWORK_CHANGED")
        << NetworkEvent::NETWORK_CHANGED << QStringLiteral("NetworkEvent")
        << QStringLiteral("network_changed");
    // The three popup strings carry the prefix "alert_popup_event_" and spell out "button" where
    // the first two names have BTN. The close event has neither: its string ends in "close_click".
    QTest::newRow("AlertPopupEvent.ALERT_BTN_CLICK")
        << AlertPopupEvent::ALERT_BTN_CLICK << QStringLiteral("AlertPopupEvent")
        << QStringLiteral("alert_popup_event_button_click");
    QTest::newRow("AlertPopupEvent.ALERT_AUX_BTN_CLICK")
        << AlertPopupEvent::ALERT_AUX_BTN_CLICK << QStringLiteral("AlertPopupEvent")
        << QStringLiteral("alert_popup_event_aux_button_click");
    QTest::newRow("AlertPopupEvent.ALERT_CLOSE_BTN_CLICK")
        << AlertPopupEvent::ALERT_CLOSE_BTN_CLICK << QStringLiteral("AlertPopupEvent")
        << QStringLiteral("alert_popup_event_close_click");
}

// Runs once per row, with the three values fetched by column name. The names given to QFETCH must
// be those in addColumn(), and the types must agree as well, or the fetch fails at run time.
void tst_CoreEvents::constantHasItsString()
{
    QFETCH(EventKey, key);
    QFETCH(QString, eventClass);
    QFETCH(QString, type);
    // Class and string are compared apart, so a failure tells which half of the key differs. A
    // wrong class ends the row here, before the string is looked at.
    QCOMPARE(key.eventClass, eventClass);
    QCOMPARE(key.type, type);
}

QTEST_GUILESS_MAIN(tst_CoreEvents)
#include "tst_CoreEvents.moc"
