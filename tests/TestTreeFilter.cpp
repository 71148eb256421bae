#include "TestMain.h"
#include "pages/TreeFilter.h"
#include "pages/WordFilter.h"

#include <QTest>
#include <QTreeWidget>

// The filter of Installed Packages and Architecture over lists long enough that the view is told in
// slices: what it says is right at once, and the view ends as it says whatever the list does meanwhile.
class TestTreeFilter : public QObject
{
    Q_OBJECT

    static constexpr int rowCount = TreeFilter::changesPerSlice * 5 / 2;

    // rowCount rows "port<i>" with a description, at the top or under one heading.
    static void fill(QTreeWidget &tree, bool headed)
    {
        tree.setColumnCount(2);
        QList<QTreeWidgetItem *> items;
        for (int i = 0; i < rowCount; ++i) {
            auto *item = new QTreeWidgetItem(
                QStringList{QStringLiteral("port%1").arg(i), QStringLiteral("library %1").arg(i % 10)});
            item->setCheckState(0, Qt::Checked);
            items << item;
        }
        if (!headed) {
            tree.addTopLevelItems(items);
            return;
        }
        auto *heading = new QTreeWidgetItem(QStringList{QStringLiteral("Built-in triplets")});
        tree.addTopLevelItem(heading);
        heading->addChildren(items);
        heading->setExpanded(true);
    }

    // Each row the view shows or hides as the words say; rows the filter never saw are shown.
    static bool viewAgrees(QTreeWidget &tree, const TreeFilter &filter, const QStringList &words,
                           const QSet<const QTreeWidgetItem *> &unseen = {})
    {
        const std::function<bool(QTreeWidgetItem *, const QModelIndex &)> agrees =
            [&](QTreeWidgetItem *parent, const QModelIndex &index) {
                for (int i = 0; i < parent->childCount(); ++i) {
                    QTreeWidgetItem *item = parent->child(i);
                    const bool heading = item->childCount() > 0;
                    const bool hidden = tree.isRowHidden(i, index);
                    const bool expected = !unseen.contains(item) && !heading &&
                                          !matchesAllWords(item->text(0), item->text(1), words);
                    if (!heading && (hidden != expected || filter.hides(item) != expected)) {
                        qWarning() << item->text(0) << "hidden" << hidden << "expected" << expected;
                        return false;
                    }
                    if (heading && !agrees(item, tree.model()->index(i, 0, index)))
                        return false;
                }
                return true;
            };
        return agrees(tree.invisibleRootItem(), QModelIndex());
    }

private slots:
    void toldInSlices_data()
    {
        QTest::addColumn<bool>("headed");
        QTest::addColumn<QString>("meanwhile");
        for (const bool headed : {false, true}) {
            const char *where = headed ? ", under a heading" : "";
            for (const char *change : {"nothing", "sorted", "a row taken", "a row added", "filtered again",
                                       "filtered again, all shown", "cleared"})
                QTest::newRow(qPrintable(QString::fromLatin1(change) + QLatin1String(where)))
                    << headed << QString::fromLatin1(change);
        }
    }
    void toldInSlices()
    {
        QFETCH(bool, headed);
        QFETCH(QString, meanwhile);
        QTreeWidget tree;
        fill(tree, headed);
        tree.show();
        TreeFilter filter;
        filter.listChanged();
        // "7" shows a tenth of the rows (library 7) and those whose number holds a 7.
        QStringList words = filterWords(QStringLiteral("7"));
        int expectedShown = 0;
        for (int i = 0; i < rowCount; ++i)
            expectedShown += matchesAllWords(QStringLiteral("port%1").arg(i),
                                             QStringLiteral("library %1").arg(i % 10), words);
        QCOMPARE(filter.apply(&tree, QStringLiteral("7")), expectedShown);
        QVERIFY(!filter.settled()); // more than a slice: the rest is told on later turns
        QSet<const QTreeWidgetItem *> unseen;
        QTreeWidgetItem *parent = headed ? tree.topLevelItem(0) : tree.invisibleRootItem();
        if (meanwhile == QLatin1String("sorted")) {
            tree.sortItems(0, Qt::DescendingOrder);
        } else if (meanwhile == QLatin1String("a row taken")) {
            delete parent->takeChild(3);
        } else if (meanwhile == QLatin1String("a row added")) {
            auto *item = new QTreeWidgetItem(QStringList{QStringLiteral("newcomer"), QString()});
            parent->insertChild(0, item);
            unseen.insert(item);
        } else if (meanwhile.startsWith(QLatin1String("filtered again"))) {
            const QString text =
                meanwhile.endsWith(QLatin1String("shown")) ? QString() : QStringLiteral("77");
            words = filterWords(text);
            filter.apply(&tree, text);
        } else if (meanwhile == QLatin1String("cleared")) {
            tree.clear();
            QVERIFY(filter.settled());
            return;
        }
        QTRY_VERIFY(filter.settled());
        QVERIFY(viewAgrees(tree, filter, words, unseen));
    }

    // The rows of a heading go with the last of them.
    void headingHidesWithItsRows()
    {
        QTreeWidget tree;
        fill(tree, true);
        TreeFilter filter;
        filter.listChanged();
        QCOMPARE(filter.apply(&tree, QStringLiteral("nothing-like-it")), 0);
        QTRY_VERIFY(filter.settled());
        QVERIFY(tree.isRowHidden(0, QModelIndex()));
        QCOMPARE(filter.apply(&tree, QString()), rowCount);
        QTRY_VERIFY(filter.settled());
        QVERIFY(!tree.isRowHidden(0, QModelIndex()));
        QVERIFY(viewAgrees(tree, filter, filterWords(QString())));
    }
};

TARNWICK_TEST_MAIN(TestTreeFilter)
#include "TestTreeFilter.moc"
