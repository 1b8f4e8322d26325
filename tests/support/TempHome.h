#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A user folder of its own for one test: HOME points at it until it goes or is restored, on
// whichever path the test ends, so nothing written later (the QML cache) lands in the removed
// folder or in the real one.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    void restore() const;
    QString filePath(const QString& relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};
