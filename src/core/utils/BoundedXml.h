#pragma once

#include <QByteArray>
#include <QString>

class QDomDocument;

// Builds a DOM document from outside XML, refusing one that nests deeper than MAX_DEPTH
// elements before any of it is built: a stream pass counts the depth first, so a document of
// a hundred thousand levels is turned down in milliseconds instead of holding the thread while
// the tree is made. Every answer, file and list of the services is read through here.
class BoundedXml {
public:
    // Far more than any document of the services (the service list nests six levels).
    static constexpr int MAX_DEPTH = 256;

    // As QDomDocument::setContent: false with the reason and its line when the text is not
    // well-formed XML or nests too deep.
    static bool setContent(QDomDocument* document, const QByteArray& xml,
                           QString* message = nullptr, int* line = nullptr);
    // Whether no element of xml lies deeper than MAX_DEPTH; line gets the first one that does.
    static bool withinDepth(const QByteArray& xml, int* line = nullptr);
};
