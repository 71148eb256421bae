/*
 * Edits a vcpkg.json held in memory so that bytes outside the change stay as the user wrote them,
 * and builds the text and name of a new one. An edit runs on two tracks: the spans of members and
 * elements give the places to cut or insert in the bytes, while a QJsonObject receives the same
 * change as data. At the end the edited bytes are parsed and compared with that object, and the
 * edit is refused when they differ. Both tracks must therefore change together, and array
 * positions mean the same entry in both only while their counts agree.
 */
#include "formats/ManifestEdit.h"

#include "formats/JsonSpanEdit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

using namespace JsonSpans;

namespace {
// The spans of the "dependencies" array's elements and the array's own brackets.
bool findDependencies(const QByteArray &json, QList<Span> &elements, Span &brackets)
{
    // On false the out parameters may be partly filled, since the brackets are set before the
    // elements are read; callers use them only after true.
    QList<Member> top;
    if (!membersOf(json, 0, top))
        return false;
    const Member *dependencies = memberNamed(top, "dependencies");
    // The first byte of the value tells its kind, so a "dependencies" that is a string or an
    // object is turned down before its elements are looked for.
    if (!dependencies || json.at(dependencies->value.first) != '[')
        return false;
    brackets = dependencies->value;
    return elementsOf(json, brackets.first, elements);
}
} // namespace

// Positions count from 0 in the array as it stands in this input, and one beyond its end matches
// nothing. Removing entry 0 moves entry 1 to position 0, so positions taken before an edit must
// not be used on its result.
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
    // Indexes of the entries that stay, in file order; the rebuilt array is put together from
    // these alone.
    QList<int> kept;
    for (int i = 0; i < elements.size(); ++i)
        if (!positions.contains(i))
            kept << i;
    QByteArray array;
    // With no entry left there is no separator or indentation worth keeping, so the array shrinks
    // to a bare pair of brackets.
    if (kept.isEmpty()) {
        array = "[]";
    } else {
        // Each kept entry with the separator that followed it in the file.
        const int last = int(elements.size()) - 1;
        // From the opening bracket up to the first element, so the line break and indentation
        // there survive even when the first entry itself is removed.
        array = json.mid(brackets.first, elements.first().first - brackets.first);
        for (int k = 0; k < kept.size(); ++k) {
            const Span &e = elements.at(kept.at(k));
            array += json.mid(e.first, e.second - e.first);
            // The last kept entry gets no separator, which avoids a trailing comma. With a, b, c
            // and b removed, kept is 0 and 2: a, the text between a and b, then c. A kept entry
            // with another kept after it is never the array's last, so i + 1 is in range.
            if (k + 1 < kept.size()) {
                const int i = kept.at(k);
                array += json.mid(elements.at(i).second, elements.at(i + 1).first - elements.at(i).second);
            }
        }
        // The tail is taken from behind the file's last element, kept or not, so the closing
        // bracket stays on its own line if it was there.
        array += json.mid(elements.at(last).second, brackets.second - elements.at(last).second);
    }
    edit.json = json.left(brackets.first) + array + json.mid(brackets.second);

    // Whatever the scan did, the file must say what was meant, as JSON.
    QJsonObject expected = before.object();
    // The same selection made on the parsed array, independent of the spans, so that a wrong cut
    // shows up as a difference.
    QJsonArray keptDependencies;
    const QJsonArray dependencies = expected.value(QStringLiteral("dependencies")).toArray();
    for (int i = 0; i < dependencies.size(); ++i)
        if (!positions.contains(i))
            keptDependencies.append(dependencies.at(i));
    expected.insert(QStringLiteral("dependencies"), keptDependencies);
    const QJsonDocument after = QJsonDocument::fromJson(edit.json, &parseError);
    // QJsonObject compares content and not layout, so spacing plays no part. The count check also
    // catches a scan that split the array differently from Qt's parser, in which case the
    // positions would name different entries.
    if (parseError.error != QJsonParseError::NoError || after.object() != expected ||
        dependencies.size() != elements.size()) {
        edit.error = QStringLiteral("the dependencies of vcpkg.json could not be edited safely");
        edit.json.clear();
        return edit;
    }
    edit.ok = true;
    return edit;
}

namespace {
// The data form of an override. It must say the same as overrideText, or the comparison at the end
// of a pin fails; both leave out "port-version" when it is 0.
QJsonObject overrideOf(const QString &port, const PortVersion &version)
{
    QJsonObject o{{QStringLiteral("name"), port}, {QStringLiteral("version"), version.version}};
    if (version.portVersion > 0)
        o.insert(QStringLiteral("port-version"), version.portVersion);
    return o;
}

// The text form of the same entry, on one line: version 1.3.2 with port version 2 gives name,
// "version": "1.3.2" and "port-version": 2. Strings pass through jsonString, which brings their
// quotes and escapes.
QByteArray overrideText(const QString &port, const PortVersion &version)
{
    QByteArray text = "{ \"name\": " + jsonString(port) + ", \"version\": " + jsonString(version.version);
    if (version.portVersion > 0)
        text += ", \"port-version\": " + QByteArray::number(version.portVersion);
    return text + " }";
}

// Entries may be a bare string or an object with a "name"; anything else yields an empty name,
// because toObject() of another kind is an empty object.
QString nameOfElement(const QJsonValue &value)
{
    return value.isString() ? value.toString() : value.toObject().value(QStringLiteral("name")).toString();
}
} // namespace

// Three cases: an override of the port is replaced where it stands, a new one goes behind the last
// entry, or the whole "overrides" member is added behind the last top member.
ManifestEdit pinManifestVersion(const QByteArray &json, const QString &port, const PortVersion &version)
{
    ManifestEdit edit;
    QJsonObject expected;
    QList<Member> top;
    if (!readTop(json, &expected, &top, &edit))
        return edit;
    QJsonArray overrides = expected.value(QStringLiteral("overrides")).toArray();
    // The loop runs to the end, so with several overrides of one port the last is the one
    // replaced.
    int found = -1;
    for (int i = 0; i < overrides.size(); ++i)
        if (nameOfElement(overrides.at(i)) == port)
            found = i;
    const QJsonObject entry = overrideOf(port, version);
    QByteArray result;
    if (const Member *member = memberNamed(top, "overrides")) {
        QList<Span> elements;
        // found is an index into the parsed array but is used on the spans below, which is valid
        // only when both lists have the same length.
        if (!elementsOf(json, member->value.first, elements) || elements.size() != overrides.size()) {
            edit.error = QStringLiteral("the overrides of vcpkg.json could not be read");
            return edit;
        }
        const QByteArray text = overrideText(port, version);
        if (found >= 0) {
            result = replaced(json, elements.at(found), text);
            overrides.replace(found, entry);
        } else {
            // Insert behind the last element, or right behind the opening bracket when the array
            // is empty.
            const int at = elements.isEmpty() ? member->value.first + 1 : elements.last().second;
            result = json.left(at) + appended(json, elements, member->value.first, text) + json.mid(at);
            overrides.append(entry);
        }
    } else {
        // The literal line breaks are turned into those the file uses, so a file with CRLF does
        // not end up with mixed line ends.
        const QByteArray text =
            withLineEnds("\"overrides\": [\n    " + overrideText(port, version) + "\n  ]", json);
        const int open = objectStart(json);
        const int at = top.isEmpty() ? open + 1 : top.last().whole.second;
        result = json.left(at) + appended(json, wholeSpans(top), open, text) + json.mid(at);
        overrides.append(entry);
    }
    expected.insert(QStringLiteral("overrides"), overrides);
    return checked(result, expected);
}

namespace {
// One member of the dependency at this position set (an object made of a bare name), every other byte kept.
ManifestEdit setDependencyMember(const QByteArray &json, int position, const char *key,
                                 const QJsonValue &value)
{
    ManifestEdit edit;
    QJsonObject expected;
    if (!readObject(json, &expected, &edit))
        return edit;
    QList<Span> elements;
    Span brackets;
    QJsonArray dependencies = expected.value(QStringLiteral("dependencies")).toArray();
    if (!findDependencies(json, elements, brackets) || elements.size() != dependencies.size() ||
        position < 0 || position >= elements.size()) {
        edit.error = QStringLiteral("vcpkg.json has no such dependency");
        return edit;
    }
    const QJsonValue before = dependencies.at(position);
    // A bare "zlib" has no room for a further member, so as data it first becomes an object
    // holding only the name.
    QJsonObject after =
        before.isObject() ? before.toObject() : QJsonObject{{QStringLiteral("name"), before.toString()}};
    after.insert(QLatin1String(key), value);
    dependencies.replace(position, after);
    expected.insert(QStringLiteral("dependencies"), dependencies);
    // The value is wrapped in an array to have Qt write it, then the brackets are taken off:
    // [false] is 7 bytes, and the 5 from index 1 are false. Strings come out quoted and escaped
    // the same way.
    QByteArray valueText = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    valueText = valueText.mid(1, valueText.size() - 2);
    const QByteArray member = '"' + QByteArray(key) + "\": " + valueText;
    const Span element = elements.at(position);
    QByteArray result;
    // A bare name is replaced as a whole: "zlib" becomes { "name": "zlib", "default-features":
    // false }.
    if (before.isString()) {
        result =
            replaced(json, element, "{ \"name\": " + jsonString(before.toString()) + ", " + member + " }");
    } else {
        QList<Member> members;
        if (!membersOf(json, element.first, members)) {
            edit.error = QStringLiteral("vcpkg.json could not be read");
            return edit;
        }
        // If the key is there already, only its value is exchanged; adding the member again would
        // give the key twice.
        if (const Member *existing = memberNamed(members, key)) {
            result = replaced(json, existing->value, valueText);
        } else {
            const int at = members.isEmpty() ? element.first + 1 : members.last().whole.second;
            result =
                json.left(at) + appended(json, wholeSpans(members), element.first, member) + json.mid(at);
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

// Collects the cuts for the override and for the dependencies first and applies them together at
// the end. Until then json is untouched, so spans measured at any point stay valid.
ManifestEdit unpinManifestVersion(const QByteArray &json, const QString &port)
{
    ManifestEdit edit;
    QJsonObject expected;
    QList<Member> top;
    if (!readTop(json, &expected, &top, &edit))
        return edit;
    // A span of the original json and what takes its place; an empty text removes it.
    struct Cut
    {
        Span span;
        QByteArray text;
    };
    // Overrides are collected before dependencies, whichever comes first in the file, hence the
    // sort before the cuts are applied.
    QList<Cut> cuts;
    if (const Member *member = memberNamed(top, "overrides")) {
        QList<Span> elements;
        QJsonArray overrides = expected.value(QStringLiteral("overrides")).toArray();
        if (elementsOf(json, member->value.first, elements) && elements.size() == overrides.size()) {
            QList<int> gone;
            for (int i = 0; i < overrides.size(); ++i)
                if (nameOfElement(overrides.at(i)) == port)
                    gone << i;
            // The test for an empty list matters: with an empty "overrides" array 0 equals 0, and
            // the member would be removed though the port was not in it.
            if (!gone.isEmpty() && gone.size() == overrides.size()) {
                // Nothing else pinned: the member goes with its last entry.
                cuts << Cut{removalSpan(wholeSpans(top), memberIndex(top, "overrides")), {}};
                expected.remove(QStringLiteral("overrides"));
            } else {
                // Backwards, so that removeAt does not shift indexes still to come: with 1 and 3
                // gone, taking out 3 first leaves 1 where it was.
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
            // A bare string gives an empty object here and is skipped by the test below, as it can
            // hold no "version>=".
            QJsonObject o = dependencies.at(i).toObject();
            if (!dependencies.at(i).isObject() || nameOfElement(o) != port ||
                !o.contains(QStringLiteral("version>=")))
                continue;
            o.remove(QStringLiteral("version>="));
            // An entry of name and "version>=" shrinks to the string; one that also has, say,
            // "features" stays an object and loses only the one member.
            if (o.size() == 1) { // just the name again: the plain form it had
                cuts << Cut{elements.at(i), jsonString(port)};
                dependencies.replace(i, port);
            } else {
                QList<Member> members;
                membersOf(json, elements.at(i).first, members);
                const int index = memberIndex(members, "version>=");
                if (index >= 0)
                    cuts << Cut{removalSpan(wholeSpans(members), index), {}};
                dependencies.replace(i, o);
            }
        }
        expected.insert(QStringLiteral("dependencies"), dependencies);
    }
    // Nothing to remove is reported as an error, not as a successful edit without change.
    if (cuts.isEmpty()) {
        edit.error = QStringLiteral("%1 is not pinned").arg(port);
        return edit;
    }
    // Later spans first: what comes before them stays where it was.
    std::sort(cuts.begin(), cuts.end(),
              [](const Cut &a, const Cut &b) { return a.span.first > b.span.first; });
    QByteArray result = json;
    for (const Cut &cut : cuts)
        result = replaced(result, cut.span, cut.text);
    return checked(result, expected);
}

// Returns complete text with LF line ends. The "dependencies" array is written even though it is
// empty, because the edits above by position refuse a manifest without one.
QByteArray newManifestJson(const QString &name, const QString &baseline)
{
    // Written by hand: the members in the order the tool's own formatter keeps.
    QByteArray json =
        "{\n  \"name\": " + QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact).mid(1);
    // The name was written as the array ["demo"]; mid(1) dropped the opening bracket and this
    // drops the closing one, leaving the quoted and escaped string.
    json.chop(1);
    json += ",\n  \"version\": \"0.1.0\",\n";
    // Without a baseline the member is left out, since parseManifest treats an empty one as none
    // anyway.
    if (!baseline.isEmpty())
        json += "  \"builtin-baseline\": \"" + baseline.toLatin1() + "\",\n";
    json += "  \"dependencies\": []\n}\n";
    return json;
}

// "My App (2)" gives "my-app-2": the blank before the bracket adds a hyphen, the bracket adds no
// second one, and the hyphen from the closing bracket is cut off the end.
QString manifestNameForFolder(const QString &folderName)
{
    QString name;
    for (const QChar c : folderName.toLower()) {
        // Only ASCII counts as plain, so an accented letter acts as a separator: "Größe" becomes
        // "gr-e".
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (plain)
            name += c;
        else if (!name.isEmpty() && !name.endsWith(QLatin1Char('-')))
            name += QLatin1Char('-');
    }
    while (name.endsWith(QLatin1Char('-')))
        name.chop(1);
    // A name with no ASCII letter or digit leaves nothing, and a fixed name stands in.
    return name.isEmpty() ? QStringLiteral("project") : name;
}
