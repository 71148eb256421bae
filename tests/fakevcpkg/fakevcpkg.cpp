// A stand-in for the vcpkg tool: answers from captured output and records
// every command line. Placed as "vcpkg" in a folder; tells its behaviour
// from fake-control.txt in that folder (key=value lines; a key prefixed with
// a command word, as in "search.chunk=7", applies to that command only):
//   file=NAME       answer with fixtures/NAME instead of the usual capture ("none": nothing)
//   delay_ms=N      wait before answering
//   chunk=N, chunk_delay_ms=N   write in pieces of N bytes with a pause between them
//   crlf=1          CR LF line ends
//   nul_at=N        put a NUL byte at offset N
//   raw=HEX         answer with these bytes
//   repeat_mb=N     repeat the answer up to N MiB
//   stderr=TEXT     also write TEXT to standard error
//   exit=N          exit code
//   crash=1         abort after answering
//   hang_ms=N       wait after answering (hang=1: until killed)
//   line_delay_ms=N write line by line with a pause after each
//   child_lock=PATH start a child that holds an exclusive lock on PATH until
//                   it is signalled, as the tool's build processes hold its lock
//   ignore_int=1    ignore SIGINT (only SIGKILL ends it)
//   baseline=HASH   `x-update-baseline` writes this baseline into vcpkg.json (or the
//                   default registry's in vcpkg-configuration.json)
// An install of fetchport or gitport given asset sources (X_VCPKG_ASSET_SOURCES) answers from
// the download captures, against the first folder mirror named (see assetFixtureFor).
// An install given binary sources (VCPKG_BINARY_SOURCES, --binarysource=) answers as the tool did against
// real caches: a source it does not know gives install-binarysource-invalid (the caret under that source);
// for tinyport2 an http source on a port nobody listens on gives install-http-cache-down, else
// install-http-cache-miss the first time (stored in the double's folder when the source may write) and
// install-http-cache-hit after. With --no-print-usage (the program's check of
// a list, an install of packages that are installed) it gives install-already.
// `install failport…` fails its build as install-build-failure did, leaving the
// logs it names under buildtrees/failport/ and installed/vcpkg/issue_body.md in
// the double's folder (its root).
// `export` answers from the export captures and writes the archive or folder
// they name, where --output-dir and --output say (zlib is not installed).
// In a registry clone, `x-add-version` and `x-ci-verify-versions` compare the port's committed tree
// (git rev-parse HEAD:ports/<port>) with versions/<x>-/<port>.json and answer in the captures' words,
// writing the versions files as the tool does; a project whose configuration names a git registry plans
// as registry-project-dry-run did (registry-baseline-missing when that baseline is no commit of it).
// In a folder with a vcpkg.json it works in manifest mode, as the tool does:
// `list` and `install` speak of the project, `add port` writes the manifest,
// and a manifest with a trailing comma fails to load.
// The log fake-calls.log gets "begin <ms> <pid> <args>", "cwd <pid> <folder>",
// "pgid <pid> <group>", "path <pid> <PATH>", "binarysources <pid> <VCPKG_BINARY_SOURCES>",
// "assetsources <pid> <X_VCPKG_ASSET_SOURCES>",
// "child <pid> <child pid>", "answered <pid> <args>" once its answer is written (and the files it
// writes with it, before any crash or hang) and "end <ms> <pid>" (with " signal" when a signal ended it).
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FakePlatform.h"

namespace {
std::string selfDir()
{
    return fake::ownFolder();
}

long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void appendLog(const std::string &dir, const std::string &line)
{
    fake::appendText(dir + "/fake-calls.log", line + "\n");
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string replaceAll(std::string text, const std::string &from, const std::string &to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::map<std::string, std::string> readControl(const std::string &dir, const std::string &word)
{
    std::map<std::string, std::string> general, specific;
    std::ifstream in(dir + "/fake-control.txt");
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos || line.empty() || line[0] == '#')
            continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        const size_t dot = key.find('.');
        if (dot == std::string::npos)
            general[key] = value;
        else if (key.substr(0, dot) == word)
            specific[key.substr(dot + 1)] = value;
    }
    for (const auto &kv : specific)
        general[kv.first] = kv.second;
    return general;
}

bool has(const std::vector<std::string> &args, const std::string &flag)
{
    for (const auto &a : args)
        if (a == flag)
            return true;
    return false;
}

// The first argument that is no option.
std::string firstPackage(const std::vector<std::string> &args)
{
    for (size_t i = 1; i < args.size(); ++i)
        if (args[i].rfind("--", 0) != 0)
            return args[i];
    return "";
}

bool inProject()
{
    std::ifstream manifest("vcpkg.json");
    return manifest.good();
}

// The value of "--name=value", or "".
std::string setting(const std::vector<std::string> &args, const std::string &name)
{
    const std::string prefix = name + "=";
    for (const auto &a : args)
        if (a.rfind(prefix, 0) == 0)
            return a.substr(prefix.size());
    return "";
}

// `export`: zlib is not installed, tinyapp and its dependencies are. In a
// project the tool exports what the project installed, wants --output-dir and
// takes no packages.
std::string exportFixtureFor(const std::vector<std::string> &args)
{
    if (inProject() && (!firstPackage(args).empty() || setting(args, "--output-dir").empty()))
        return "export-manifest-arguments";
    if (firstPackage(args).rfind("zlib", 0) == 0)
        return "export-not-installed";
    if (has(args, "--dry-run"))
        return inProject() || has(args, "--x-all-installed") ? "export-all-installed-dry-run"
                                                             : "export-dry-run";
    if (has(args, "--nuget"))
        return "export-nuget-no-mono";
    if (has(args, "--raw"))
        return "export-raw";
    if (has(args, "--7zip"))
        return "export-7zip";
    return has(args, "--zip") ? "export-zip" : "export-no-format";
}

// What the tool leaves of an export: it gathers the files in <dir>/<name>
// (deleting what had that name), makes the archive beside it and deletes the
// folder again, unless the folder is what was asked for. NuGet without mono
// fails before that last step. The output names the real paths.
std::string writeExport(const std::vector<std::string> &args, const std::string &root, std::string out)
{
    std::string outDir = setting(args, "--output-dir");
    if (outDir.empty())
        outDir = root;
    else if (!std::filesystem::path(outDir).is_absolute())
        outDir = std::filesystem::current_path().string() + "/" + outDir;
    const std::string id =
        setting(args, "--output").empty() ? "vcpkg-export-20261217-070506" : setting(args, "--output");
    const std::filesystem::path raw = outDir + "/" + id;
    std::error_code ignored;
    std::filesystem::remove_all(raw, ignored);
    std::filesystem::create_directories(raw / "installed/x64-linux/include", ignored);
    std::filesystem::create_directories(raw / "scripts/buildsystems", ignored);
    std::ofstream(raw / "installed/x64-linux/include/tinyport.h") << "int tinyport(void);\n";
    std::ofstream(raw / "scripts/buildsystems/vcpkg.cmake") << "# vcpkg toolchain\n";
    std::ofstream(raw / ".vcpkg-root");
    std::string archive;
    if (has(args, "--zip"))
        archive = outDir + "/" + id + ".zip";
    else if (has(args, "--7zip"))
        archive = outDir + "/" + id + ".7z";
    if (!archive.empty()) {
        std::ofstream(archive, std::ios::binary | std::ios::trunc)
            << (has(args, "--zip") ? std::string("PK\5\6", 4) + std::string(18, '\0')
                                   : std::string("7z\xBC\xAF\x27\x1C", 6));
        std::filesystem::remove_all(raw, ignored);
    }
    out = replaceAll(out, "/home/dev/work/out/tinyapp-bundle.zip", archive);
    out = replaceAll(out, "/home/dev/work/out/vcpkg-export-20261217-070506.7z", archive);
    out = replaceAll(out, "/home/dev/work/out/tinyapp-raw", raw.string());
    if (inProject() || has(args, "--x-all-installed")) { // everything installed: none only as a dependency
        out = replaceAll(out, "  * ", "    ");
        out =
            replaceAll(out, "Additional packages (*) need to be exported to complete this operation.\n", "");
    }
    return out;
}

// The one fault the broken capture shows: a trailing comma.
bool manifestBroken()
{
    const std::string m = readFile("vcpkg.json");
    for (size_t i = 0; i < m.size(); ++i) {
        if (m[i] != ',')
            continue;
        size_t j = i + 1;
        while (j < m.size() && std::isspace(static_cast<unsigned char>(m[j])))
            ++j;
        if (j < m.size() && (m[j] == ']' || m[j] == '}'))
            return true;
    }
    return false;
}

std::string quoted(const std::string &text)
{
    return "\"" + text + "\"";
}

// `add port tinyport2[extra,more]`: the entry goes at the end of "dependencies".
void addToManifest(const std::string &spec)
{
    std::string entry;
    const size_t bracket = spec.find('[');
    if (bracket == std::string::npos) {
        entry = quoted(spec);
    } else {
        entry = "{\"name\": " + quoted(spec.substr(0, bracket)) + ", \"features\": [";
        std::string features = spec.substr(bracket + 1, spec.size() - bracket - 2);
        for (size_t at = 0; at <= features.size();) {
            const size_t comma = std::min(features.find(',', at), features.size());
            entry += (at ? ", " : "") + quoted(features.substr(at, comma - at));
            at = comma + 1;
        }
        entry += "]}";
    }
    std::string m = readFile("vcpkg.json");
    const size_t key = m.find("\"dependencies\"");
    if (key != std::string::npos) {
        const size_t open = m.find('[', key);
        int depth = 0;
        size_t close = open;
        for (; close < m.size(); ++close) {
            depth += m[close] == '[' ? 1 : m[close] == ']' ? -1 : 0;
            if (depth == 0)
                break;
        }
        bool empty = true;
        for (size_t i = open + 1; i < close; ++i)
            empty = empty && std::isspace(static_cast<unsigned char>(m[i]));
        m.insert(close, (empty ? "" : ", ") + entry);
    } else {
        const size_t brace = m.rfind('}');
        m.insert(brace, ",\n  \"dependencies\": [" + entry + "]\n");
    }
    std::ofstream("vcpkg.json", std::ios::binary | std::ios::trunc) << m;
}

// Returns the baseline it replaced, as the tool's "baseline 'old' -> 'new'" line names it.
std::string setBaseline(const std::string &hash)
{
    // Where the tool reads it: the manifest's own, else the default registry's.
    std::string file = "vcpkg.json";
    std::string m = readFile(file);
    size_t key = m.find("\"builtin-baseline\"");
    if (key == std::string::npos) {
        file = "vcpkg-configuration.json";
        m = readFile(file);
        key =
            m.find("\"default-registry\"") == std::string::npos ? std::string::npos : m.find("\"baseline\"");
    }
    if (key == std::string::npos)
        return "";
    const size_t begin = m.find('"', m.find(':', key)) + 1;
    const size_t end = m.find('"', begin);
    const std::string old = m.substr(begin, end - begin);
    m.replace(begin, end - begin, hash);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << m;
    return old;
}

// A registry clone's commands, done as the tool does them on a real git clone: the port's
// committed tree (git rev-parse HEAD:ports/<port>) against versions/<x>-/<port>.json.
std::string commandOutput(const std::string &command)
{
    std::string out = fake::shellOutput(command);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

// A word for a shell, quoted: the double runs git through popen.
std::string shellWord(const std::string &word)
{
    return "'" + replaceAll(word, "'", "'\\''") + "'";
}

std::string jsonStringMember(const std::string &json, const std::string &name)
{
    const std::regex member("\"" + name + "\"\\s*:\\s*\"([^\"]*)\"");
    std::smatch m;
    return std::regex_search(json, m, member) ? m[1].str() : "";
}

long jsonNumberMember(const std::string &json, const std::string &name)
{
    const std::regex member("\"" + name + "\"\\s*:\\s*(\\d+)");
    std::smatch m;
    return std::regex_search(json, m, member) ? std::stol(m[1].str()) : 0;
}

struct PortVersionEntry
{
    std::string tree, version;
    long portVersion = 0;
};

std::vector<PortVersionEntry> versionEntries(const std::string &json)
{
    std::vector<PortVersionEntry> entries;
    const std::regex object("\\{[^{}]*\"git-tree\"[^{}]*\\}");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), object); it != std::sregex_iterator();
         ++it) {
        const std::string o = it->str();
        PortVersionEntry e;
        e.tree = jsonStringMember(o, "git-tree");
        for (const char *field : {"version", "version-semver", "version-date", "version-string"})
            if (e.version.empty())
                e.version = jsonStringMember(o, field);
        e.portVersion = jsonNumberMember(o, "port-version");
        entries.push_back(e);
    }
    return entries;
}

struct RegistryPort
{
    std::string root, portsRoot, versionsDir, port, version, tree, versionsFile;
    long portVersion = 0;
};

RegistryPort registryPort(const std::vector<std::string> &args, const std::string &port)
{
    RegistryPort p;
    p.portsRoot = setting(args, "--x-builtin-ports-root");
    p.versionsDir = setting(args, "--x-builtin-registry-versions-dir");
    p.root = p.portsRoot.substr(0, p.portsRoot.rfind('/'));
    p.port = port;
    const std::string manifest = readFile(p.portsRoot + "/" + port + "/vcpkg.json");
    for (const char *field : {"version", "version-semver", "version-date", "version-string"})
        if (p.version.empty())
            p.version = jsonStringMember(manifest, field);
    p.portVersion = jsonNumberMember(manifest, "port-version");
    p.tree = commandOutput("git -C " + shellWord(p.root) + " rev-parse HEAD:ports/" + shellWord(port) +
                           " 2>/dev/null");
    p.versionsFile = p.versionsDir + "/" + port.substr(0, 1) + "-/" + port + ".json";
    return p;
}

void writeBaseline(const std::string &path, const std::string &port, const std::string &version,
                   long portVersion)
{
    std::map<std::string, std::pair<std::string, long>> ports;
    const std::string json = readFile(path);
    const std::regex entry("\"([a-z0-9-]+)\"\\s*:\\s*\\{\\s*\"baseline\"\\s*:\\s*\"([^\"]*)\"\\s*,\\s*\"port-"
                           "version\"\\s*:\\s*(\\d+)\\s*\\}");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), entry); it != std::sregex_iterator(); ++it)
        ports[(*it)[1].str()] = {(*it)[2].str(), std::stol((*it)[3].str())};
    ports[port] = {version, portVersion};
    std::string out = "{\n  \"default\": {";
    bool first = true;
    for (const auto &[name, v] : ports) {
        out += std::string(first ? "" : ",") + "\n    \"" + name + "\": {\n      \"baseline\": \"" + v.first +
               "\",\n      \"port-version\": " + std::to_string(v.second) + "\n    }";
        first = false;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << out << "\n  }\n}\n";
}

// `x-add-version <port>`: the captures' words with this clone's paths and trees.
int addVersion(const std::vector<std::string> &args, const std::string &fixtures, std::string &out)
{
    const RegistryPort p = registryPort(args, firstPackage(args));
    const std::string capturedRoot = "/home/dev/demo/registry";
    const std::string existing = readFile(p.versionsFile);
    for (const PortVersionEntry &e : versionEntries(existing)) {
        if (e.version != p.version || e.portVersion != p.portVersion)
            continue;
        if (e.tree == p.tree) {
            out =
                replaceAll(replaceAll(readFile(fixtures + "/x-add-version-again.txt"), capturedRoot, p.root),
                           "1.0.0", p.version);
            out = replaceAll(out, "corelib", p.port);
            return 0;
        }
        out = readFile(fixtures + "/x-add-version-not-bumped.txt");
        out = replaceAll(replaceAll(out, "aed5825e526056fc5bdc7dcdef939d6e97957a02", e.tree),
                         "99a80726e641e20ea60e330f1a452825f6242c97", p.tree);
        out = replaceAll(replaceAll(out, "version: 1.0.0", "version: " + p.version), "corelib", p.port);
        return 1;
    }
    const std::string entry = "    {\n      \"git-tree\": \"" + p.tree + "\",\n      \"version\": \"" +
                              p.version + "\",\n      \"port-version\": " + std::to_string(p.portVersion) +
                              "\n    }";
    fake::makeFolder(p.versionsDir.c_str());
    fake::makeFolder((p.versionsDir + "/" + p.port.substr(0, 1) + "-").c_str());
    const size_t open = existing.find('[');
    const std::string updated = open == std::string::npos ? "{\n  \"versions\": [\n" + entry + "\n  ]\n}\n"
                                                          : existing.substr(0, open + 1) + "\n" + entry +
                                                                "," + existing.substr(open + 1);
    std::ofstream(p.versionsFile, std::ios::binary | std::ios::trunc) << updated;
    writeBaseline(p.versionsDir + "/baseline.json", p.port, p.version, p.portVersion);
    const std::string shown = p.version + (p.portVersion > 0 ? "#" + std::to_string(p.portVersion) : "");
    out = "added version " + shown + " to " + p.versionsFile + (existing.empty() ? " (new file)" : "") +
          "\nadded version " + shown + " to " + p.versionsDir + "/baseline.json\n";
    return 0;
}

// `x-ci-verify-versions`: every port whose committed tree is not the one its versions file gives its version.
int verifyVersions(const std::vector<std::string> &args, const std::string &fixtures, std::string &out)
{
    const std::string portsRoot = setting(args, "--x-builtin-ports-root");
    const std::string captured = readFile(fixtures + "/x-ci-verify-versions.txt");
    int failed = 0;
    for (const auto &folder : std::filesystem::directory_iterator(portsRoot)) {
        const RegistryPort p = registryPort(args, folder.path().filename().string());
        for (const PortVersionEntry &e : versionEntries(readFile(p.versionsFile)))
            if (e.version == p.version && e.portVersion == p.portVersion && e.tree != p.tree) {
                std::string text = replaceAll(captured, "/home/dev/demo/registry", p.root);
                text = replaceAll(replaceAll(text, "aed5825e526056fc5bdc7dcdef939d6e97957a02", e.tree),
                                  "99a80726e641e20ea60e330f1a452825f6242c97", p.tree);
                out += replaceAll(
                    replaceAll(replaceAll(text, "versions/c-/", "versions/" + p.port.substr(0, 1) + "-/"),
                               "corelib", p.port),
                    "1.0.0", p.version);
                failed = 1;
            }
    }
    return failed;
}

// A project whose configuration names a git registry plans as the captured registry project did,
// with that registry's path (kept here for the answer's paths); a baseline the registry does not
// have fails as it did.
std::string registryRepository;
std::string registryProjectFixture()
{
    const std::string configuration = readFile("vcpkg-configuration.json") + readFile("vcpkg.json");
    const std::regex git("\"kind\"\\s*:\\s*\"git\"\\s*,\\s*\"repository\"\\s*:\\s*\"([^\"]+)\"[^}]*"
                         "\"baseline\"\\s*:\\s*\"([0-9a-f]*)\"");
    std::smatch m;
    if (!std::regex_search(configuration, m, git) ||
        readFile("vcpkg.json").find("corelib") == std::string::npos)
        return "";
    registryRepository = m[1].str();
    const std::string baseline = m[2].str();
    if (commandOutput("git -C " + shellWord(registryRepository) + " cat-file -e " +
                      shellWord(baseline + ":versions/baseline.json") + " 2>/dev/null && echo yes") != "yes")
        return "registry-baseline-missing";
    return "registry-project-dry-run";
}

std::string projectFixtureFor(const std::vector<std::string> &args)
{
    const std::string word = args[0];
    if (word == "list")
        return "manifest-list";
    if (word == "install") {
        if (manifestBroken())
            return "manifest-install-broken";
        if (!firstPackage(args).empty())
            return "manifest-install-arguments";
        if (!has(args, "--dry-run"))
            return "manifest-install";
        if (has(args, "--debug"))
            return "abi-manifest-install-dry-run-debug";
        const std::string manifest = readFile("vcpkg.json");
        if (const std::string registry = registryProjectFixture(); !registry.empty())
            return registry;
        if (manifest.find("nosuchport") != std::string::npos)
            return "manifest-install-dry-run-unknown";
        // A pinned version is planned only with a baseline, as the tool plans versions.
        if (manifest.find("\"overrides\"") != std::string::npos &&
            manifest.find("\"builtin-baseline\"") != std::string::npos)
            return "manifest-install-dry-run-override";
        return "manifest-install-dry-run";
    }
    if (word == "add" && args.size() > 2 && args[1] == "port") {
        const std::string &spec = args[2];
        return spec.rfind("nosuchport", 0) == 0      ? "manifest-add-unknown"
               : spec.find('[') != std::string::npos ? "manifest-add-feature"
                                                     : "manifest-add-port";
    }
    if (word == "format-manifest")
        return "manifest-format";
    if (word == "x-update-baseline") {
        // The tool updates the baseline where it is: the manifest's, or the default registry's.
        if (readFile("vcpkg.json").find("\"builtin-baseline\"") != std::string::npos ||
            readFile("vcpkg-configuration.json").find("\"default-registry\"") != std::string::npos)
            return "manifest-update-baseline";
        return has(args, "--add-initial-baseline") ? "manifest-update-baseline-add-initial"
                                                   : "manifest-update-baseline-none";
    }
    return "";
}

// What the tool reads, in its order: VCPKG_BINARY_SOURCES, then each --binarysource.
std::string binarySourceOf(const std::vector<std::string> &args)
{
    static const std::string prefix = "--binarysource=";
    const char *inherited = getenv("VCPKG_BINARY_SOURCES");
    std::string value = inherited ? inherited : "";
    for (const auto &a : args)
        if (a.rfind(prefix, 0) == 0)
            value += (value.empty() ? "" : ";") + a.substr(prefix.size());
    return value;
}

// The value's entries, each split into its fields, escapes undone; with
// where each entry begins in the value.
struct SourceEntry
{
    std::vector<std::string> fields{""};
    size_t offset = 0;
};
std::vector<SourceEntry> sourceEntries(const std::string &value)
{
    std::vector<SourceEntry> entries(1);
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '`' && i + 1 < value.size()) {
            entries.back().fields.back() += value[++i];
        } else if (c == ';') {
            entries.emplace_back();
            entries.back().offset = i + 1;
        } else if (c == ',') {
            entries.back().fields.emplace_back();
        } else {
            entries.back().fields.back() += c;
        }
    }
    return entries;
}

bool knownProvider(const std::string &name)
{
    static const char *const known[] = {"clear",        "default",      "nuget",    "nugetconfig",
                                        "nugettimeout", "interactive",  "x-azblob", "x-gcs",
                                        "x-aws",        "x-aws-config", "http",     "files"};
    for (const char *k : known)
        if (name == k)
            return true;
    return false;
}

bool portAnswers(const std::string &url)
{
    // "http://127.0.0.1:8765/{name}…": the double knows the loopback address alone.
    const size_t colon = url.find(':', 7);
    if (url.rfind("http://127.0.0.1", 0) != 0 || colon == std::string::npos)
        return false;
    const int port = std::atoi(url.c_str() + colon + 1);
    return fake::loopbackPortAnswers(port);
}

// The captured source archive's name in a mirror: its SHA-512.
const char fetchportSha[] = "12a5baeb248941a37c8c431d6d5eb2c04ef7ff80e91fd00295d1d194399ac19a0f59a4ed36fa3e2b"
                            "d100f460f982b77852180e4081730aa8a96e0d56c3789ac4";

// The first folder mirror of X_VCPKG_ASSET_SOURCES ("x-azurl,file:///srv/m,,readwrite"): its
// file:// URL, its folder and whether the tool may store to it.
struct FolderMirror
{
    std::string url, folder;
    bool readWrite = false;
};
FolderMirror folderMirrorOf(const std::string &value)
{
    for (const auto &entry : sourceEntries(value)) {
        if (entry.fields[0] != "x-azurl" || entry.fields.size() < 2 ||
            entry.fields[1].rfind("file://", 0) != 0)
            continue;
        std::string folder;
        const std::string path = entry.fields[1].substr(7);
        for (size_t i = 0; i < path.size(); ++i) { // %XX as curl reads it
            if (path[i] == '%' && i + 2 < path.size()) {
                folder += static_cast<char>(std::stoi(path.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                folder += path[i];
            }
        }
        // file:///C:/m names C:/m: a drive's folder has no slash before it.
        if (folder.size() > 2 && folder[0] == '/' && folder[2] == ':')
            folder.erase(0, 1);
        return {entry.fields[1], folder, entry.fields.size() > 3 && entry.fields[3] == "readwrite"};
    }
    return {};
}

// The capture an install of fetchport or gitport through asset sources gives, as the tool
// did against a folder mirror: from the mirror when it holds the archive, else blocked
// under x-block-origin, else from the site and stored when the mirror may be written
// (the double then puts the archive there). Empty: as without them.
std::string assetFixtureFor(const std::vector<std::string> &args)
{
    const char *value = getenv("X_VCPKG_ASSET_SOURCES");
    const std::string package = firstPackage(args);
    if (!value || *value == '\0' || has(args, "--dry-run"))
        return "";
    const bool blocked = std::string(value).find("x-block-origin") != std::string::npos;
    const FolderMirror mirror = folderMirrorOf(value);
    if (has(args, "--only-downloads")) // whatever was asked: the captures' ports
        return blocked ? "download-only-blocked" : "download-only-fill";
    if (package.rfind("fetchport", 0) != 0)
        return "";
    if (!mirror.folder.empty() && std::ifstream(mirror.folder + "/" + fetchportSha).good())
        return "download-from-mirror-origin-down";
    if (blocked)
        return "download-blocked-miss";
    if (mirror.readWrite) {
        std::ofstream(mirror.folder + "/" + fetchportSha) << "fetchport-1.0\n";
        return "download-fill-mirror";
    }
    return "download-from-origin";
}

// The capture an install with binary sources gives; empty: as without them.
std::string cacheFixtureFor(const std::vector<std::string> &args, const std::string &dir)
{
    const std::string value = binarySourceOf(args);
    if (value.empty())
        return "";
    for (const auto &entry : sourceEntries(value))
        if (!knownProvider(entry.fields[0]))
            return "install-binarysource-invalid";
    // --no-print-usage: the program's check of a list, an install of what is installed.
    if (has(args, "--no-print-usage"))
        return "install-already";
    if (firstPackage(args).rfind("tinyport2", 0) != 0 || has(args, "--dry-run"))
        return "";
    for (const auto &entry : sourceEntries(value)) {
        if (entry.fields[0] != "http" || entry.fields.size() < 2)
            continue;
        if (!portAnswers(entry.fields[1]))
            return "install-http-cache-down";
        const std::string stored = dir + "/http-cache-stored";
        if (std::ifstream(stored).good())
            return "install-http-cache-hit";
        const std::string rw = entry.fields.size() > 2 ? entry.fields[2] : "readwrite";
        if (rw != "read")
            std::ofstream(stored) << entry.fields[1] << "\n";
        return "install-http-cache-miss";
    }
    return "";
}

std::string fixtureFor(const std::vector<std::string> &args)
{
    const std::string word = args.empty() ? "" : args[0];
    const std::string arg = args.size() > 1 ? args[1] : "";
    if (word == "export")
        return exportFixtureFor(args);
    if (!word.empty() && word != "version" && word != "search" && word != "help" && inProject()) {
        const std::string name = projectFixtureFor(args);
        if (!name.empty())
            return name;
    }
    // The ABI entries of a plan: printed by a debug dry run of x-set-installed.
    if (word == "x-set-installed" && has(args, "--dry-run"))
        return has(args, "--debug") ? "abi-set-installed-dry-run-debug" : "install-dry-run";
    if (word == "install" && has(args, "--dry-run")) {
        const std::string package = firstPackage(args);
        if (package.rfind("nosuchport", 0) == 0)
            return "install-notfound";
        if (package.rfind("tinyapp[gui]", 0) == 0)
            return "install-dry-run-feature-rebuild";
        if (package.rfind("zlib", 0) == 0)
            return "install-dry-run-zlib";
        return "install-dry-run";
    }
    if (word == "remove" && has(args, "--dry-run"))
        return "remove-recurse-dry-run";
    if (word == "update")
        return "update-none";
    if (word == "upgrade")
        return has(args, "--no-dry-run") ? "upgrade-no-dry-run" : "upgrade-dry-run";
    if (word == "x-package-info") {
        if (has(args, "--x-installed"))
            return "package-info-installed";
        for (const auto &a : args)
            if (a == "directxtex")
                return "package-info-supports";
        return "package-info";
    }
    if (word == "version")
        return "version";
    if (word == "list")
        return "list-installed";
    if (word == "search")
        return arg == "png" ? "search-png" : "search";
    if (word == "help" && arg == "triplet")
        return "help-triplet";
    if (word == "install") {
        const std::string package = firstPackage(args);
        if (package.rfind("failport", 0) == 0)
            return "install-build-failure";
        return package.rfind("nosuchport", 0) == 0 ? "install-notfound" : "install";
    }
    if (word == "remove")
        return "remove";
    if (word == "integrate")
        return arg == "remove" ? "integrate-remove" : "integrate-install";
    if (word == "format-manifest")
        return "format-manifest";
    return "";
}

// The capture knows tinyapp and zlib; the ports a captured dependency tree
// shows answer from fixtures/ports/<name>/vcpkg.json, spliced into its results.
std::string withRegistryPorts(const std::string &capture, const std::vector<std::string> &args,
                              const std::string &fixtures)
{
    const std::string head = "\"results\": {";
    const size_t at = capture.find(head);
    if (at == std::string::npos)
        return capture;
    std::string extra;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i].rfind("--", 0) == 0)
            continue;
        const std::string manifest = readFile(fixtures + "/ports/" + args[i] + "/vcpkg.json");
        if (!manifest.empty())
            extra += "\n\"" + args[i] + "\": " + manifest + ",";
    }
    std::string out = capture;
    out.insert(at + head.size(), extra);
    return out;
}

std::string fromHex(const std::string &hex)
{
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

long number(const std::map<std::string, std::string> &c, const std::string &key)
{
    const auto it = c.find(key);
    return it == c.end() ? 0 : std::atol(it->second.c_str());
}

void sleepMs(long ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
} // namespace

int main(int argc, char **argv)
{
    if (fake::isLockHolderCall(argc, argv))
        fake::holdLock(argv[2]);
    const std::string dir = selfDir();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string joined;
    for (const auto &a : args)
        joined += " " + a;
    // A Stop that comes while it starts is held until it has said so: once "begin"
    // stands in the log, a signal always ends with its "end … signal" line.
    fake::holdStops();
    const std::string pid = std::to_string(fake::processId());
    // "install-dry-run.file=..." and the like speak to a dry run alone.
    const std::string word = (args.empty() ? "" : args[0]) + (has(args, "--dry-run") ? "-dry-run" : "");
    const auto control = readControl(dir, word);
    appendLog(dir, "begin " + std::to_string(nowMs()) + " " + pid + joined);
    appendLog(dir, "cwd " + pid + " " + fake::currentFolder());
    appendLog(dir, "pgid " + pid + " " + std::to_string(fake::processGroup()));
    const char *pathValue = getenv("PATH");
    appendLog(dir, "path " + pid + " " + (pathValue ? pathValue : ""));
    const char *sourcesValue = getenv("VCPKG_BINARY_SOURCES");
    appendLog(dir, "binarysources " + pid + " " + (sourcesValue ? sourcesValue : ""));
    const char *assetsValue = getenv("X_VCPKG_ASSET_SOURCES");
    appendLog(dir, "assetsources " + pid + " " + (assetsValue ? assetsValue : ""));
    fake::letStopsThrough(dir + "/fake-calls.log", number(control, "ignore_int"));
    long child = 0;
    if (control.count("child_lock")) {
        // The child is noted once it holds the lock, as a build holds the tool's.
        child = fake::startLockHolder(control.at("child_lock"));
        appendLog(dir, "child " + pid + " " + std::to_string(child));
    }
    const std::string fixtures = control.count("fixtures") ? control.at("fixtures") : FAKEVCPKG_FIXTURES;

    std::string name = control.count("file") ? control.at("file") : assetFixtureFor(args);
    if (name.empty())
        name = cacheFixtureFor(args, dir);
    if (name.empty())
        name = fixtureFor(args);
    // The exit codes the captures were taken with, unless told otherwise.
    static const char *const failing[] = {"install-notfound",
                                          "install-offline-zlib",
                                          "install-dry-run-feature-rebuild",
                                          "install-lock-busy",
                                          "package-info",
                                          "package-info-installed",
                                          "package-info-supports",
                                          "upgrade-dry-run",
                                          "remove-with-dependents",
                                          "manifest-install-dry-run-unknown",
                                          "manifest-install-broken",
                                          "manifest-install-arguments",
                                          "install-binarysource-invalid",
                                          "install-build-failure",
                                          "export-not-installed",
                                          "export-nuget-no-mono",
                                          "export-manifest-arguments",
                                          "export-no-format",
                                          "download-blocked-miss",
                                          "registry-baseline-missing"};
    int defaultExit = 0;
    for (const char *f : failing)
        if (name == f)
            defaultExit = 1;
    std::string out, err;
    int computedExit = -1;
    if (name.empty() && !args.empty() && args[0] == "x-add-version") {
        computedExit = addVersion(args, fixtures, out);
    } else if (name.empty() && !args.empty() && args[0] == "x-ci-verify-versions") {
        computedExit = verifyVersions(args, fixtures, out);
    } else if (name == "manifest-install-arguments") {
        // Measured, not captured: package arguments fail in manifest mode.
        err = "error: package arguments are not allowed in manifest mode\n";
    } else if (name == "export-manifest-arguments") {
        // The tool's words, not captured.
        err = firstPackage(args).empty() ? "error: This command requires --output-dir\n"
                                         : "error: unexpected argument: " + firstPackage(args) + "\n";
    } else if (name == "export-no-format") {
        err = "error: Must provide at least one export type: --raw --nuget --ifw --zip --7zip --chocolatey "
              "--prefab\n";
    } else if (control.count("raw")) {
        out = fromHex(control.at("raw"));
        fake::writeBytesAsGiven();
    } else if (!name.empty() && name != "none") {
        if (name.find('.') == std::string::npos)
            name += ".txt";
        out = readFile(fixtures + "/" + name);
        err = readFile(fixtures + "/" + name.substr(0, name.size() - 4) + ".stderr.txt");
    }
    if (name == "package-info.txt")
        out = withRegistryPorts(out, args, fixtures);
    if (name.rfind("download-", 0) == 0) { // the captures' mirrors are the one it was given
        const char *assets = getenv("X_VCPKG_ASSET_SOURCES");
        const FolderMirror mirror = folderMirrorOf(assets ? assets : "");
        if (!mirror.url.empty()) {
            out = replaceAll(out, "file:///home/dev/demo/empty-mirror", mirror.url);
            out = replaceAll(out, "file:///home/dev/demo/mirror", mirror.url);
        }
    }
    if (number(control, "crlf")) {
        std::string converted;
        for (char ch : out) {
            if (ch == '\n')
                converted += '\r';
            converted += ch;
        }
        out = converted;
    }
    if (control.count("nul_at")) {
        const size_t at = static_cast<size_t>(number(control, "nul_at"));
        out.insert(std::min(at, out.size()), 1, '\0');
    }
    if (const long mb = number(control, "repeat_mb"); mb > 0 && !out.empty()) {
        const size_t target = static_cast<size_t>(mb) << 20;
        std::string big;
        big.reserve(target + out.size());
        while (big.size() < target)
            big += out;
        out = big;
    }
    if (control.count("stderr"))
        err += control.at("stderr") + "\n";
    if (name == "install-build-failure.txt") {
        // As the tool leaves a failed build: its logs under buildtrees/, the
        // issue text under installed/vcpkg/, and its output naming them.
        const std::string root = dir;
        const std::string logs = root + "/buildtrees/failport";
        fake::makeFolder((root + "/buildtrees").c_str());
        fake::makeFolder(logs.c_str());
        fake::makeFolder((root + "/installed").c_str());
        fake::makeFolder((root + "/installed/vcpkg").c_str());
        for (const char *log : {"build-x64-linux-err.log", "build-x64-linux-out.log", "stdout-x64-linux.log",
                                "error-logs-x64-linux.txt"})
            std::ofstream(logs + "/" + log, std::ios::binary)
                << replaceAll(readFile(fixtures + "/buildtrees-failport/" + log), "/home/dev/vcpkg", root);
        std::ofstream(root + "/installed/vcpkg/issue_body.md", std::ios::binary)
            << "Package: failport:x64-linux@0.1.0\n\n**Host Environment**\n\n- Host: x64-linux\n- Compiler: "
               "GNU 12.2.0\n"
               "-    vcpkg-tool version: 2026-07-27-98d7cb0cf1f4686a3e43aa5672b6230c1d56bce8\n\n"
               "**To Reproduce**\n\n`vcpkg install failport:x64-linux`\n\n**Failure logs**\n\n```\n"
               "broken.c:3:14: error: expected ; before } token\n```\n";
        std::string encoded;
        for (char c : root)
            encoded += c == '/' ? std::string("%2F") : std::string(1, c);
        out = replaceAll(replaceAll(out, "%2Fhome%2Fdev%2Fvcpkg", encoded), "/home/dev/vcpkg", root);
    }
    if (name == "export-zip.txt" || name == "export-7zip.txt" || name == "export-raw.txt" ||
        name == "export-nuget-no-mono.txt")
        out = writeExport(args, dir, out);
    if (name == "install-offline-zlib.txt")
        out = replaceAll(out, "/home/dev/vcpkg", dir);
    if (name == "registry-project-dry-run.txt" || name == "registry-baseline-missing.txt")
        out = replaceAll(out, "/home/dev/demo/registry", registryRepository);
    if (name == "install-binarysource-invalid.txt") {
        // The tool's caret points at the source it does not know, in this value.
        const std::string value = binarySourceOf(args);
        size_t bad = 0;
        for (const auto &entry : sourceEntries(value))
            if (!knownProvider(entry.fields[0])) {
                bad = entry.offset;
                break;
            }
        const size_t at = out.find("  on expression: ");
        if (at != std::string::npos)
            out = out.substr(0, at) + "  on expression: " + value + "\n" + std::string(17 + bad, ' ') + "^\n";
    }

    if (name == "manifest-add-port.txt" || name == "manifest-add-feature.txt" ||
        name == "manifest-add-unknown.txt")
        addToManifest(args[2]);
    if (name == "manifest-update-baseline-add-initial.txt") {
        // As the tool does it: the member goes last, before the closing brace.
        std::string m = readFile("vcpkg.json");
        const size_t close = m.rfind('}');
        size_t last = m.find_last_not_of(" \t\r\n", close - 1);
        m.insert(last + 1, ",\n  \"builtin-baseline\": \"127402f1c75bb3d5ff6bce04b285faa4930a5aca\"");
        std::ofstream("vcpkg.json", std::ios::binary | std::ios::trunc) << m;
    }
    if (name == "manifest-update-baseline.txt" && control.count("baseline")) {
        // The line of manifest-update-baseline-add-initial, with this change's commits.
        const std::string old = setBaseline(control.at("baseline"));
        out = "updated registry 'https://github.com/microsoft/vcpkg': baseline '" + old + "' -> '" +
              control.at("baseline") + "'\n";
    }

    sleepMs(number(control, "delay_ms"));
    if (!err.empty())
        (void)fake::writeTo(2, err.data(), static_cast<unsigned long>(err.size()));
    const long lineDelay = number(control, "line_delay_ms");
    const size_t chunk =
        number(control, "chunk") > 0 ? static_cast<size_t>(number(control, "chunk")) : out.size();
    for (size_t at = 0; at < out.size();) {
        size_t n = std::min(chunk, out.size() - at);
        if (lineDelay > 0) {
            const size_t end = out.find('\n', at);
            n = end == std::string::npos ? out.size() - at : end + 1 - at;
        }
        size_t written = 0;
        while (written < n) {
            const long w =
                fake::writeTo(1, out.data() + at + written, static_cast<unsigned long>(n - written));
            if (w <= 0)
                return 3;
            written += static_cast<size_t>(w);
        }
        at += n;
        if (at < out.size())
            sleepMs(lineDelay > 0 ? lineDelay : number(control, "chunk_delay_ms"));
    }

    appendLog(dir, "answered " + pid + joined);
    if (number(control, "crash")) {
        appendLog(dir, "end " + std::to_string(nowMs()) + " " + pid + " crash");
        std::signal(SIGABRT, SIG_DFL);
        std::abort();
    }
    if (number(control, "hang"))
        fake::waitForever();
    sleepMs(number(control, "hang_ms"));
    fake::endChild(child); // a tool that ends by itself has waited for its build
    appendLog(dir, "end " + std::to_string(nowMs()) + " " + pid);
    if (computedExit >= 0 && !control.count("exit"))
        return computedExit;
    return control.count("exit") ? static_cast<int>(number(control, "exit")) : defaultExit;
}
