#include "formats/JsonSpanEdit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {
// Just enough of JSON to find where values begin and end; the parser of Qt
// judges the result.
class Scanner
{
public:
    explicit Scanner(const QByteArray &text) : s(text) {}

    void skipSpace()
    {
        // A UTF-8 byte order mark before the value: kept, read past.
        if (at == 0 && s.startsWith("\xEF\xBB\xBF"))
            at = 3;
        while (at < s.size() && (s[at] == ' ' || s[at] == '\t' || s[at] == '\n' || s[at] == '\r'))
            ++at;
    }
    bool expect(char c)
    {
        skipSpace();
        if (at >= s.size() || s[at] != c)
            return false;
        ++at;
        return true;
    }
    bool peek(char c)
    {
        skipSpace();
        return at < s.size() && s[at] == c;
    }
    bool string(QByteArray *content = nullptr)
    {
        skipSpace();
        if (at >= s.size() || s[at] != '"')
            return false;
        const int begin = ++at;
        while (at < s.size() && s[at] != '"')
            at += s[at] == '\\' ? 2 : 1;
        if (at >= s.size())
            return false;
        if (content)
            *content = s.mid(begin, at - begin);
        ++at;
        return true;
    }
    bool value()
    {
        skipSpace();
        if (at >= s.size())
            return false;
        if (s[at] == '"')
            return string();
        if (s[at] == '{' || s[at] == '[') {
            int depth = 0;
            while (at < s.size()) {
                const char c = s[at];
                if (c == '"') {
                    if (!string())
                        return false;
                    continue;
                }
                if (c == '{' || c == '[')
                    ++depth;
                else if (c == '}' || c == ']')
                    --depth;
                ++at;
                if (depth == 0)
                    return true;
            }
            return false;
        }
        const int begin = at;
        while (at < s.size() && !QByteArray(",]} \t\r\n").contains(s[at]))
            ++at;
        return at > begin;
    }

    const QByteArray &s;
    int at = 0;
};
} // namespace

namespace JsonSpans {
// The members of the object beginning at `at`.
bool membersOf(const QByteArray &json, int at, QList<Member> &members)
{
    Scanner scan(json);
    scan.at = at;
    if (!scan.expect('{'))
        return false;
    while (!scan.peek('}')) {
        Member m;
        scan.skipSpace();
        m.whole.first = scan.at;
        if (!scan.string(&m.key) || !scan.expect(':'))
            return false;
        scan.skipSpace();
        m.value.first = scan.at;
        if (!scan.value())
            return false;
        m.value.second = m.whole.second = scan.at;
        members << m;
        if (!scan.peek('}') && !scan.expect(','))
            return false;
    }
    return true;
}

bool elementsOf(const QByteArray &json, int at, QList<Span> &elements)
{
    Scanner scan(json);
    scan.at = at;
    if (!scan.expect('['))
        return false;
    while (!scan.peek(']')) {
        scan.skipSpace();
        const int begin = scan.at;
        if (!scan.value())
            return false;
        elements.append({begin, scan.at});
        if (!scan.peek(']') && !scan.expect(','))
            return false;
    }
    return true;
}

int memberIndex(const QList<Member> &members, const char *key)
{
    for (int i = 0; i < members.size(); ++i)
        if (members.at(i).key == key)
            return i;
    return -1;
}

const Member *memberNamed(const QList<Member> &members, const char *key)
{
    const int i = memberIndex(members, key);
    return i < 0 ? nullptr : &members.at(i);
}

QList<Span> wholeSpans(const QList<Member> &members)
{
    QList<Span> spans;
    for (const Member &m : members)
        spans << m.whole;
    return spans;
}

// Where the file's object begins: after any byte order mark and blanks.
int objectStart(const QByteArray &json)
{
    Scanner scan(json);
    scan.skipSpace();
    return scan.at;
}

// The line end the file uses, so that an edit does not mix two.
QByteArray lineEndOf(const QByteArray &json)
{
    return json.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
}

QByteArray withLineEnds(QByteArray text, const QByteArray &json)
{
    return text.replace("\n", lineEndOf(json));
}

// A key given twice: the parser of Qt takes one, the scan the other, so no edit can be trusted.
QByteArray twiceGiven(const QList<Member> &members)
{
    QSet<QByteArray> seen;
    for (const Member &member : members) {
        if (seen.contains(member.key))
            return member.key;
        seen.insert(member.key);
    }
    return QByteArray();
}

// The item at `index` of a list (members or elements) and the separator on one side of it.
Span removalSpan(const QList<Span> &items, int index)
{
    if (index > 0)
        return {items.at(index - 1).second, items.at(index).second};
    if (items.size() > 1)
        return {items.at(0).first, items.at(1).first};
    return items.at(0);
}

// Text to append after the last of `items`, indented as that one is.
QByteArray appended(const QByteArray &json, const QList<Span> &items, int open, const QByteArray &text)
{
    const Span &last = items.isEmpty() ? Span{open + 1, open + 1} : items.last();
    int lineStart = last.first;
    while (lineStart > 0 && json[lineStart - 1] != '\n' &&
           (json[lineStart - 1] == ' ' || json[lineStart - 1] == '\t'))
        --lineStart;
    const QByteArray indent = json.mid(lineStart, last.first - lineStart);
    const bool ownLine = lineStart > 0 && json[lineStart - 1] == '\n';
    return items.isEmpty() ? text
                           : QByteArray(",") + (ownLine ? lineEndOf(json) + indent : QByteArray(" ")) + text;
}

QByteArray jsonString(const QString &text)
{
    QByteArray quoted = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return quoted.mid(1, quoted.size() - 2);
}

QByteArray replaced(const QByteArray &json, const Span &span, const QByteArray &text)
{
    return json.left(span.first) + text + json.mid(span.second);
}

// The edit stands only when the file parses to what was meant.
ManifestEdit checked(const QByteArray &json, const QJsonObject &expected, const char *file)
{
    ManifestEdit edit;
    QJsonParseError error;
    const QJsonDocument after = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || after.object() != expected) {
        edit.error = QStringLiteral("%1 could not be edited safely").arg(QLatin1String(file));
        return edit;
    }
    edit.ok = true;
    edit.json = json;
    return edit;
}

bool readObject(const QByteArray &json, QJsonObject *object, ManifestEdit *edit, const char *file)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        edit->error = QStringLiteral("%1 is no valid JSON object").arg(QLatin1String(file));
        return false;
    }
    *object = doc.object();
    return true;
}

// The file as JSON (what an edit must come back to) and where its top members are.
bool readTop(const QByteArray &json, QJsonObject *expected, QList<Member> *top, ManifestEdit *edit,
             const char *file)
{
    if (!readObject(json, expected, edit, file))
        return false;
    if (!membersOf(json, objectStart(json), *top)) {
        edit->error = QStringLiteral("%1 could not be read as JSON").arg(QLatin1String(file));
        return false;
    }
    if (const QByteArray key = twiceGiven(*top); !key.isEmpty()) {
        edit->error =
            QStringLiteral("\"%1\" is given twice in %2").arg(QString::fromUtf8(key), QLatin1String(file));
        return false;
    }
    return true;
}
} // namespace JsonSpans
