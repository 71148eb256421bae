#pragma once

#include "formats/GitLocation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class CommandChain;

// What a git registry holds at a commit, read without a clone of the user's: a bare
// repository of the program's own in a temporary folder fetches only that commit.

// The commit the reference (empty: HEAD) of the repository at location points at, asked with
// `git ls-remote` in folder; done gets it, or the problem in words (not a repository, no such reference).
void askNewestCommit(CommandChain *chain, const QString &folder, const QString &location,
                     const QString &reference,
                     const std::function<void(const QString &commit, const QString &problem)> &done);

// versions/baseline.json at commit of the registry at location, through chain, in the bare
// repository at scratchFolder (made when new). done gets the bytes, or the problem in words.
void fetchBaselineFile(CommandChain *chain, const QString &scratchFolder, const QString &location,
                       const QString &commit,
                       const std::function<void(const QByteArray &bytes, const QString &problem)> &done);
