#pragma once

#include <QString>

// One mail for the device's composer; the user still sends or discards it there.
struct MailMessage {
    QString to;
    QString subject;
    QString body;
    QString cc;
    QString bcc;
};
