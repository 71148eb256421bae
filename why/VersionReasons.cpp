/*
 * Decides which constraint gives a port its version and words the explanation when the tool has
 * refused one. whyVersion() lists the constraints in a fixed order, baseline, minimums, override,
 * and marks at most one as decided. versionErrorAnswer() builds on that answer and adds the
 * problem, the versions that exist and advice on what to change. Both work only on the facts
 * handed in and read no files.
 */
#include "why/VersionReasons.h"

#include "formats/VersionOrder.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("VersionReasons", source);
}
} // namespace

VersionAnswer whyVersion(const VersionFacts &facts)
{
    VersionAnswer answer;
    answer.port = facts.port;
    answer.chosen = facts.chosen;
    // Listed even when its version could not be read, together with the problem, so the user sees
    // that a baseline is missing from the comparison.
    VersionConstraint baseline{VersionConstraint::Baseline, facts.baselineVersion,
                               facts.baselineCommit.isEmpty()
                                   ? facts.registry
                                   : text("%1 at %2").arg(facts.registry, facts.baselineCommit),
                               false, facts.baselineProblem};
    answer.constraints << baseline;
    for (const auto &minimum : facts.minimums)
        answer.constraints << VersionConstraint{VersionConstraint::Minimum, minimum.second,
                                                minimum.first.isEmpty() ? text("the project") : minimum.first,
                                                false, QString()};
    // An override wins whatever the others say, even over a higher minimum, so it is marked at
    // once and nothing is compared. The others stay in the list undecided.
    if (!facts.override.isEmpty()) {
        answer.constraints << VersionConstraint{VersionConstraint::Override, facts.override,
                                                text("the project"), true, QString()};
        return answer;
    }
    // The highest wins; on a tie the baseline, which would have given it anyway.
    int decided = -1;
    for (int i = 0; i < answer.constraints.size(); ++i) {
        const QString &version = answer.constraints.at(i).version;
        // Versions that were not read are skipped. Only a strictly higher one takes over, so the
        // earlier of two equals stays: with a baseline of 1.2.13 and two minimums of 1.3.1,
        // decided goes from 0 to 1 and remains there.
        if (!version.isEmpty() &&
            (decided < 0 || compareVersions(version, answer.constraints.at(decided).version) > 0))
            decided = i;
    }
    // It is still -1 when no version could be read, and then no constraint is marked.
    if (decided >= 0)
        answer.constraints[decided].decided = true;
    return answer;
}

VersionAnswer versionErrorAnswer(const VersionError &error, const VersionFacts &facts,
                                 const QStringList &existing)
{
    // The table of constraints is the same as for an ordinary question; only the port, problem,
    // advice and available versions are added.
    VersionAnswer answer = whyVersion(facts);
    answer.port = error.port;
    // The versions the tool named and those from the registry's file may overlap; each is kept
    // once.
    for (const QString &version : error.available + existing)
        if (!answer.available.contains(version))
            answer.available << version;
    // Highest first, by version order and not by text, which would put 1.9 above 1.10.
    std::sort(answer.available.begin(), answer.available.end(),
              [](const QString &a, const QString &b) { return compareVersions(a, b) > 0; });
    const QString some =
        answer.available.isEmpty() ? text("none is listed") : answer.available.join(QStringLiteral(", "));
    // A missing baseline is a matter of the registry's commit, not of a version, so the advice
    // lists no versions. What the error leaves empty is filled in from the facts.
    if (error.kind == VersionError::BaselineMissing) {
        answer.problem = text("The baseline %1 is not in %2, so the tool cannot read %3's baseline version.")
                             .arg(error.commit.isEmpty() ? facts.baselineCommit : error.commit,
                                  error.registry.isEmpty() ? facts.registry : error.registry, error.port);
        answer.advice = text(
            "Set the registry's \"baseline\" to a commit it has (its newest: `git rev-parse HEAD` in it); "
            "for the tool's own registry, Update baseline does that.");
        return answer;
    }
    answer.problem = text("The version database has no entry for %1 at %2.").arg(error.port, error.version);
    QString who;
    // Looks for who asked for the refused version, in the order override, minimums, baseline. The
    // first match stays, as the later tests require who to be empty. If 1.9.9 was refused and both
    // the project and a dependent require it, the project is named, provided its minimum comes
    // first in the facts.
    if (facts.override == error.version)
        who = text("The override to %1 in vcpkg.json asks for it: pin a version that exists, or remove the "
                   "override.")
                  .arg(error.version);
    for (const auto &minimum : facts.minimums)
        if (who.isEmpty() && minimum.second == error.version)
            who = minimum.first.isEmpty()
                      ? text("The project's \"version>=\" asks for it: require a version that exists.")
                      : text("%1 asks for it with \"version>=\": a later baseline whose registry has it, or "
                             "an override, "
                             "lets it through.")
                            .arg(minimum.first);
    if (who.isEmpty() && facts.baselineVersion == error.version)
        who = text("The baseline names it but the registry's versions file does not: the registry needs "
                   "`vcpkg x-add-version %1`.")
                  .arg(error.port);
    // With nobody found who asked for it, the advice is just the list of versions, without a
    // leading space.
    answer.advice =
        (who.isEmpty() ? QString() : who + QLatin1Char(' ')) + text("Versions that exist: %1.").arg(some);
    return answer;
}
