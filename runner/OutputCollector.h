#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class Utf8StreamDecoder;

// Turns one stream of a command's output, as it arrives in chunks, into the
// pane's live text and the command's line list. The line list is the whole
// output split at each line feed, whatever the chunking; the carriage return
// before a line feed (the tool's line end on Windows) is no part of the line.
class OutputCollector
{
public:
    OutputCollector();
    ~OutputCollector();

    // Returns the chunk's text for the pane, every byte of it (a NUL too; bytes
    // that are not UTF-8 become replacement characters).
    QString addChunk(const QByteArray &bytes);
    // The lines whose line feed has arrived so far.
    const QStringList &completeLines() const { return lines; }
    // The line list once the tool has ended.
    QStringList finish();

private:
    std::unique_ptr<Utf8StreamDecoder> decoder;
    QStringList lines;
    QString pending;
    bool receivedText = false;
};
