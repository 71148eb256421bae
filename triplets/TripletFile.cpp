/*
 * Reads the settings out of a triplet file and writes a new file from a base and the user's
 * choices. Reading matches single lines and does not evaluate CMake: a set inside an if on PORT
 * goes to that exception, one outside to the triplet itself. Writing walks the base in the same
 * way, swaps the chosen values in and appends what the base lacked. The first line of a written
 * file holds the base's name and a checksum of everything after it, by which a later read
 * recognises an edit by hand.
 */
#include "triplets/TripletFile.h"

#include "formats/PortJson.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRegularExpression>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("TripletFile", source);
}

// The pattern in parseTripletFile repeats this text, so the two have to change together, and files
// written with the old text would no longer be recognised.
const QByteArray headerStart = "# Written by tarnwick from ";

// set(VCPKG_X value) at the start of a line, the value unquoted.
const QRegularExpression &setLine()
{
    // For set(VCPKG_CRT_LINKAGE "static") the groups are VCPKG_CRT_LINKAGE and static. Lower case
    // names match too, which is why the callers turn the name into upper case before comparing.
    static const QRegularExpression line(
        QStringLiteral("^\\s*set\\s*\\(\\s*(VCPKG_[A-Z_]+)\\s+\"?([^\")]*)\"?\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    return line;
}

const QRegularExpression &portIf()
{
    // Other conditions, such as if(WIN32), do not match and open no port block.
    static const QRegularExpression line(
        QStringLiteral("^\\s*if\\s*\\(\\s*PORT\\s+(?:MATCHES|STREQUAL)\\s+\"([^\"]*)\"\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    return line;
}

QByteArray checksum(const QByteArray &body)
{
    // The first 16 hex digits are 64 bits of the hash. Another length or algorithm would make the
    // files already written look changed by hand.
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex().left(16);
}

// "^(zlib|qt5-base)$", "zlib" or "^zlib$" as the names it matches.
QStringList portsOfPattern(const QString &pattern)
{
    // The anchors go first because the bracket test looks at both ends: ^(zlib|qt5-base)$ becomes
    // (zlib|qt5-base), then zlib|qt5-base, then two names.
    QString inner = pattern;
    if (inner.startsWith(QLatin1Char('^')))
        inner.remove(0, 1);
    if (inner.endsWith(QLatin1Char('$')))
        inner.chop(1);
    if (inner.startsWith(QLatin1Char('(')) && inner.endsWith(QLatin1Char(')')))
        inner = inner.mid(1, inner.size() - 2);
    return inner.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

QByteArray setText(const char *variable, const QString &value)
{
    return QByteArray("set(") + variable + ' ' + value.toUtf8() + ')';
}
} // namespace

TripletSettings parseTripletFile(const QByteArray &bytes)
{
    TripletSettings settings;
    QByteArray body = bytes;
    if (bytes.startsWith(headerStart)) {
        const int end = bytes.indexOf('\n');
        // Trimming also drops the carriage return of a file with Windows line endings, which the
        // pattern below would not accept.
        const QByteArray header = bytes.left(end < 0 ? bytes.size() : end).trimmed();
        body = end < 0 ? QByteArray() : bytes.mid(end + 1);
        static const QRegularExpression form(
            QStringLiteral("^# Written by tarnwick from (\\S+) \\(([0-9a-f]+)\\)$"));
        const QRegularExpressionMatch match = form.match(QString::fromUtf8(header));
        settings.writtenFrom = match.captured(1);
        // The checksum covers each byte after the header's line break, so converted line endings
        // count as a change too. So does a header that does not fit the form, and then writtenFrom
        // is empty.
        settings.changedByHand = !match.hasMatch() || match.captured(2).toLatin1() != checksum(body);
    }
    PortException *block = nullptr;
    for (const QByteArray &raw : body.split('\n')) {
        // Cutting at the # first keeps a set that is commented out from being read as a setting.
        const QString line = QString::fromUtf8(raw).section(QLatin1Char('#'), 0, 0);
        if (const QRegularExpressionMatch match = portIf().match(line); match.hasMatch()) {
            settings.exceptions.append({portsOfPattern(match.captured(1)), QString(), false});
            // Appending can move the list's storage, so the pointer is taken anew after each
            // append and an older one is never used again.
            block = &settings.exceptions.last();
            continue;
        }
        if (line.trimmed().startsWith(QLatin1String("endif"), Qt::CaseInsensitive)) {
            block = nullptr;
            continue;
        }
        const QRegularExpressionMatch set = setLine().match(line);
        if (!set.hasMatch())
            continue;
        const QString variable = set.captured(1).toUpper();
        const QString value = set.captured(2).trimmed();
        if (block) {
            if (variable == QLatin1String("VCPKG_LIBRARY_LINKAGE"))
                block->libraryLinkage = value;
            else if (variable == QLatin1String("VCPKG_BUILD_TYPE"))
                block->releaseOnly = value == QLatin1String("release");
        } else if (variable == QLatin1String("VCPKG_TARGET_ARCHITECTURE")) {
            settings.architecture = value;
        } else if (variable == QLatin1String("VCPKG_CMAKE_SYSTEM_NAME")) {
            settings.systemName = value;
        } else if (variable == QLatin1String("VCPKG_CRT_LINKAGE")) {
            settings.crtLinkage = value;
        } else if (variable == QLatin1String("VCPKG_LIBRARY_LINKAGE")) {
            settings.libraryLinkage = value;
        } else if (variable == QLatin1String("VCPKG_BUILD_TYPE")) {
            settings.releaseOnly = value == QLatin1String("release");
        }
    }
    return settings;
}

bool crtLinkageApplies(const TripletSettings &settings)
{
    // In vcpkg an empty system name means desktop Windows. With another name, such as Linux, a
    // chosen CRT linkage is not written.
    return settings.systemName.isEmpty() || settings.systemName == QLatin1String("WindowsStore");
}

QByteArray writeTripletFile(const TripletChoices &choices)
{
    const TripletSettings base = parseTripletFile(choices.baseText);
    QByteArray body;
    bool libraryWritten = false, crtWritten = false;
    QByteArray baseText = choices.baseText;
    if (baseText.startsWith(headerStart)) // a triplet of ours as the base: its header is not the new one's
        baseText = baseText.mid(baseText.indexOf('\n') + 1);
    // The base's own lines, its per-port blocks included, with the chosen settings in place.
    int depth = 0;
    for (const QByteArray &raw : baseText.split('\n')) {
        const QString line = QString::fromUtf8(raw).section(QLatin1Char('#'), 0, 0);
        if (portIf().match(line).hasMatch())
            ++depth;
        else if (line.trimmed().startsWith(QLatin1String("endif"), Qt::CaseInsensitive) && depth > 0)
            --depth;
        const QRegularExpressionMatch set = setLine().match(line);
        // Inside a port block the variable stays empty, so none of the tests below apply and the
        // line is copied as it is.
        const QString variable = set.hasMatch() && depth == 0 ? set.captured(1).toUpper() : QString();
        // The line goes even when releaseOnly is off, so a release-only base can still give a
        // triplet that builds both types.
        if (variable == QLatin1String("VCPKG_BUILD_TYPE"))
            continue; // written below, or not at all
        // An empty choice means keep the base's value: the line then falls through to the plain
        // copy.
        if (variable == QLatin1String("VCPKG_LIBRARY_LINKAGE") && !choices.libraryLinkage.isEmpty()) {
            body += setText("VCPKG_LIBRARY_LINKAGE", choices.libraryLinkage) + '\n';
            libraryWritten = true;
            continue;
        }
        if (variable == QLatin1String("VCPKG_CRT_LINKAGE") && !choices.crtLinkage.isEmpty() &&
            crtLinkageApplies(base)) {
            body += setText("VCPKG_CRT_LINKAGE", choices.crtLinkage) + '\n';
            crtWritten = true;
            continue;
        }
        body += raw + '\n';
    }
    // Splitting a base that ends in a line break gives an empty last piece, which adds a line
    // break of its own: "a" and a break come out as "a" and two breaks. This brings the end back
    // to one.
    while (body.endsWith("\n\n"))
        body.chop(1);
    if (!body.isEmpty() && !body.endsWith('\n'))
        body += '\n';
    // The base had no such line outside its port blocks, so the choice is added here.
    if (!libraryWritten && !choices.libraryLinkage.isEmpty())
        body += setText("VCPKG_LIBRARY_LINKAGE", choices.libraryLinkage) + '\n';
    if (!crtWritten && !choices.crtLinkage.isEmpty() && crtLinkageApplies(base))
        body += setText("VCPKG_CRT_LINKAGE", choices.crtLinkage) + '\n';
    if (choices.releaseOnly)
        body += setText("VCPKG_BUILD_TYPE", QStringLiteral("release")) + '\n';
    // The blocks follow the plain settings because CMake keeps the last value set: with dynamic
    // above and static in the block, the named ports get static.
    for (const PortException &exception : choices.exceptions) {
        // An exception without ports, or one that sets nothing, would only leave an idle block in
        // the file.
        if (exception.ports.isEmpty() || (exception.libraryLinkage.isEmpty() && !exception.releaseOnly))
            continue;
        // The anchors make the names match whole: zlib in the list does not take in zlib-ng.
        // portsOfPattern reads this same form back.
        body += "\nif(PORT MATCHES \"^(" + exception.ports.join(QLatin1Char('|')).toUtf8() + ")$\")\n";
        if (!exception.libraryLinkage.isEmpty())
            body += "    " + setText("VCPKG_LIBRARY_LINKAGE", exception.libraryLinkage) + '\n';
        if (exception.releaseOnly)
            body += "    " + setText("VCPKG_BUILD_TYPE", QStringLiteral("release")) + '\n';
        body += "endif()\n";
    }
    // The checksum needs the finished body; a byte added after this point would make the file look
    // changed by hand on the next read.
    return headerStart + choices.baseName.toUtf8() + " (" + checksum(body) + ")\n" + body;
}

QString tripletNameProblem(const QString &name, const QStringList &taken)
{
    // x64-linux fits; X64-linux, x64--linux and -x64 do not.
    static const QRegularExpression form(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
    if (name.isEmpty())
        return text("a triplet needs a name");
    if (!form.match(name).hasMatch())
        return text("\"%1\" is not a name vcpkg takes for a triplet: lower case letters and digits, "
                    "separated by single dashes")
            .arg(name);
    if (taken.contains(name))
        return text("vcpkg has a triplet called %1 already").arg(name);
    return QString();
}

QStringList portNamesOf(const QString &text, QString *problem)
{
    // An empty input gives an empty list with no problem, while a bad name gives an empty list
    // with one, so the caller has to look at problem to tell them apart.
    problem->clear();
    QStringList names;
    for (const QString &name :
         text.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts)) {
        // One bad name discards the whole list, the good names before it included. Repeats are
        // dropped: "zlib, qt5-base zlib" gives zlib and qt5-base.
        if (!isPortName(name)) {
            *problem = ::text("\"%1\" is not a port's name").arg(name);
            return {};
        }
        if (!names.contains(name))
            names << name;
    }
    return names;
}
