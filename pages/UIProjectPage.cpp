#include "pages/UIProjectPage.h"

#include "app/App.h"
#include "app/core/FileHelpers.h"
#include "app/core/Settings.h"
#include "pages/PageForm.h"
#include "pages/parsers/InstalledListParser.h"
#include "pages/parsers/ManifestParser.h"
#include "pages/parsers/UpdateParser.h"
#include "runner/VCPKGProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

class UIProjectPagePrivate
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
    void read();
    void askInstalled();
    void showInstalled(const QStringList &lines);
    QString manifestPath() const { return QDir(folder).filePath(QStringLiteral("vcpkg.json")); }

    QVBoxLayout *verticalLayout = nullptr;
    QLabel *label_project = nullptr;
    QLabel *label_error = nullptr;
    QTreeWidget *treeWidget = nullptr;
    UIProjectPage *q = nullptr;
    QFileSystemWatcher *watcher = nullptr;
    QString folder;
    Manifest manifest;
    QHash<QString, QString> installed; // port name -> "version (triplet)"
};

namespace {
enum Column { NameColumn, FeaturesColumn, ConstraintColumn, PlatformColumn, InstalledColumn };
}

void UIProjectPagePrivate::setupUi(QWidget *page)
{
    page->setObjectName(QStringLiteral("UIProjectPage"));
    verticalLayout = tightVBoxLayout(page, "verticalLayout");
    label_project = new QLabel(page);
    label_project->setObjectName(QStringLiteral("label_project"));
    label_project->setTextFormat(Qt::PlainText);
    label_project->setTextInteractionFlags(Qt::TextSelectableByMouse);
    verticalLayout->addWidget(label_project);
    label_error = new QLabel(page);
    label_error->setObjectName(QStringLiteral("label_error"));
    label_error->setTextFormat(Qt::PlainText);
    label_error->setWordWrap(true);
    label_error->setStyleSheet(QStringLiteral("color: #ff6b6b;"));
    label_error->hide();
    verticalLayout->addWidget(label_error);
    treeWidget = packageTree(page);
    treeWidget->setColumnCount(5);
    verticalLayout->addWidget(treeWidget);
    retranslateUi(page);
}

void UIProjectPagePrivate::retranslateUi(QWidget *)
{
    treeWidget->setHeaderLabels({UIProjectPage::tr("Dependency"), UIProjectPage::tr("Features"),
                                 UIProjectPage::tr("Version"), UIProjectPage::tr("Platform"),
                                 UIProjectPage::tr("Installed")});
}

void UIProjectPagePrivate::read()
{
    manifest = parseManifest(readFileBytes(manifestPath()));
    treeWidget->clear();
    if (!manifest.valid) {
        // Shown, never written: the user's file stays as it is.
        label_error->setText(UIProjectPage::tr("This vcpkg.json cannot be read: %1").arg(manifest.error));
        label_error->show();
        label_project->setText(folder);
        return;
    }
    label_error->hide();
    QString title = manifest.name.isEmpty() ? QDir(folder).dirName() : manifest.name;
    if (!manifest.version.isEmpty())
        title += QLatin1Char(' ') + manifest.version;
    label_project->setText(title + QStringLiteral("  \\u2014  ") + folder
                           + (manifest.baseline.isEmpty()
                                  ? QString()
                                  : QStringLiteral("\\n") + UIProjectPage::tr("Baseline: %1").arg(manifest.baseline)));
    for (const ManifestDependency &dependency : manifest.dependencies) {
        auto *item = new QTreeWidgetItem(treeWidget);
        item->setText(NameColumn, dependency.name);
        item->setText(FeaturesColumn, dependency.features.join(QStringLiteral(", ")));
        item->setText(ConstraintColumn,
                      dependency.minimumVersion.isEmpty() ? QString() : QStringLiteral(">= ") + dependency.minimumVersion);
        item->setText(PlatformColumn, dependency.host ? UIProjectPage::tr("host") + (dependency.platform.isEmpty() ? QString() : QStringLiteral(", ") + dependency.platform)
                                                      : dependency.platform);
        item->setText(InstalledColumn, installed.value(dependency.name));
    }
}

void UIProjectPagePrivate::askInstalled()
{
    VCPKGProcess *runner = VCPKGProcess::instance();
    if (!folder.isEmpty() && !runner->toolProgram().isEmpty())
        runner->requestIn(folder, ProjectList, {});
}

void UIProjectPagePrivate::showInstalled(const QStringList &lines)
{
    installed.clear();
    for (const PackageRow &row : parseInstalledList(lines)) {
        const QString port = row.name.section(QLatin1Char(':'), 0, 0);
        installed.insert(port, QStringLiteral("%1 (%2)").arg(row.version, row.name.section(QLatin1Char(':'), 1)));
    }
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = treeWidget->topLevelItem(i);
        item->setText(InstalledColumn, installed.value(item->text(NameColumn)));
    }
}

UIProjectPage::UIProjectPage(QWidget *parent)
    : QWidget(parent)
    , d(new UIProjectPagePrivate)
{
    d->q = this;
    d->setupUi(this);
    d->watcher = new QFileSystemWatcher(this);
    // An editor or git may replace the file: the folder is watched too. One save
    // may signal both, and the re-read and the project's list run once.
    auto *reread = new QTimer(this);
    reread->setSingleShot(true);
    reread->setInterval(100);
    connect(reread, &QTimer::timeout, this, [this] {
        if (d->folder.isEmpty())
            return;
        if (!d->watcher->files().contains(d->manifestPath()) && QFileInfo::exists(d->manifestPath()))
            d->watcher->addPath(d->manifestPath());
        d->read();
        d->askInstalled();
    });
    connect(d->watcher, &QFileSystemWatcher::fileChanged, reread, [reread] { reread->start(); });
    connect(d->watcher, &QFileSystemWatcher::directoryChanged, reread, [reread] { reread->start(); });
    VCPKGProcess::onResult(this, [this](CommandType type, const QStringList &text, const CommandStatus &status) {
        if (type == ProjectList && status.succeeded())
            d->showInstalled(text);
    });
    connect(App::instance(), &App::vcpkgEnabled, this, [this] { d->askInstalled(); });
}

UIProjectPage::~UIProjectPage()
{
    delete d;
}

bool UIProjectPage::open(const QString &folder)
{
    const QString absolute = QDir(folder).absolutePath();
    if (!QFileInfo(QDir(absolute).filePath(QStringLiteral("vcpkg.json"))).isFile())
        return false;
    close();
    d->folder = absolute;
    d->installed.clear();
    d->watcher->addPath(d->manifestPath());
    d->watcher->addPath(absolute);
    d->read();
    d->askInstalled();
    appSettings.project = absolute;
    emit projectChanged(absolute);
    return true;
}

void UIProjectPage::close()
{
    if (d->folder.isEmpty())
        return;
    const QStringList watched = d->watcher->files() + d->watcher->directories();
    if (!watched.isEmpty())
        d->watcher->removePaths(watched);
    d->folder.clear();
    d->treeWidget->clear();
    appSettings.project.clear();
    emit projectChanged(QString());
}

QString UIProjectPage::folder() const
{
    return d->folder;
}
