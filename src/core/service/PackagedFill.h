#pragma once

#include <QByteArray>

// Demonstration mode: "{{name}}" in a text member of a packaged answer stands for what a
// gateway echoes or makes for the request: the request's own value of name (found at any
// depth), else a key made for this answer alone, so that two saves of new records never share
// one. "{{today}}", "{{today-3}}" or "{{today+10}}" stands for that day counted from the day the
// app runs, as yyyy-MM-dd, so that the packaged story keeps its past behind it and its future
// ahead whenever it is shown; "{{now}}" stands for the local moment of the answer, as
// yyyy-MM-ddTHH:mm:ss, for what the answer says happened just then.
class PackagedFill {
public:
    // The answer with its placeholders filled; any other answer unchanged.
    static QByteArray fill(const QByteArray& answer, const QByteArray& request);
};
