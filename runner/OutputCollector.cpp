#include "runner/OutputCollector.h"

#include <QTextCodec>
#include <QTextDecoder>

OutputCollector::OutputCollector()
    : decoder(QTextCodec::codecForName("UTF-8")->makeDecoder())
{
}

OutputCollector::~OutputCollector() = default;

QString OutputCollector::addChunk(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    const QByteArray kept = nul < 0 ? bytes : bytes.left(nul);
    const QString text = decoder->toUnicode(kept);
    if (text.isEmpty())
        return text;
    receivedText = true;
    pending += text;
    const int lastBreak = pending.lastIndexOf(QLatin1Char('\n'));
    if (lastBreak >= 0) {
        lines += pending.left(lastBreak).split(QLatin1Char('\n'));
        pending.remove(0, lastBreak + 1);
    }
    return text;
}

QStringList OutputCollector::finish()
{
    if (receivedText)
        lines.append(pending);
    pending.clear();
    receivedText = false;
    return std::move(lines);
}
