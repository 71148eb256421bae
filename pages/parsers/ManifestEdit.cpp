/*
 * Removes entries from the dependencies array of a vcpkg.json while leaving the rest of the text
 * byte for byte, and writes new manifests. Qt parses the text first, Scanner then finds the byte
 * spans of the array and its elements, and the kept pieces are joined again. The result is parsed
 * once more and compared with the same removal done on the JSON objects, so a wrong cut ends as an
 * error and not as a damaged file.
 */
#include "pages/parsers/ManifestEdit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>

namespace {
// Just enough of JSON to find where values begin and end; the parser of Qt
// judges the result.
class Scanner
{
public:
    // Keeps a reference, so the text must outlive the scanner.
    explicit Scanner(const QByteArray &text)
        : s(text)
    {
    }

    void skipSpace()
    {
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
    // Leaves the position just past the closing quote. The content is the raw text between the
    // quotes, with its escapes not decoded.
    bool string(QByteArray *content = nullptr)
    {
        skipSpace();
        if (at >= s.size() || s[at] != '"')
            return false;
        const int begin = ++at;
        // A backslash takes the next character with it, so in "a\"b" the middle quote does not end
        // the string. If the text stops after a backslash, the position passes the end, which the
        // check below catches with >=.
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
            // Both kinds of bracket share one counter, since the text has already passed Qt's
            // parser. The first bracket makes it 1, so 0 is reached just past the matching one.
            // Strings are skipped whole, because a bracket inside them must not count.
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
        // A number, true, false or null runs up to a comma, a closing bracket or a blank; an empty
        // run is a failure.
        const int begin = at;
        while (at < s.size() && !QByteArray(",]} \t\r\n").contains(s[at]))
            ++at;
        return at > begin;
    }

    const QByteArray &s;
    int at = 0;
};

using Span = QPair<int, int>; // begin, end

// The spans of the "dependencies" array's elements and the array's own brackets.
bool findDependencies(const QByteArray &json, QList<Span> &elements, Span &brackets)
{
    Scanner scan(json);
    if (!scan.expect('{'))
        return false;
    // Walks the outermost object only: other members are skipped whole by value(), so a nested
    // "dependencies" is not mistaken for this one.
    while (!scan.peek('}')) {
        QByteArray key;
        if (!scan.string(&key) || !scan.expect(':'))
            return false;
        scan.skipSpace();
        if (key == "dependencies" && scan.peek('[')) {
            // Spans are half open: first is the index of the opening bracket, second is one past
            // the closing one.
            brackets.first = scan.at++;
            while (!scan.peek(']')) {
                scan.skipSpace();
                const int begin = scan.at;
                if (!scan.value())
                    return false;
                elements.append({begin, scan.at});
                if (!scan.peek(']') && !scan.expect(','))
                    return false;
            }
            brackets.second = scan.at + 1;
            return true;
        }
        if (!scan.value())
            return false;
        if (!scan.peek('}') && !scan.expect(','))
            return false;
    }
    return false;
}
} // namespace

ManifestEdit removeManifestDependencies(const QByteArray &json, const QSet<int> &positions)
{
    ManifestEdit edit;
    QJsonParseError parseError;
    const QJsonDocument before = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !before.isObject()) {
        edit.error = QStringLiteral("vcpkg.json is no valid JSON object");
        return edit;
    }
    QList<Span> elements;
    Span brackets;
    if (!findDependencies(json, elements, brackets)) {
        edit.error = QStringLiteral("vcpkg.json has no dependencies array");
        return edit;
    }
    // Positions beyond the array match nothing and are ignored.
    QList<int> kept;
    for (int i = 0; i < elements.size(); ++i)
        if (!positions.contains(i))
            kept << i;
    QByteArray array;
    // Also covers an array that was empty before, where elements.first() below would have nothing
    // to return.
    if (kept.isEmpty()) {
        array = "[]";
    } else {
        // Each kept entry with the separator that followed it in the file.
        const int last = int(elements.size()) - 1;
        // Example: removing position 1 from [ "a", "b", "c" ] takes the opening "[ ", then "a"
        // with the ", " after it, then "c", then the closing " ]", giving [ "a", "c" ]. The last
        // kept entry gets no separator, so removing "c" leaves no comma behind.
        array = json.mid(brackets.first, elements.first().first - brackets.first);
        for (int k = 0; k < kept.size(); ++k) {
            const Span &e = elements.at(kept.at(k));
            array += json.mid(e.first, e.second - e.first);
            if (k + 1 < kept.size()) {
                const int i = kept.at(k);
                array += json.mid(elements.at(i).second, elements.at(i + 1).first - elements.at(i).second);
            }
        }
        array += json.mid(elements.at(last).second, brackets.second - elements.at(last).second);
    }
    edit.json = json.left(brackets.first) + array + json.mid(brackets.second);

    // Whatever the scan did, the file must say what was meant, as JSON.
    QJsonObject expected = before.object();
    QJsonArray keptDependencies;
    const QJsonArray dependencies = expected.value(QStringLiteral("dependencies")).toArray();
    for (int i = 0; i < dependencies.size(); ++i)
        if (!positions.contains(i))
            keptDependencies.append(dependencies.at(i));
    expected.insert(QStringLiteral("dependencies"), keptDependencies);
    // The element counts are compared too, because the positions refer to the parsed array while
    // the cuts were made at the scanned spans.
    const QJsonDocument after = QJsonDocument::fromJson(edit.json, &parseError);
    if (parseError.error != QJsonParseError::NoError || after.object() != expected
        || dependencies.size() != elements.size()) {
        edit.error = QStringLiteral("the dependencies of vcpkg.json could not be edited safely");
        edit.json.clear();
        return edit;
    }
    edit.ok = true;
    return edit;
}

QByteArray newManifestJson(const QString &name, const QString &baseline)
{
    // Written by hand: the members in the order the tool's own formatter keeps.
    QByteArray json = "{\n  \"name\": " + QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact).mid(1);
    // Qt escapes the name by writing it as a one-element array: ["demo"] loses its first bracket
    // to mid(1) and its last one here, which leaves "demo" in quotes.
    json.chop(1);
    json += ",\n  \"version\": \"0.1.0\",\n";
    if (!baseline.isEmpty())
        json += "  \"builtin-baseline\": \"" + baseline.toLatin1() + "\",\n";
    json += "  \"dependencies\": []\n}\n";
    return json;
}

// Each run of other characters becomes one hyphen, with none at either end: "My App (2)" gives
// "my-app-2". A name without ASCII letters or digits gives "project".
QString manifestNameForFolder(const QString &folderName)
{
    QString name;
    for (const QChar c : folderName.toLower()) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (plain)
            name += c;
        else if (!name.isEmpty() && !name.endsWith(QLatin1Char('-')))
            name += QLatin1Char('-');
    }
    while (name.endsWith(QLatin1Char('-')))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("project") : name;
}
