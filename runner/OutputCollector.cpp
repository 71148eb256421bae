#include "runner/OutputCollector.h"

#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringDecoder>
#else
#include <QTextCodec>
#include <QTextDecoder>
#endif

// UTF-8 that keeps a character split between two chunks for the next one.
class Utf8StreamDecoder
{
public:
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QString decode(const QByteArray &bytes)
    {
        return decoder.decode(bytes);
    }

private:
    QStringDecoder decoder{QStringDecoder::Utf8};
#else
    Utf8StreamDecoder() : decoder(QTextCodec::codecForName("UTF-8")->makeDecoder()) {}
    QString decode(const QByteArray &bytes)
    {
        // Qt 5's decoder ends its text at a NUL: each one is put back by hand.
        QString text;
        int from = 0;
        for (int nul = bytes.indexOf('\0'); nul >= 0; nul = bytes.indexOf('\0', from)) {
            text += decoder->toUnicode(bytes.constData() + from, nul - from) + QChar(0);
            from = nul + 1;
        }
        return text + decoder->toUnicode(bytes.constData() + from, bytes.size() - from);
    }

private:
    std::unique_ptr<QTextDecoder> decoder;
#endif
};

OutputCollector::OutputCollector() : decoder(new Utf8StreamDecoder) {}

OutputCollector::~OutputCollector() = default;

QString OutputCollector::addChunk(const QByteArray &bytes)
{
    const QString text = decoder->decode(bytes); // NUL bytes and all: every byte the tool wrote
    if (text.isEmpty())
        return text;
    receivedText = true;
    pending += text;
    const int lastBreak = pending.lastIndexOf(QLatin1Char('\n'));
    if (lastBreak >= 0) {
        for (QString &line : pending.left(lastBreak).split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            lines.append(std::move(line));
        }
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
