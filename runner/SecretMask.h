#pragma once

#include <QString>
#include <QStringList>

// Hides secrets in a stream of the tool's output. A secret may arrive split
// across two reads of a pipe, so with secrets to hide, text is given out a
// whole line at a time: the unfinished tail waits for its end.
class SecretMask
{
public:
    explicit SecretMask(QStringList secrets = {});

    // What may be shown of the text so far, masked; without secrets, all of it.
    QString take(const QString &text);
    // The rest, masked, once the stream has ended.
    QString finish();
    // Each secret as many '*' as it is long: a caret the tool draws under its line stays put.
    QString mask(QString text) const;
    bool isEmpty() const { return secrets.isEmpty(); }

private:
    QStringList secrets;
    QString tail;
};
