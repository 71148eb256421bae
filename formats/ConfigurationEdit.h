#pragma once

#include "formats/JsonSpanEdit.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Edits of a project's configuration, made as the manifest's are: only the entries concerned change.

// folder added to "overlay-triplets" of a configuration: vcpkg-configuration.json's
// own object, or (inManifest) the manifest's "vcpkg-configuration" member; the
// member made when there is none. Nothing changes when the folder is there already
// (ok, json empty).
ManifestEdit addOverlayTriplets(const QByteArray &json, const QString &folder, bool inManifest);
// The same for "overlay-ports".
ManifestEdit addOverlayPorts(const QByteArray &json, const QString &folder, bool inManifest);
// registry (kind, repository or path, reference, baseline, packages) appended to the configuration's
// "registries", on one line; refused when the same object is there already.
ManifestEdit addRegistry(const QByteArray &json, const QJsonObject &registry, bool inManifest);
// The "baseline" of the configuration's registry at index (-1: the default registry) set to commit.
ManifestEdit setRegistryBaseline(const QByteArray &json, int index, const QString &commit, bool inManifest);
