#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QTextDecoder;

// Turns one command's standard output, as it arrives in chunks, into the
// pane's live text and the command's line list. The line list is the whole
// output split at each line feed, whatever the chunking.
class OutputCollector
{
public:
    OutputCollector();
    ~OutputCollector();

    // Returns the chunk's text for the pane. A NUL byte drops the rest of its chunk.
    QString addChunk(const QByteArray &bytes);
    // The line list once the tool has ended.
    QStringList finish();

private:
    std::unique_ptr<QTextDecoder> decoder;
    QStringList lines;
    QString pending;
    bool receivedText = false;
};
