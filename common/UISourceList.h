#pragma once

#include "common/SourceTestResult.h"
#include "secrets/SecretStore.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QBoxLayout;
class QComboBox;
class QDialog;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The ordered list the binary caches and the mirrors are edited in: a tree (what, where, use,
// the last Test's answer), beside it the kinds' Add buttons, Remove, Up, Down and Test, and
// under it a form with the Where: row (a line edit and Browse…) and the Use: box, to which
// the dialog adds its own rows. The dialog keeps the entries; the list shows the rows it is
// handed and says which one is current; what is asked of the current row it announces with the row.
class UISourceList : public QObject
{
    Q_OBJECT
public:
    enum Column { KindColumn, LocationColumn, AccessColumn, ResultColumn };
    struct Row
    {
        QString kind;
        QString where;
        QString use;
        bool enabled = true;
        int serial = 0;
    };
    struct AddButton
    {
        const char *objectName;
        QString text;
    };
    // Builds into layout: the list and its buttons, then the form. kindHeader names the first column
    // (what the entries are); the rest is the same in every dialog.
    UISourceList(QDialog *dialog, QBoxLayout *layout, const QList<AddButton> &adds,
                 const QString &kindHeader);

    int currentIndex() const;
    void select(int index);
    // The rows in order, each with its last Test answer; the current row stays where it was.
    void show(const QList<Row> &rows, const QHash<int, QString> &results);
    // Remove, Test, Up and Down as the current row of count allows.
    void enableRowButtons(int count);
    // The current row's Where, as it is typed; its last Test answer no longer stands.
    void showTypedLocation(const QString &where);

    QTreeWidget *tree = nullptr;
    QList<QPushButton *> adds;
    QPushButton *remove = nullptr;
    QPushButton *up = nullptr;
    QPushButton *down = nullptr;
    QPushButton *test = nullptr;
    QLineEdit *location = nullptr;
    QPushButton *browse = nullptr;
    QComboBox *access = nullptr;
    QFormLayout *form = nullptr;

signals:
    void currentChanged();
    void enabledChanged(int index, bool enabled);
    void removeAsked(int index);
    void moveAsked(int index, int by);
    void browseAsked(int index);
    void testAsked(int index);
    void locationEdited(int index, const QString &text);
};

// An entry of the list moved by one place up (by -1) or down (by 1); false when it cannot go.
template <typename Entry> bool moveEntry(QList<Entry> &entries, int index, int by)
{
    if (index < 0 || index + by < 0 || index + by >= entries.size())
        return false;
    entries.move(index, index + by);
    return true;
}

// One entry of a source list as its dialog edits it: the source, the serial its Test answers are
// kept by, and a secret typed in the dialog (an HTTP header, an Other line, a token), which
// replaces the stored one once set.
template <typename Source> struct SourceEntry
{
    Source source;
    int serial = 0;
    QString secret;
    bool secretSet = false;

    // Whether it has a secret: typed, or stored and not replaced.
    bool hasSecret() const { return secretSet ? !secret.isEmpty() : !source.secretId.isEmpty(); }
    // The secret a Test uses: the typed one, else the stored one (problem: why it cannot be read).
    QString secretForTest(QString *problem) const
    {
        if (secretSet || source.secretId.isEmpty())
            return secretSet ? secret : QString();
        return SecretStore::read(source.secretId, problem);
    }
};

// The typed secrets of the entries whose kind keeps one, by the store's ids: a new id for a new
// secret, none for one typed empty. The entries get their ids.
template <typename Source>
QHash<QString, QString> typedSecrets(QList<SourceEntry<Source>> &entries,
                                     const std::function<bool(const Source &)> &keepsSecret)
{
    QHash<QString, QString> secrets;
    for (SourceEntry<Source> &entry : entries) {
        if (!keepsSecret(entry.source) || !entry.secretSet)
            continue;
        if (entry.source.secretId.isEmpty() && !entry.secret.isEmpty())
            entry.source.secretId = SecretStore::newId();
        if (!entry.source.secretId.isEmpty())
            secrets.insert(entry.source.secretId, entry.secret);
        if (entry.secret.isEmpty())
            entry.source.secretId.clear();
    }
    return secrets;
}

// Test on an entry: its row says "testing" (or why its stored secret cannot be read) until the
// tester answers for its serial; test is handed the secret. testing and unreadable in the
// dialog's words (unreadable with %1 for the reason).
template <typename Source>
void startTest(const SourceEntry<Source> &entry, bool wantsSecret, QHash<int, QString> &results,
               const QString &testing, const QString &unreadable,
               const std::function<void(const QString &secret)> &test)
{
    QString problem;
    const QString secret = wantsSecret ? entry.secretForTest(&problem) : QString();
    if (!problem.isEmpty()) {
        results.insert(entry.serial, QStringLiteral("\u2717 ") + unreadable.arg(problem));
        return;
    }
    results.insert(entry.serial, testing);
    test(secret);
}

// A tester's answer, kept unless its entry changed or went meanwhile: true when it was kept.
inline bool keepAnswer(QHash<int, QString> &results, int serial, const SourceTestResult &result)
{
    if (!results.contains(serial))
        return false;
    results.insert(serial, result.marked());
    return true;
}
