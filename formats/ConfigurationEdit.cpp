/*
 * Adds overlay folders and registries to a configuration, and sets a registry's baseline, without
 * rewriting the rest of the file. Every edit is made twice: on the parsed object (expected) and as
 * a splice into the original bytes, and both go to checked(). readTop supplies the parsed object
 * and the spans of the top-level members; configurationMembers then finds the object to edit. A
 * change to one of the two sides has to be matched on the other.
 */
#include "formats/ConfigurationEdit.h"

#include "formats/JsonSpanEdit.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace JsonSpans;

namespace {
const char *fileOf(bool inManifest)
{
    return inManifest ? "vcpkg.json" : "vcpkg-configuration.json";
}

// The configuration's members: the file's own object, or the manifest member's (open: its brace).
// False, with the reason, when the member is there but no object.
bool configurationMembers(const QByteArray &json, const QList<Member> &top, bool inManifest,
                          QList<Member> *members, int *open, ManifestEdit *edit)
{
    *members = top;
    *open = objectStart(json);
    if (!inManifest)
        return true;
    const Member *member = memberNamed(top, "vcpkg-configuration");
    // A manifest without the member is no error. open is -1 then, while members still holds the
    // manifest's own top-level members, so callers must test open before they search members.
    if (!member) {
        *open = -1;
        return true;
    }
    *open = member->value.first;
    members->clear();
    // A value's span starts at its first byte, so that one character tells an object from anything
    // else.
    if (json.at(*open) != '{' || !membersOf(json, *open, *members)) {
        edit->error = QStringLiteral("\"vcpkg-configuration\" is not an object");
        return false;
    }
    // The parsed object holds one value per key, while the spans list both, so the splice could
    // land in the one that the parsed object does not show.
    if (const QByteArray key = twiceGiven(*members); !key.isEmpty()) {
        edit->error = QStringLiteral("\"%1\" is given twice in \"vcpkg-configuration\" of vcpkg.json")
                          .arg(QString::fromUtf8(key));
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
    QJsonObject configuration = inManifest ? expected.value(configurationKey).toObject() : expected;
    // A member of another kind also reads as an empty list here; the test for '[' further down
    // refuses it before anything is spliced.
    QJsonArray list = configuration.value(listKey).toArray();
    // The comparison is between JSON values, so an entry written with other spacing or another
    // member order still counts as present.
    if (list.contains(value)) {
        edit.ok = true;
        return edit;
    }
    list.append(value);
    configuration.insert(listKey, list);
    // Qt's JSON objects are values: the changed list goes back into configuration, and
    // configuration back into expected, or the edit would be lost.
    if (inManifest)
        expected.insert(configurationKey, configuration);
    else
        expected = configuration;
    QList<Member> members;
    int open = 0;
    if (!configurationMembers(json, top, inManifest, &members, &open, &edit))
        return edit;
    // The manifest has no configuration yet, so the whole member is written with the list inside
    // it. It goes after the last top-level member, or directly behind the opening brace of an
    // empty object.
    if (open < 0) {
        const QByteArray text = withLineEnds(
            "\"vcpkg-configuration\": {\n    \"" + QByteArray(key) + "\": [ " + valueText + " ]\n  }", json);
        const int start = objectStart(json);
        const int at = top.isEmpty() ? start + 1 : top.last().whole.second;
        return checked(json.left(at) + appended(json, wholeSpans(top), start, text) + json.mid(at), expected,
                       fileOf(inManifest));
    }
    if (const Member *member = memberNamed(members, key)) {
        QList<Span> elements;
        if (json.at(member->value.first) != '[' || !elementsOf(json, member->value.first, elements)) {
            edit.error = QStringLiteral("\"%1\" is not a list").arg(listKey);
            return edit;
        }
        // Insertion is at the end of the last element, or just behind '[' in an empty list, so the
        // bytes of existing elements stay as they are.
        const int at = elements.isEmpty() ? member->value.first + 1 : elements.last().second;
        return checked(json.left(at) + appended(json, elements, member->value.first, valueText) +
                           json.mid(at),
                       expected, fileOf(inManifest));
    }
    // The configuration is there but lacks this list, so a new one holding the single value
    // follows its last member.
    const QByteArray text = "\"" + QByteArray(key) + "\": [ " + valueText + " ]";
    const int at = members.isEmpty() ? open + 1 : members.last().whole.second;
    return checked(json.left(at) + appended(json, wholeSpans(members), open, text) + json.mid(at), expected,
                   fileOf(inManifest));
}
} // namespace

ManifestEdit addOverlayTriplets(const QByteArray &json, const QString &folder, bool inManifest)
{
    // The folder is passed twice, as a value for the expected object and as JSON text for the
    // file; the two must mean the same.
    return appendToConfigurationList(json, "overlay-triplets", folder, jsonString(folder), inManifest);
}

ManifestEdit addOverlayPorts(const QByteArray &json, const QString &folder, bool inManifest)
{
    return appendToConfigurationList(json, "overlay-ports", folder, jsonString(folder), inManifest);
}

ManifestEdit addRegistry(const QByteArray &json, const QJsonObject &registry, bool inManifest)
{
    // One line, the members in the order the tool's documentation writes them.
    QByteArray text = "{";
    // registry may hold just these members, as strings or lists of strings: the expected object
    // takes it whole, while the text is built from this list. {kind: "git", baseline: "abc"}
    // becomes { "kind": "git", "baseline": "abc" }.
    const char *const order[] = {"kind", "repository", "path", "reference", "baseline", "packages"};
    bool first = true;
    for (const char *member : order) {
        const QJsonValue value = registry.value(QLatin1String(member));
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
    // Success with empty json means the list already held the value. That is fine for a folder,
    // but for a registry it is reported as an error.
    if (edit.ok && edit.json.isEmpty()) {
        edit.ok = false;
        edit.error = QStringLiteral("the same registry is declared already");
    }
    return edit;
}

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
    // Stays -1 unless the registry is found in the bytes as an object; that one test further down
    // covers a missing configuration, a missing list, a wrong kind and an index past the end.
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
        if (member && json.at(member->value.first) == '[' &&
            elementsOf(json, member->value.first, elements) && index < elements.size() &&
            json.at(elements.at(index).first) == '{')
            registryOpen = elements.at(index).first;
        QJsonArray registries = configuration.value(QStringLiteral("registries")).toArray();
        QJsonObject registry = registries.at(index).toObject();
        registry.insert(QStringLiteral("baseline"), commit);
        // replace() needs an index within the array. For one past the end, expected stays without
        // the change, and the error below ends the call.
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
    // With a baseline present, just its value is replaced; otherwise the member is added after the
    // registry's last one.
    if (const Member *baseline = memberNamed(registryMembers, "baseline"))
        return checked(replaced(json, baseline->value, jsonString(commit)), expected, fileOf(inManifest));
    const QByteArray text = "\"baseline\": " + jsonString(commit);
    const int at = registryMembers.isEmpty() ? registryOpen + 1 : registryMembers.last().whole.second;
    return checked(json.left(at) + appended(json, wholeSpans(registryMembers), registryOpen, text) +
                       json.mid(at),
                   expected, fileOf(inManifest));
}
