/*
 * Reads the XML twice: a streaming pass that holds only a depth counter, then, if that pass
 * agrees, QDomDocument's own parse. Either failure reports through the same optional message and
 * line.
 */
#include "BoundedXml.h"

#include <QDomDocument>
#include <QXmlStreamReader>

bool BoundedXml::withinDepth(const QByteArray& xml, int* line)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        // ++depth runs for start tags only: 256 nested elements pass, the 257th start tag is
        // refused.
        if (token != QXmlStreamReader::StartElement || ++depth <= MAX_DEPTH)
            continue;
        if (line)
            *line = int(reader.lineNumber());
        return false;
    }
    // Malformed XML ends the loop too and lands here; QDomDocument then reports the error.
    return true;
}

bool BoundedXml::setContent(QDomDocument* document, const QByteArray& xml, QString* message,
                            int* line)
{
    int deepLine = 0;
    if (!withinDepth(xml, &deepLine)) {
        if (message)
            *message = QStringLiteral("The document nests deeper than %1 elements").arg(MAX_DEPTH);
        if (line)
            *line = deepLine;
        return false;
    }
    return bool(document->setContent(xml, message, line));
}
