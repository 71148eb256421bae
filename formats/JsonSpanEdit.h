#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

// An edit of one of the tool's JSON files: the whole new file, or why there is none.
struct ManifestEdit
{
    bool ok = false;
    QByteArray json;
    QString error;
};

// Where the values of a JSON file begin and end, so that an edit changes only the bytes it
// must: the user's order, spacing, line ends and byte order mark stay. Qt's parser judges
// every result against what was meant.
namespace JsonSpans {
using Span = QPair<int, int>; // begin, end

struct Member
{
    QByteArray key;
    Span whole; // from the key's quote to the value's end
    Span value;
};

// The members of the object, or the elements of the array, beginning at `at`.
bool membersOf(const QByteArray &json, int at, QList<Member> &members);
bool elementsOf(const QByteArray &json, int at, QList<Span> &elements);
int memberIndex(const QList<Member> &members, const char *key);
const Member *memberNamed(const QList<Member> &members, const char *key);
QList<Span> wholeSpans(const QList<Member> &members);
// Where the file's object begins: after any byte order mark and blanks.
int objectStart(const QByteArray &json);
// The line end the file uses, and text with its line ends made that one.
QByteArray lineEndOf(const QByteArray &json);
QByteArray withLineEnds(QByteArray text, const QByteArray &json);
// A key given twice (empty: none).
QByteArray twiceGiven(const QList<Member> &members);
// The item at `index` of a list (members or elements) and the separator on one side of it.
Span removalSpan(const QList<Span> &items, int index);
// Text to append after the last of `items`, indented as that one is.
QByteArray appended(const QByteArray &json, const QList<Span> &items, int open, const QByteArray &text);
QByteArray jsonString(const QString &text);
QByteArray replaced(const QByteArray &json, const Span &span, const QByteArray &text);
// The edit stands only when the file parses to what was meant.
ManifestEdit checked(const QByteArray &json, const QJsonObject &expected, const char *file = "vcpkg.json");
bool readObject(const QByteArray &json, QJsonObject *object, ManifestEdit *edit,
                const char *file = "vcpkg.json");
// The file as JSON (what an edit must come back to) and where its top members are.
bool readTop(const QByteArray &json, QJsonObject *expected, QList<Member> *top, ManifestEdit *edit,
             const char *file = "vcpkg.json");
} // namespace JsonSpans
