#pragma once

#include "EventKey.h"
#include "OmnitureEvent.h"

#include <QString>

// Types of event classes that belong to the features above the shell, which the shell cannot
// include, for the controller's handlers. The pairs are those of the features' own classes.
namespace FeatureEventKeys {
inline const QString SYNC_MODEL_EVENT = QStringLiteral("SyncModelEvent");
inline const QString APP_UPGRADE_EVENTS = QStringLiteral("AppUpgradeEvents");
inline const QString CUSTOMER_MODEL_EVENT = QStringLiteral("CustomerModelEvent");

inline const EventKey START_APP_AFTER_SYNC{SYNC_MODEL_EVENT,
                                           QStringLiteral("start_app_after_sync")};
inline const EventKey APP_XML_N_APP_CONFIG_LOADED{APP_UPGRADE_EVENTS,
                                                  QStringLiteral("app_xml_n_app_config_loaded")};
inline const EventKey APP_XML_OR_APP_CONFIG_FAIL{APP_UPGRADE_EVENTS,
                                                 QStringLiteral("app_xml_or_app_config_fail")};
inline const EventKey ADD_CUSTOMER_FAILED_QVSFAULT{CUSTOMER_MODEL_EVENT,
                                                   QStringLiteral("add_customer_failed_qvsfault")};
// The analytics tracker's error hit.
inline const EventKey TRACK_ERROR = OmnitureEvent::OMNITURE_MESSAGE_ERROR;
} // namespace FeatureEventKeys
