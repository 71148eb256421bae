/*
 * Edits vcpkg manifests and configuration files as text, so that an edit leaves the rest of the
 * file with its own layout, order and spacing. A small scanner turns the JSON into byte spans of
 * members and elements, and the edit functions splice new text at those spans. Beside the text,
 * each edit builds the QJsonObject the file should now amount to, and the spliced result is handed
 * back only when Qt parses it to an equal object. Spans hold offsets into the text they were
 * scanned from, so they must be used before that text changes, or from the end backwards. Failure
 * is reported through the ok and error fields of ManifestEdit, with no text to write.
 */
#include "project/ManifestEdit.h"

#include <QJsonArray>
#include <algorithm>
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
    explicit Scanner(const QByteArray &text)
        : s(text)
    {
    }

    // The other reading methods call this first, so callers need it themselves only where they are
    // about to record `at` as the start of a key or value. Otherwise the span would take in the
    // blanks before it.
    void skipSpace()
    {
        // A UTF-8 byte order mark before the value: kept, read past.
        if (at == 0 && s.startsWith("\xEF\xBB\xBF"))
            at = 3;
        while (at < s.size() && (s[at] == ' ' || s[at] == '\t' || s[at] == '\n' || s[at] == '\r'))
            ++at;
    }
    // Consumes c when it is the next character after blanks. On a mismatch only the blanks have
    // been passed, so the caller can still try something else at the same place.
    bool expect(char c)
    {
        skipSpace();
        if (at >= s.size() || s[at] != c)
            return false;
        ++at;
        return true;
    }
    // Like expect(), but c itself stays unread. The loops use it to see a closing bracket without
    // consuming it.
    bool peek(char c)
    {
        skipSpace();
        return at < s.size() && s[at] == c;
    }
    // Steps over one quoted string. The content handed out is the raw bytes between the quotes
    // with escapes left undecoded, so keys are later compared as they are spelled in the file.
    bool string(QByteArray *content = nullptr)
    {
        skipSpace();
        if (at >= s.size() || s[at] != '"')
            return false;
        const int begin = ++at;
        // A backslash takes the byte after it along, so an escaped quote does not end the string.
        // With a backslash as the last byte, `at` lands one past the end, which is why the test
        // below is >= and not ==.
        while (at < s.size() && s[at] != '"')
            at += s[at] == '\\' ? 2 : 1;
        if (at >= s.size())
            return false;
        if (content)
            *content = s.mid(begin, at - begin);
        ++at;
        return true;
    }
    // Moves past one value of any kind without building it. It is lenient: a bare run such as tru
    // passes here, and it is the Qt parser that refuses it.
    bool value()
    {
        skipSpace();
        if (at >= s.size())
            return false;
        if (s[at] == '"')
            return string();
        if (s[at] == '{' || s[at] == '[') {
            // One counter serves both bracket kinds, since only the end of the outermost value
            // matters. For [[1],2] the depth goes 1, 2, 1, 0, and the value ends where it returns
            // to 0.
            int depth = 0;
            while (at < s.size()) {
                const char c = s[at];
                // Strings are passed over whole, so that a bracket inside one, as in {"a":"}"},
                // does not change the depth. string() has already moved `at`, hence the continue
                // past the ++at below.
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
        // A number, true, false or null: it runs up to a comma, a closing bracket or a blank. An
        // empty run means no value stood here, which also keeps the callers' loops from standing
        // still.
        const int begin = at;
        while (at < s.size() && !QByteArray(",]} \t\r\n").contains(s[at]))
            ++at;
        return at > begin;
    }

    // A reference and not a copy: the scanned bytes must outlive the scanner.
    const QByteArray &s;
    // Offset of the next unread byte. Callers set it to begin in the middle of a text and read it
    // back to record spans.
    int at = 0;
};

using Span = QPair<int, int>; // begin, end

// One key and value of an object as byte offsets, the end being one past the last byte. For {"a":
// 1} whole is 1 to 7 and value is 6 to 7.
struct Member
{
    QByteArray key;
    Span whole; // from the key's quote to the value's end
    Span value;
};

// The members of the object beginning at `at`.
bool membersOf(const QByteArray &json, int at, QList<Member> &members)
{
    Scanner scan(json);
    scan.at = at;
    if (!scan.expect('{'))
        return false;
    // Testing for the brace first lets an empty object through with no members. Members are
    // appended to the caller's list, so a list that already holds some has to be cleared before
    // the call.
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
        // Either the object closes here, with the brace left for the loop test, or a comma must
        // follow. A text that ends early fails both and gives false, with the members read so far
        // still in the list.
        if (!scan.peek('}') && !scan.expect(','))
            return false;
    }
    return true;
}

// The counterpart of membersOf() for arrays: `at` must lead to the opening bracket, and each span
// covers just the element, without blanks or comma. Callers compare the number of spans with the
// QJsonArray before using one index for both.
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

// The first member whose raw key equals key, or -1. The index fits both the member list and the
// spans that wholeSpans() makes of it.
int memberIndex(const QList<Member> &members, const char *key)
{
    for (int i = 0; i < members.size(); ++i)
        if (members.at(i).key == key)
            return i;
    return -1;
}

// The pointer leads into the list passed in, so it holds only while that list lives and is not
// changed.
const Member *memberNamed(const QList<Member> &members, const char *key)
{
    const int i = memberIndex(members, key);
    return i < 0 ? nullptr : &members.at(i);
}

// Brings members into the form that removalSpan() and appended() take, so both work alike on
// objects and arrays.
QList<Span> wholeSpans(const QList<Member> &members)
{
    QList<Span> spans;
    for (const Member &m : members)
        spans << m.whole;
    return spans;
}

// The spans of the "dependencies" array's elements and the array's own brackets.
bool findDependencies(const QByteArray &json, QList<Span> &elements, Span &brackets)
{
    QList<Member> top;
    if (!membersOf(json, 0, top))
        return false;
    const Member *dependencies = memberNamed(top, "dependencies");
    if (!dependencies || json.at(dependencies->value.first) != '[')
        return false;
    brackets = dependencies->value;
    return elementsOf(json, brackets.first, elements);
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

// For text written here with plain \n only. Text that already held \r\n would get a second \r.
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
} // namespace

// positions are zero-based indexes into the dependencies array; one that matches no entry has no
// effect. The array is rebuilt from pieces of the old text, in place of cutting entries out one by
// one, so several neighbours can go at once.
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
    QList<int> kept;
    for (int i = 0; i < elements.size(); ++i)
        if (!positions.contains(i))
            kept << i;
    QByteArray array;
    // This also covers an array that was empty from the start, where elements.first() below would
    // have nothing to return.
    if (kept.isEmpty()) {
        array = "[]";
    } else {
        // Each kept entry with the separator that followed it in the file.
        const int last = int(elements.size()) - 1;
        // Begins with the opening bracket and the blanks up to the first entry, so a list with one
        // entry per line keeps its first line break and indent.
        array = json.mid(brackets.first, elements.first().first - brackets.first);
        for (int k = 0; k < kept.size(); ++k) {
            const Span &e = elements.at(kept.at(k));
            array += json.mid(e.first, e.second - e.first);
            if (k + 1 < kept.size()) {
                const int i = kept.at(k);
                // Entry i + 1 exists here because a later kept entry follows. With a, b, c and b
                // removed, the result is a, the separator that stood after a, then c.
                array += json.mid(elements.at(i).second, elements.at(i + 1).first - elements.at(i).second);
            }
        }
        // The blanks and closing bracket come from behind the last entry of the old list, even
        // when that entry was removed, so no comma is left dangling before the bracket.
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
    const QJsonDocument after = QJsonDocument::fromJson(edit.json, &parseError);
    // The object is compared as a whole, so damage outside the dependencies is caught too. The
    // count matters because positions index the scanned spans above and the parsed array here, and
    // both must mean the same entries.
    if (parseError.error != QJsonParseError::NoError || after.object() != expected
        || dependencies.size() != elements.size()) {
        edit.error = QStringLiteral("the dependencies of vcpkg.json could not be edited safely");
        edit.json.clear();
        return edit;
    }
    edit.ok = true;
    return edit;
}

namespace {
// The item at `index` of a list (members or elements) and the separator on one side of it.
Span removalSpan(const QList<Span> &items, int index)
{
    // Taking the separator before the item suits the last one as well: in [a, b, c] index 2 cuts
    // ", c". The first item has none before it, so index 0 cuts "a, " instead. A lone item is cut
    // by itself and the brackets stay.
    if (index > 0)
        return {items.at(index - 1).second, items.at(index).second};
    if (items.size() > 1)
        return {items.at(0).first, items.at(1).first};
    return items.at(0);
}

// Text to append after the last of `items`, indented as that one is.
QByteArray appended(const QByteArray &json, const QList<Span> &items, int open, const QByteArray &text)
{
    // open is the offset of the enclosing bracket and stands in only when there are no items. The
    // caller inserts the result at the end of the last item, or right after the bracket when the
    // list is empty.
    const Span &last = items.isEmpty() ? Span{open + 1, open + 1} : items.last();
    int lineStart = last.first;
    while (lineStart > 0 && json[lineStart - 1] != '\n' && (json[lineStart - 1] == ' ' || json[lineStart - 1] == '\t'))
        --lineStart;
    const QByteArray indent = json.mid(lineStart, last.first - lineStart);
    // Only blanks between the last line break and the item mean that it has a line of its own.
    // After such an item indented by four spaces the text becomes a comma, a line end, four spaces
    // and the new item; after [ "a" it becomes a comma, one space and the new item.
    const bool ownLine = lineStart > 0 && json[lineStart - 1] == '\n';
    return items.isEmpty() ? text : QByteArray(",") + (ownLine ? lineEndOf(json) + indent : QByteArray(" ")) + text;
}

// Lets Qt do the quoting and escaping. The string is wrapped in an array because a QJsonDocument
// holds an array or an object at its root, and the two brackets are then taken off: ["zlib"] gives
// "zlib" with its quotes.
QByteArray jsonString(const QString &text)
{
    QByteArray quoted = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return quoted.mid(1, quoted.size() - 2);
}

// An empty text makes this a plain removal. Offsets before the span stay valid for the result;
// those after it move by the difference in length.
QByteArray replaced(const QByteArray &json, const Span &span, const QByteArray &text)
{
    return json.left(span.first) + text + json.mid(span.second);
}

// The edit stands only when the file parses to what was meant.
ManifestEdit checked(const QByteArray &json, const QJsonObject &expected, const char *file = "vcpkg.json")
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

// On failure only the error is set, so edit keeps its ok as it was and the caller can return it
// directly.
bool readObject(const QByteArray &json, QJsonObject *object, ManifestEdit *edit, const char *file = "vcpkg.json")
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
             const char *file = "vcpkg.json")
{
    if (!readObject(json, expected, edit, file))
        return false;
    if (!membersOf(json, objectStart(json), *top)) {
        edit->error = QStringLiteral("%1 could not be read as JSON").arg(QLatin1String(file));
        return false;
    }
    if (const QByteArray key = twiceGiven(*top); !key.isEmpty()) {
        edit->error = QStringLiteral("\"%1\" is given twice in %2").arg(QString::fromUtf8(key), QLatin1String(file));
        return false;
    }
    return true;
}

// The parsed form of an override entry. It has to agree with overrideText() in members and values,
// or checked() refuses the edit; a port version of 0 is left out of both.
QJsonObject overrideOf(const QString &port, const PortVersion &version)
{
    QJsonObject o{{QStringLiteral("name"), port}, {QStringLiteral("version"), version.version}};
    if (version.portVersion > 0)
        o.insert(QStringLiteral("port-version"), version.portVersion);
    return o;
}

QByteArray overrideText(const QString &port, const PortVersion &version)
{
    QByteArray text = "{ \"name\": " + jsonString(port) + ", \"version\": " + jsonString(version.version);
    if (version.portVersion > 0)
        text += ", \"port-version\": " + QByteArray::number(version.portVersion);
    return text + " }";
}

// An entry is either a bare string or an object with a name. Anything else gives an empty string.
QString nameOfElement(const QJsonValue &value)
{
    return value.isString() ? value.toString() : value.toObject().value(QStringLiteral("name")).toString();
}
} // namespace

// Sets the version of port in the overrides: its entry is replaced, or a new one appended, or the
// whole member created. The same change is made to the parsed array at each step, for the
// comparison at the end.
ManifestEdit pinManifestVersion(const QByteArray &json, const QString &port, const PortVersion &version)
{
    ManifestEdit edit;
    QJsonObject expected;
    QList<Member> top;
    if (!readTop(json, &expected, &top, &edit))
        return edit;
    QJsonArray overrides = expected.value(QStringLiteral("overrides")).toArray();
    int found = -1;
    for (int i = 0; i < overrides.size(); ++i)
        if (nameOfElement(overrides.at(i)) == port)
            found = i;
    const QJsonObject entry = overrideOf(port, version);
    QByteArray result;
    if (const Member *member = memberNamed(top, "overrides")) {
        QList<Span> elements;
        // An overrides member that is no array ends here too: it parses to an empty QJsonArray,
        // but its text does not start with a bracket.
        if (!elementsOf(json, member->value.first, elements) || elements.size() != overrides.size()) {
            edit.error = QStringLiteral("the overrides of vcpkg.json could not be read");
            return edit;
        }
        const QByteArray text = overrideText(port, version);
        if (found >= 0) {
            // The old entry is replaced whole, so a port-version it had does not survive beside
            // the new version.
            result = replaced(json, elements.at(found), text);
            overrides.replace(found, entry);
        } else {
            const int at = elements.isEmpty() ? member->value.first + 1 : elements.last().second;
            result = json.left(at) + appended(json, elements, member->value.first, text) + json.mid(at);
            overrides.append(entry);
        }
    } else {
        const QByteArray text = withLineEnds("\"overrides\": [\n    " + overrideText(port, version) + "\n  ]", json);
        const int open = objectStart(json);
        // A new member goes behind the last one at the top level, or directly after the brace of
        // an empty object.
        const int at = top.isEmpty() ? open + 1 : top.last().whole.second;
        result = json.left(at) + appended(json, wholeSpans(top), open, text) + json.mid(at);
        overrides.append(entry);
    }
    expected.insert(QStringLiteral("overrides"), overrides);
    return checked(result, expected);
}

namespace {
// One member of the dependency at this position set (an object made of a bare name), every other byte kept.
ManifestEdit setDependencyMember(const QByteArray &json, int position, const char *key, const QJsonValue &value)
{
    ManifestEdit edit;
    QJsonObject expected;
    if (!readObject(json, &expected, &edit))
        return edit;
    QList<Span> elements;
    Span brackets;
    QJsonArray dependencies = expected.value(QStringLiteral("dependencies")).toArray();
    if (!findDependencies(json, elements, brackets) || elements.size() != dependencies.size() || position < 0
        || position >= elements.size()) {
        edit.error = QStringLiteral("vcpkg.json has no such dependency");
        return edit;
    }
    const QJsonValue before = dependencies.at(position);
    // Only a string or an object can go on from here. For another kind of value, such as a number,
    // membersOf() fails below and the edit ends with an error.
    QJsonObject after = before.isObject() ? before.toObject() : QJsonObject{{QStringLiteral("name"), before.toString()}};
    after.insert(QLatin1String(key), value);
    dependencies.replace(position, after);
    expected.insert(QStringLiteral("dependencies"), dependencies);
    // value may be a string or a bool, so it goes through the same wrapping in an array as in
    // jsonString().
    QByteArray valueText = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    valueText = valueText.mid(1, valueText.size() - 2);
    const QByteArray member = '"' + QByteArray(key) + "\": " + valueText;
    const Span element = elements.at(position);
    QByteArray result;
    // A bare name has no place for a member and becomes an object: "curl" with default features
    // off turns into { "name": "curl", "default-features": false }.
    if (before.isString()) {
        result = replaced(json, element, "{ \"name\": " + jsonString(before.toString()) + ", " + member + " }");
    } else {
        QList<Member> members;
        if (!membersOf(json, element.first, members)) {
            edit.error = QStringLiteral("vcpkg.json could not be read");
            return edit;
        }
        if (const Member *existing = memberNamed(members, key)) {
            // Only the value's bytes change, so the key keeps its place among the members and the
            // spacing after its colon.
            result = replaced(json, existing->value, valueText);
        } else {
            const int at = members.isEmpty() ? element.first + 1 : members.last().whole.second;
            result = json.left(at) + appended(json, wholeSpans(members), element.first, member) + json.mid(at);
        }
    }
    return checked(result, expected);
}
} // namespace

ManifestEdit requireManifestVersion(const QByteArray &json, int position, const PortVersion &version)
{
    // "version>=" takes the port version after '#'.
    return setDependencyMember(json, position, "version>=", version.text());
}

ManifestEdit turnDefaultFeaturesOff(const QByteArray &json, int position)
{
    return setDependencyMember(json, position, "default-features", false);
}

// A port can be pinned in two places, by an entry in overrides and by "version>=" on a dependency,
// and both are undone together. Cuts are collected first against the unchanged text and applied at
// the end, because the spans all refer to that text.
ManifestEdit unpinManifestVersion(const QByteArray &json, const QString &port)
{
    ManifestEdit edit;
    QJsonObject expected;
    QList<Member> top;
    if (!readTop(json, &expected, &top, &edit))
        return edit;
    struct Cut
    {
        Span span;
        QByteArray text;
    };
    QList<Cut> cuts;
    if (const Member *member = memberNamed(top, "overrides")) {
        QList<Span> elements;
        QJsonArray overrides = expected.value(QStringLiteral("overrides")).toArray();
        if (elementsOf(json, member->value.first, elements) && elements.size() == overrides.size()) {
            QList<int> gone;
            for (int i = 0; i < overrides.size(); ++i)
                if (nameOfElement(overrides.at(i)) == port)
                    gone << i;
            if (!gone.isEmpty() && gone.size() == overrides.size()) {
                // Nothing else pinned: the member goes with its last entry.
                cuts << Cut{removalSpan(wholeSpans(top), memberIndex(top, "overrides")), {}};
                expected.remove(QStringLiteral("overrides"));
            } else {
                // From the highest index down, because removeAt() shifts the entries behind the
                // one it takes out.
                for (int k = int(gone.size()) - 1; k >= 0; --k) {
                    cuts << Cut{removalSpan(elements, gone.at(k)), {}};
                    overrides.removeAt(gone.at(k));
                }
                expected.insert(QStringLiteral("overrides"), overrides);
            }
        }
    }
    QList<Span> elements;
    Span brackets;
    QJsonArray dependencies = expected.value(QStringLiteral("dependencies")).toArray();
    if (findDependencies(json, elements, brackets) && elements.size() == dependencies.size()) {
        for (int i = 0; i < dependencies.size(); ++i) {
            QJsonObject o = dependencies.at(i).toObject();
            // toObject() gives an empty object for a bare name, so entries without a version
            // condition are passed over and stay untouched.
            if (!dependencies.at(i).isObject() || nameOfElement(o) != port || !o.contains(QStringLiteral("version>=")))
                continue;
            o.remove(QStringLiteral("version>="));
            if (o.size() == 1) { // just the name again: the plain form it had
                cuts << Cut{elements.at(i), jsonString(port)};
                dependencies.replace(i, port);
            } else {
                QList<Member> members;
                membersOf(json, elements.at(i).first, members);
                const int index = memberIndex(members, "version>=");
                // The member goes with one neighbouring comma. In { "name": "fmt", "version>=":
                // "10", "features": [] } the cut runs from the end of "fmt" to the end of "10".
                if (index >= 0)
                    cuts << Cut{removalSpan(wholeSpans(members), index), {}};
                dependencies.replace(i, o);
            }
        }
        expected.insert(QStringLiteral("dependencies"), dependencies);
    }
    // Neither place named the port with a version. An overrides or dependencies member that could
    // not be matched with its parsed array adds no cuts either, and so can end here as well.
    if (cuts.isEmpty()) {
        edit.error = QStringLiteral("%1 is not pinned").arg(port);
        return edit;
    }
    // Later spans first: what comes before them stays where it was.
    std::sort(cuts.begin(), cuts.end(), [](const Cut &a, const Cut &b) { return a.span.first > b.span.first; });
    QByteArray result = json;
    for (const Cut &cut : cuts)
        result = replaced(result, cut.span, cut.text);
    return checked(result, expected);
}

namespace {
// Serves the messages alone; it neither opens nor chooses a file.
const char *fileOf(bool inManifest)
{
    return inManifest ? "vcpkg.json" : "vcpkg-configuration.json";
}

// The configuration's members: the file's own object, or the manifest member's (open: its brace).
// False, with the reason, when the member is there but no object.
bool configurationMembers(const QByteArray &json, const QList<Member> &top, bool inManifest, QList<Member> *members,
                          int *open, ManifestEdit *edit)
{
    *members = top;
    *open = objectStart(json);
    if (!inManifest)
        return true;
    const Member *member = memberNamed(top, "vcpkg-configuration");
    // A manifest without the member is no error. The -1 in open tells the caller that there is no
    // brace to insert after, while members still holds the top-level ones.
    if (!member) {
        *open = -1;
        return true;
    }
    *open = member->value.first;
    // The list was filled with the top members above and membersOf() appends, so without this the
    // two levels would be mixed.
    members->clear();
    if (json.at(*open) != '{' || !membersOf(json, *open, *members)) {
        edit->error = QStringLiteral("\"vcpkg-configuration\" is not an object");
        return false;
    }
    if (const QByteArray key = twiceGiven(*members); !key.isEmpty()) {
        edit->error = QStringLiteral("\"%1\" is given twice in \"vcpkg-configuration\" of vcpkg.json").arg(QString::fromUtf8(key));
        return false;
    }
    return true;
}

// value (written as text) appended to the configuration's list key, made when missing.
// Nothing changes when the list holds it already (ok, json empty).
ManifestEdit appendToConfigurationList(const QByteArray &json, const char *key, const QJsonValue &value,
                                       const QByteArray &valueText, bool inManifest)
{
    ManifestEdit edit;
    QJsonObject expected;
    QList<Member> top;
    if (!readTop(json, &expected, &top, &edit, fileOf(inManifest)))
        return edit;
    const QString configurationKey = QStringLiteral("vcpkg-configuration");
    const QString listKey = QString::fromLatin1(key);
    // In the manifest the settings sit one level down; in the configuration file the root object
    // is the configuration itself. A missing object or list reads as empty, so the code below can
    // add to it either way.
    QJsonObject configuration = inManifest ? expected.value(configurationKey).toObject() : expected;
    QJsonArray list = configuration.value(listKey).toArray();
    // Compared as JSON values, so an object with the same members counts as present whatever its
    // order or spacing in the file.
    if (list.contains(value)) {
        edit.ok = true;
        return edit;
    }
    list.append(value);
    configuration.insert(listKey, list);
    if (inManifest)
        expected.insert(configurationKey, configuration);
    else
        expected = configuration;
    QList<Member> members;
    int open = 0;
    if (!configurationMembers(json, top, inManifest, &members, &open, &edit))
        return edit;
    // The manifest has no configuration yet, so the member is written together with its list in
    // one piece behind the last top member.
    if (open < 0) {
        const QByteArray text = withLineEnds("\"vcpkg-configuration\": {\n    \"" + QByteArray(key) + "\": [ " + valueText + " ]\n  }", json);
        const int start = objectStart(json);
        const int at = top.isEmpty() ? start + 1 : top.last().whole.second;
        return checked(json.left(at) + appended(json, wholeSpans(top), start, text) + json.mid(at), expected, fileOf(inManifest));
    }
    if (const Member *member = memberNamed(members, key)) {
        QList<Span> elements;
        // The parsed side took a value of another kind for an empty list. This stops the edit
        // before text is inserted into something that is not an array.
        if (json.at(member->value.first) != '[' || !elementsOf(json, member->value.first, elements)) {
            edit.error = QStringLiteral("\"%1\" is not a list").arg(listKey);
            return edit;
        }
        const int at = elements.isEmpty() ? member->value.first + 1 : elements.last().second;
        return checked(json.left(at) + appended(json, elements, member->value.first, valueText) + json.mid(at), expected, fileOf(inManifest));
    }
    // The configuration is there but lacks the list, which is added as its last member.
    const QByteArray text = "\"" + QByteArray(key) + "\": [ " + valueText + " ]";
    const int at = members.isEmpty() ? open + 1 : members.last().whole.second;
    return checked(json.left(at) + appended(json, wholeSpans(members), open, text) + json.mid(at), expected, fileOf(inManifest));
}
} // namespace

ManifestEdit addOverlayTriplets(const QByteArray &json, const QString &folder, bool inManifest)
{
    return appendToConfigurationList(json, "overlay-triplets", folder, jsonString(folder), inManifest);
}

ManifestEdit addOverlayPorts(const QByteArray &json, const QString &folder, bool inManifest)
{
    return appendToConfigurationList(json, "overlay-ports", folder, jsonString(folder), inManifest);
}

// Only members in the order table are written, while the whole registry object goes into the
// expected result. A registry with some other member, or with a value that is neither a string nor
// a list of strings, is therefore refused by checked(); extend the table when a new member is
// needed.
ManifestEdit addRegistry(const QByteArray &json, const QJsonObject &registry, bool inManifest)
{
    // One line, the members in the order the tool's documentation writes them.
    QByteArray text = "{";
    const char *const order[] = {"kind", "repository", "path", "reference", "baseline", "packages"};
    bool first = true;
    for (const char *member : order) {
        const QJsonValue value = registry.value(QLatin1String(member));
        // A member the registry lacks is left out entirely, without an empty value in its place.
        if (value.isUndefined())
            continue;
        QByteArray valueText;
        if (value.isArray()) {
            QByteArrayList items;
            for (const QJsonValue &item : value.toArray())
                items << jsonString(item.toString());
            valueText = "[ " + items.join(", ") + " ]";
        } else {
            valueText = jsonString(value.toString());
        }
        text += QByteArray(first ? " " : ", ") + "\"" + member + "\": " + valueText;
        first = false;
    }
    text += " }";
    ManifestEdit edit = appendToConfigurationList(json, "registries", registry, text, inManifest);
    // ok without text means that the list held the registry already. Here that becomes an error,
    // so a caller never takes it for an addition.
    if (edit.ok && edit.json.isEmpty()) {
        edit.ok = false;
        edit.error = QStringLiteral("the same registry is declared already");
    }
    return edit;
}

// A negative index means the default registry; from 0 on it counts the entries of "registries".
// The registry must already be in the file: unlike the overlay functions, this one creates none.
ManifestEdit setRegistryBaseline(const QByteArray &json, int index, const QString &commit, bool inManifest)
{
    ManifestEdit edit;
    QJsonObject expected;
    QList<Member> top;
    if (!readTop(json, &expected, &top, &edit, fileOf(inManifest)))
        return edit;
    QList<Member> members;
    int open = 0;
    if (!configurationMembers(json, top, inManifest, &members, &open, &edit))
        return edit;
    const QString configurationKey = QStringLiteral("vcpkg-configuration");
    QJsonObject configuration = inManifest ? expected.value(configurationKey).toObject() : expected;
    // Offset of the registry's opening brace, or -1 while none is found. It is judged only after
    // both branches, so the parsed side may be prepared for a registry that turns out to be
    // absent.
    int registryOpen = -1;
    if (index < 0) {
        const Member *member = open < 0 ? nullptr : memberNamed(members, "default-registry");
        if (member && json.at(member->value.first) == '{')
            registryOpen = member->value.first;
        QJsonObject registry = configuration.value(QStringLiteral("default-registry")).toObject();
        registry.insert(QStringLiteral("baseline"), commit);
        configuration.insert(QStringLiteral("default-registry"), registry);
    } else {
        const Member *member = open < 0 ? nullptr : memberNamed(members, "registries");
        QList<Span> elements;
        if (member && json.at(member->value.first) == '[' && elementsOf(json, member->value.first, elements)
            && index < elements.size() && json.at(elements.at(index).first) == '{')
            registryOpen = elements.at(index).first;
        QJsonArray registries = configuration.value(QStringLiteral("registries")).toArray();
        QJsonObject registry = registries.at(index).toObject();
        registry.insert(QStringLiteral("baseline"), commit);
        // An index past the end has read as an empty object above, but replace() needs one that
        // exists. Such an index leaves registryOpen at -1 and is refused below.
        if (index < registries.size())
            registries.replace(index, registry);
        configuration.insert(QStringLiteral("registries"), registries);
    }
    if (registryOpen < 0) {
        edit.error = QStringLiteral("the registry is not in the file");
        return edit;
    }
    if (inManifest)
        expected.insert(configurationKey, configuration);
    else
        expected = configuration;
    QList<Member> registryMembers;
    if (!membersOf(json, registryOpen, registryMembers)) {
        edit.error = QStringLiteral("the registry could not be read");
        return edit;
    }
    // An existing baseline changes only in its value; otherwise the member is added behind the
    // registry's last one, in that one's layout.
    if (const Member *baseline = memberNamed(registryMembers, "baseline"))
        return checked(replaced(json, baseline->value, jsonString(commit)), expected, fileOf(inManifest));
    const QByteArray text = "\"baseline\": " + jsonString(commit);
    const int at = registryMembers.isEmpty() ? registryOpen + 1 : registryMembers.last().whole.second;
    return checked(json.left(at) + appended(json, wholeSpans(registryMembers), registryOpen, text) + json.mid(at), expected, fileOf(inManifest));
}

// The name is escaped by Qt: mid(1) takes off the opening bracket of the wrapping array and
// chop(1) the closing one. With an empty baseline the "builtin-baseline" member is left out.
QByteArray newManifestJson(const QString &name, const QString &baseline)
{
    // Written by hand: the members in the order the tool's own formatter keeps.
    QByteArray json = "{\n  \"name\": " + QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact).mid(1);
    json.chop(1);
    json += ",\n  \"version\": \"0.1.0\",\n";
    if (!baseline.isEmpty())
        json += "  \"builtin-baseline\": \"" + baseline.toLatin1() + "\",\n";
    json += "  \"dependencies\": []\n}\n";
    return json;
}

// Keeps a to z and 0 to 9 after lowering the case, and turns each run of other characters into one
// dash, with none at the start. "My App (2)" becomes my-app-2.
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
    // A dash is added before it is known whether more will follow, so one can be left at the end.
    // A folder name with no usable character at all gives "project".
    while (name.endsWith(QLatin1Char('-')))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("project") : name;
}
