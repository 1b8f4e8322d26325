#pragma once

#include <QString>
#include <QStringList>

// One mail for the device's composer; the user still sends or discards it there.
struct MailMessage {
    QString to;
    QString subject;
    QString body;
    QString cc;
    QString bcc;
    // "location|folder|MIME type|file name" texts of the files to attach.
    QStringList attachments;
};
