#pragma once

#include <QString>

// The tool's lists cut descriptions to fit their columns ("…with an optional ...").
// The port's own manifest in the registry under the tool's root holds the whole
// text: for a row "port", "port[feature]" or either with ":triplet", the
// manifest's description that the shown text is the start of, else the shown
// text as it was (an overlay port, a registry that has changed since).
QString wholeDescription(const QString &toolRoot, const QString &row, const QString &shown);
// The candidate's first line where the text the tool cut is its start, else the shown text: the
// installed database's description, for a port that came from no registry under the root.
QString wholeDescriptionFrom(const QString &shown, const QString &candidate);
