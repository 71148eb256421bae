#pragma once

#include <QString>
#include <QStringList>

// What a page's list holds, as its count line says it.
enum class ListNoun { Ports, Packages, Triplets };

// "6,330 ports", or "12 of 6,330 ports" while a filter hides some.
QString listCountText(int shown, int total, ListNoun noun);

// The changes waiting on a page, those the filter hides by name: "2 ticked, 1 hidden by the
// filter: nlohmann-json" (ports to install), "1 unticked for removal" (installed packages).
enum class PendingKind { TickedToInstall, UntickedToRemove };
QString pendingText(PendingKind kind, int count, const QStringList &hidden);
